#pragma once

#include <cstdint>
#include <string>

namespace quillon {

// A primer reduced to what pair penalties and the design search need: a match of a PCR
// run or a designed candidate.
struct PrimerClass {
  std::string seq;           // 5' to 3', letter case kept
  std::int64_t pos = 0;      // 1-based target position of the primer's first base
  std::int64_t Quality = 0;  // match score or note, 0-100
  std::int64_t TM = 0;       // degrees Celsius
};

}  // namespace quillon
