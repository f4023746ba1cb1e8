/*
 * Rotates a circular target so that `position` (1-based) becomes the first base; "ACGTT" at
 * position 3 gives "GTT" then "AC", "GTTAC".
 */
#include "engine/targets/circular_origin.h"

namespace quillon {

std::string SetOrigin(std::string_view target, std::int64_t position) {
  if (position <= 1 || position > std::ssize(target)) return std::string(target);
  const auto cut = static_cast<std::size_t>(position - 1);
  std::string rotated(target.substr(cut));
  rotated.append(target.substr(0, cut));
  return rotated;
}

}  // namespace quillon
