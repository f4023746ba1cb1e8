/*
 * Builds the rating's words from the localized text table, replacing the English defaults.
 */
#include "engine/texts/quality_texts.h"

namespace quillon {

QualityTexts QualityTexts::from(const LocalizedTexts& texts) {
  QualityTexts words;
  // The order of the keys fixes the meaning of the index: class 0 is LGood, 1 is LBad and 2 is
  // LVeryBad.
  words.Appreciations = {texts.Mulltilinguisme("LGood"), texts.Mulltilinguisme("LBad"),
                         texts.Mulltilinguisme("LVeryBad")};
  words.Undefined = texts.Mulltilinguisme("TUndefined");
  words.TooManyPrimersForDimers =
      texts.Mulltilinguisme("TDepassementMaximumAutoriseTestPrimerDimers");
  return words;
}

}  // namespace quillon
