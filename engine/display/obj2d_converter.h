#pragma once

#include <concepts>
#include <string>
#include <variant>
#include <vector>

#include "engine/display/curve_shape.h"
#include "engine/display/figure_shape.h"
#include "engine/display/rect_shape.h"
#include "engine/display/string_shape.h"

namespace quillon {

class Shape;

// An ordered group of shapes drawn in order. The group's (x, y) shifts all of its members,
// on screen and in written files alike; members keep their own coordinates, so moving a
// group for a print and back loses nothing.
class Obj2DConverter {
 public:
  double x = 0;
  double y = 0;
  // The frame of a written PICT picture, set by whoever writes it.
  int imageWidth = 0;
  int imageHeight = 0;

  Obj2DConverter();
  Obj2DConverter(const Obj2DConverter&);
  Obj2DConverter(Obj2DConverter&&) noexcept;
  Obj2DConverter& operator=(const Obj2DConverter&);
  Obj2DConverter& operator=(Obj2DConverter&&) noexcept;
  ~Obj2DConverter();

  void append(Shape shape);
  // Empties the group and puts it back at (0, 0), ready for a new composition.
  void reinit();

  const std::vector<Shape>& members() const { return members_; }
  bool empty() const { return members_.empty(); }

 private:
  std::vector<Shape> members_;
};

// One member of a group: a shape of one of the drawn kinds, or a group of its own.
class Shape {
 public:
  using Kind = std::variant<CurveShape, StringShape, RectShape, FigureShape, Obj2DConverter>;

  template <typename T>
  requires std::constructible_from<Kind, T> Shape(T shape)
      : kind_(std::move(shape)) {}  // NOLINT: a shape of any kind is a Shape

  const Kind& kind() const { return kind_; }

 private:
  Kind kind_;
};

// The QuickDraw font number of a font name; 0 (the system font) for a name it has no number
// for.
int getFontID(const std::string& fontName);

}  // namespace quillon
