/*
 * Draws a random opaque colour with one uniform 0 to 255 draw per channel from the caller's
 * generator, so a seeded generator repeats the same colours.
 */
#include "engine/sequence/color.h"

namespace quillon {

RGBColor RandomColor(std::mt19937& random) {
  std::uniform_int_distribution<int> channel(0, 255);
  RGBColor color;
  color.red = static_cast<std::uint8_t>(channel(random));
  color.green = static_cast<std::uint8_t>(channel(random));
  color.blue = static_cast<std::uint8_t>(channel(random));
  return color;
}

}  // namespace quillon
