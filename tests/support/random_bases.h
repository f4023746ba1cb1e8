#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace quillon::testing {

// Plain upper-case bases, the same for a given seed.
inline std::string randomBases(std::size_t length, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string bases;
  for (std::size_t i = 0; i < length; ++i) bases += "ACGT"[random() % 4];
  return bases;
}

}  // namespace quillon::testing
