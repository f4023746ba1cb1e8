/*
 * Obj2DConverter keeps shapes in the order they are appended; reinit empties the list and resets x
 * and y to 0. getFontID maps a font name to its number by exact, case-sensitive match.
 */
#include "engine/display/obj2d_converter.h"

#include <string_view>
#include <utility>

namespace quillon {

Obj2DConverter::Obj2DConverter() = default;
Obj2DConverter::Obj2DConverter(const Obj2DConverter&) = default;
Obj2DConverter::Obj2DConverter(Obj2DConverter&&) noexcept = default;
Obj2DConverter& Obj2DConverter::operator=(const Obj2DConverter&) = default;
Obj2DConverter& Obj2DConverter::operator=(Obj2DConverter&&) noexcept = default;
Obj2DConverter::~Obj2DConverter() = default;

void Obj2DConverter::append(Shape shape) { members_.push_back(std::move(shape)); }

void Obj2DConverter::reinit() {
  members_.clear();
  x = 0;
  y = 0;
}

int getFontID(const std::string& fontName) {
  struct FontNumber {
    std::string_view name;
    int number;
  };
  static constexpr FontNumber kFontNumbers[] = {
      {"Lucida Grande", 0}, {"Geneva", 1}, {"New York", 2},   {"Monaco", 4},
      {"Palatino", 16},     {"Times", 20}, {"Helvetica", 21}, {"Courier", 22},
  };
  for (const FontNumber& font : kFontNumbers) {
    if (font.name == fontName) return font.number;
  }
  // An unknown name gets 0, the same number as the first entry, so the two cannot be told apart.
  return 0;
}

}  // namespace quillon
