#pragma once

#include <string>

#include "engine/texts/localized_texts.h"

namespace quillon {

// The words of a match's description and of the search's warning. They default to English;
// the window takes them from the localized text table.
struct MatchQueueTexts {
  std::string TShortLabelPrimer = "Primer:";
  std::string TShortTarget = "Cible :";
  std::string TColon = ": ";
  std::string TToomuchMatches = "Too much matches ! Skip ##N## last checked primers!";

  static MatchQueueTexts from(const LocalizedTexts& texts);
};

}  // namespace quillon
