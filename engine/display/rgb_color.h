#pragma once

#include <cstdint>

namespace quillon {

// A colour as the drawing code holds it: 8 bits per component, no alpha (opacity is a
// separate percentage on each shape).
struct RgbColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // From the 0xRRGGBB integer form used in preferences and colour literals; higher bits are
  // ignored.
  static constexpr RgbColor fromHex(std::uint32_t rgb) {
    return RgbColor{static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                    static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                    static_cast<std::uint8_t>(rgb & 0xFF)};
  }

  friend constexpr bool operator==(const RgbColor&, const RgbColor&) = default;
};

inline constexpr RgbColor kBlack{};

}  // namespace quillon
