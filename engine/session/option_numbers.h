#pragma once

#include <cstdint>
#include <string_view>

#include "engine/prefs/preference_ranges.h"

namespace quillon {

// The one reading of the numbers a user types for a job, on the command line as in a
// window's field: digits only, no sign, and within the limits the preferences window puts
// on the same setting. `what` names the setting in the refusal ("--deg"). Every refusal is a
// UserError written the same way, whichever command or field gave the text.

// A whole number within `limits`: "007" is 7, "00" is 0.
std::int64_t readWholeNumber(std::string_view text, std::string_view what, IntegerRange limits);

// A range typed as MIN-MAX.
struct NumberRange {
  std::int64_t min = 0;
  std::int64_t max = 0;
};

// Whether a closed range may hold one value only (a primer length of 20-20).
enum class RangeBounds { MinBelowMax, MayBeEqual };

// "MIN-MAX" with both numbers within `limits` and MIN below MAX: a Tm or GC range of one
// value (60-60) leaves no room for any rating, so it is refused as the quality settings
// refuse it, unless `bounds` says that one value is a choice.
NumberRange readClosedRange(std::string_view text, std::string_view what, IntegerRange limits,
                            RangeBounds bounds = RangeBounds::MinBelowMax);

// "A-B" where either side may be left out, as a field of the design window may be left
// empty ("50-", "-550"); a side left out, or 0, reads as 0, which the design completes. Both
// sides within `limits` (0 aside); when both are given, A is not after B.
NumberRange readOpenRange(std::string_view text, std::string_view what, IntegerRange limits);

// A setting that is already a number (a field of a window, a struct filled by a caller)
// within `limits`; `what` names it ("The GC clamp").
void requireSettingWithin(std::int64_t value, IntegerRange limits, std::string_view what);

// Limits of settings that the preferences window does not hold.
inline constexpr IntegerRange kThreadCountRange{0, 1'000'000};            // 0: one per core
inline constexpr IntegerRange kMatchCountRange{0, 1'000'000'000'000};     // 0: no limit
inline constexpr IntegerRange kAmpliconLimitRange{0, 1'000'000'000'000};  // 0: no limit
inline constexpr IntegerRange kTargetPositionRange{1, 1'000'000'000'000};

}  // namespace quillon
