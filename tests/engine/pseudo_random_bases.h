#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillon {

// Bases without a repeat worth speaking of, the same for the same seed on every run, so
// that a planted primer site is the only one.
inline std::string pseudoRandomBases(std::size_t length, std::uint32_t seed = 12345) {
  std::string text;
  std::uint32_t state = seed;
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 1103515245U + 12345U;
    text += "ACGT"[(state >> 16) & 3U];
  }
  return text;
}

}  // namespace quillon
