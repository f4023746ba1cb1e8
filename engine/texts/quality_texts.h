#pragma once

#include <array>
#include <string>

#include "engine/texts/localized_texts.h"

namespace quillon {

// The interface words the rating writes into primer records and reports. They default
// to English; the window fills them from the localized text table with from().
struct QualityTexts {
  // Verbal classes 0, 1, 2 (localized keys LGood, LBad, LVeryBad).
  std::array<std::string, 3> Appreciations{"Good", "Bad", "Very bad"};
  // A figure that cannot be computed, and the note of a degenerate primer (TUndefined).
  std::string Undefined = "ND";
  // Refusal of the check-dimers command, followed by the limit
  // (TDepassementMaximumAutoriseTestPrimerDimers).
  std::string TooManyPrimersForDimers = "The maximum of checked primers for this analyse is ";

  static QualityTexts from(const LocalizedTexts& texts);
};

}  // namespace quillon
