#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

// One way of searching primer sites: how long an exact seed must be, how many seed
// positions are tried, which scores count as matches and how much of the primer's 3'
// end the score examines. The preferences keep a list of them and the chosen one.
struct MATCH_preset {
  std::string Name;
  std::int64_t SeedSize = 0;      // bases of the exact seed
  std::int64_t SeedSlide = 0;     // seed positions tried, stepping from the 3' end toward 5'
  std::int64_t WeakCutOff = 0;    // lowest score reported as a match
  std::int64_t StrongCutOff = 0;  // matches above it are drawn as strong
  std::string Comment;
  std::int64_t PrimingLength = 0;  // 3'-terminal primer positions that the score examines

  friend bool operator==(const MATCH_preset&, const MATCH_preset&) = default;
};

// Index of the preset that a fresh set of preferences chooses ("Smart").
inline constexpr std::int64_t kStandardChosenPreset = 0;

// The three presets written into fresh preferences: "Smart", "Classic" and
// "Fast and furious", in that order.
std::vector<MATCH_preset> standardMatchPresets();

}  // namespace quillon
