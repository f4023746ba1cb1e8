#include "engine/display/text_measurer.h"

#include <cmath>
#include <cstddef>

namespace quillon {

namespace {

// Characters, not bytes: a UTF-8 continuation byte adds no width of its own.
std::size_t countCharacters(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

TextExtent FixedPitchTextMeasurer::measure(const StringShape& text) const {
  const double size = text.textSize;
  return TextExtent{std::round(static_cast<double>(countCharacters(text.text)) * size * 0.6),
                    std::round(size * 0.8), std::round(size * 0.2)};
}

}  // namespace quillon
