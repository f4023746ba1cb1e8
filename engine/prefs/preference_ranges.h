#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/analysis/quality_settings.h"

namespace quillon {

// The values the preferences window accepts for its number fields. A file holding a value
// outside them (edited by hand, or damaged) is brought back inside, as the window itself
// does when a field loses the focus, so no analysis ever runs with, say, a seed of 0 bases
// or a degeneracy limit that would expand a primer into millions of variants.
struct IntegerRange {
  std::int64_t min = 0;
  std::int64_t max = 0;

  std::int64_t clamp(std::int64_t value) const { return std::clamp(value, min, max); }
};

inline constexpr IntegerRange kGCRange{10, 90};  // percent
inline constexpr IntegerRange kTMRange{40, 75};  // degrees Celsius
inline constexpr IntegerRange kDegAnalysisLimitRange{2, kLargestDegAnalysisLimit};
inline constexpr IntegerRange kEndPrimerDimerLengthRange{2, 10};  // bases

inline constexpr IntegerRange kSeedSizeRange{3, 18};
inline constexpr IntegerRange kSeedSlideRange{1, 15};
inline constexpr IntegerRange kPrimingLengthRange{10, 30};
inline constexpr IntegerRange kWeakCutOffRange{1, 100};
inline constexpr IntegerRange kStrongCutOffRange{1, 100};

}  // namespace quillon
