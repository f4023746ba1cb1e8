#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/texts/localized_texts.h"
#include "engine/texts/match_queue_texts.h"
#include "engine/texts/primer_list_texts.h"
#include "engine/texts/quality_texts.h"

namespace quillon {
namespace {

// Each bundle's words, in a fixed order, so that a bundle built from a table compares whole.
std::vector<std::string> wordsOf(const MatchQueueTexts& texts) {
  return {texts.TShortLabelPrimer, texts.TShortTarget, texts.TColon, texts.TToomuchMatches};
}

std::vector<std::string> wordsOf(const QualityTexts& texts) {
  return {texts.Appreciations[0], texts.Appreciations[1], texts.Appreciations[2], texts.Undefined,
          texts.TooManyPrimersForDimers};
}

std::vector<std::string> wordsOf(const PrimerListTexts& texts) {
  return {texts.TFileCantBeSaved,
          texts.TFormatHasChanged_part1,
          texts.TFormatHasChanged_part2,
          texts.T_PrimerListToRecent,
          texts.TConseilEnregistrerListeAmorces,
          texts.Tmsgqualtyparmaschanged,
          texts.TErreurInnatendueChargeAmorces,
          texts.TIncompletePrimersDropped,
          texts.TPrimerUIDsRenumbered,
          texts.TPrimerListTooLong,
          texts.T_mauvaisFichierImportation,
          texts.TImportFileProblem,
          texts.TNoSequenceInColumn,
          texts.TImportLinesSkipped,
          texts.Tcantsave,
          texts.TPrimerSequenceCleaned,
          texts.TPrimerWithoutSequenceKept,
          texts.TPrimerTooLongToRate,
          texts.TMorePrimerNotices};
}

// The engine and quillon-cli use a bundle's built-in defaults, the window the bundle built from
// the table: in English both must say the same, or a message would read differently on screen.
// Every word must also have a translation of its own, or its key is missing from a table (the
// table then gives the key back, which differs from the default).
template <typename Bundle>
void expectTheTablesAgreeWithTheDefaults() {
  const std::vector<std::string> defaults = wordsOf(Bundle{});
  EXPECT_EQ(wordsOf(Bundle::from(LocalizedTexts::englishDefaults())), defaults);
  const std::vector<std::string> french = wordsOf(Bundle::from(LocalizedTexts("fr")));
  ASSERT_EQ(french.size(), defaults.size());
  for (std::size_t word = 0; word < defaults.size(); ++word) {
    EXPECT_FALSE(french[word].empty()) << defaults[word];
  }
  EXPECT_NE(french, defaults);
}

TEST(TextBundles, EnglishTableGivesTheBuiltInDefaultsAndFrenchTranslatesThem) {
  expectTheTablesAgreeWithTheDefaults<MatchQueueTexts>();
  expectTheTablesAgreeWithTheDefaults<QualityTexts>();
  expectTheTablesAgreeWithTheDefaults<PrimerListTexts>();
}

TEST(TextBundles, NoticesOfCleanedPrimersReadInFrench) {
  const PrimerListTexts french = PrimerListTexts::from(LocalizedTexts("fr"));
  EXPECT_EQ(fillPlaceholder(french.TPrimerListTooLong, "##LIMIT##", "100 000"),
            "Ce fichier contient plus de 100 000 amorces, le maximum qu'une liste d'amorces peut "
            "contenir ; rien n'a été chargé.");
  EXPECT_NE(french.TPrimerSequenceCleaned, PrimerListTexts{}.TPrimerSequenceCleaned);
}

}  // namespace
}  // namespace quillon
