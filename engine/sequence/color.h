#pragma once

#include <cstdint>
#include <random>

namespace quillon {

// A 24-bit opaque colour.
struct RGBColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

// Three random channels drawn in the order red, green, blue.
RGBColor RandomColor(std::mt19937& random);

}  // namespace quillon
