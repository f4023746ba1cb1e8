/*
 * Measures how far a group's shapes reach by walking it with ExtentWalk. members sends each
 * member, by its kind, to an include overload that widens the running left, right and bottom
 * edges. A nested group recurses with its own x and y added to the offset. The edges start at the
 * zero defaults, so left never goes above 0 and right and bottom never fall below 0.
 */
#include "engine/display/drawn_extent.h"

#include <algorithm>

#include "engine/display/text_placement.h"

namespace quillon {

namespace {

class ExtentWalk {
 public:
  explicit ExtentWalk(const TextMeasurer& measurer) : measurer_(measurer) {}

  void members(const Obj2DConverter& group, double dx, double dy) {
    for (const Shape& member : group.members()) {
      std::visit([&](const auto& shape) { include(shape, dx, dy); }, member.kind());
    }
  }

  DrawnExtent extent() const { return extent_; }

 private:
  void reachLeft(double x) { extent_.left = std::min(extent_.left, x); }

  void reach(double x, double y) {
    extent_.right = std::max(extent_.right, x);
    extent_.bottom = std::max(extent_.bottom, y);
  }

  void include(const Obj2DConverter& nested, double dx, double dy) {
    members(nested, dx + nested.x, dy + nested.y);
  }

  void include(const RectShape& rect, double dx, double dy) {
    // Half the border width reaches past the outline on each side, since a stroke is centred on
    // it.
    const double stroke = rect.borderWidth / 2;
    reachLeft(dx + rect.x - half(rect.width) - stroke);
    reach(dx + rect.x - half(rect.width) + rect.width + stroke,
          dy + rect.y - half(rect.height) + rect.height + stroke);
  }

  void include(const StringShape& text, double dx, double dy) {
    // Texts are placed by their alignment, so the box follows where the text is drawn; its bottom
    // is the baseline plus the descent.
    const TextExtent size = measurer_.measure(text);
    const TextOrigin origin = placeText(text, size);
    reachLeft(dx + origin.left);
    reach(dx + origin.left + size.width, dy + origin.baseline + size.descent);
  }

  void include(const CurveShape& line, double dx, double dy) {
    const double stroke = line.borderWidth / 2;
    reachLeft(dx + std::min(line.x, line.x2) - stroke);
    // Only the lower endpoint counts, since the extent keeps no top edge.
    reach(dx + std::max(line.x, line.x2) + stroke, dy + std::max(line.y, line.y2) + stroke);
  }

  void include(const FigureShape& figure, double dx, double dy) {
    const double stroke = figure.borderWidth / 2;
    for (const FigureSegment& s : figure.segments) {
      reachLeft(dx + std::min(s.x, s.x2) - stroke);
      reach(dx + std::max(s.x, s.x2) + stroke, dy + std::max(s.y, s.y2) + stroke);
    }
  }

  const TextMeasurer& measurer_;
  DrawnExtent extent_;
};

}  // namespace

DrawnExtent drawnExtent(const Obj2DConverter& group, const TextMeasurer& measurer) {
  ExtentWalk walk(measurer);
  // The top group's own offset counts too: a group at x 10, holding a group at x 5 that holds a
  // 1-pixel line ending at x 3, reaches right to 18.5.
  walk.members(group, group.x, group.y);
  return walk.extent();
}

}  // namespace quillon
