/*
 * Tests how selectionSummary turns a selection of a target sequence into its status text. A start
 * and length are clipped to the target; an empty result reads "No selection", and any other shows
 * a count with a 1-based first and last position. A selection of 3 to 59 bases then adds a Tm and
 * a forward and reverse quality, and one of 60 or more adds a GC percent. The wording comes from
 * the LocalizedTexts passed in, so the French case checks singular and plural agreement.
 */
#include "engine/display/selection_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/analysis/primer_quality.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

// 100 nucleotides; the first 20 are a primer rated 100 with a Tm of 56.
const std::string kTarget =
    "AGCTGACCTGAAGGCATTCAggatccttagGCCGATTACAGGTTAACCGGTTAAGCTTGCAATTGGCCAAGGTTCCAAGGCCTTAGC"
    "ATGCATGCATGCA";

// Every summary here is taken over kTarget with default quality settings and the standard scoring
// tables. The language defaults to English, so most expected texts are in English.
std::string summaryOf(const TargetSelection& selection,
                      const LocalizedTexts& texts = LocalizedTexts::englishDefaults()) {
  return selectionSummary(kTarget, selection, texts, QualitySettings{}, standardScoringTables());
}

// Builds the tail expected for a rated selection. The Tm comes from the bases as given, and the
// reverse quality is rated on their complement, which is not reversed.
std::string ratingOf(const std::string& bases) {
  const PrimerQuality forward = NewPrimerQuality(bases, QualitySettings{}, standardScoringTables());
  const PrimerQuality reverse =
      NewPrimerQuality(complement(bases), QualitySettings{}, standardScoringTables());
  return " TM: " + forward.tmText + " Quality: Forward=" + forward.GlobalNote +
         " - Reverse=" + reverse.GlobalNote;
}

// Starts are 0-based and the text is 1-based, so {10, 2} reads "From: 11 to 12". {98, 10} is
// clipped to indices 98 and 99, giving 2 nucleotides from 99 to 100.
TEST(SelectionSummary, RangeTexts) {
  // The end-of-target cases depend on the target being exactly 100 long, so the test stops here if
  // it is not.
  ASSERT_EQ(kTarget.size(), 100U);
  struct Case {
    TargetSelection selection;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{0, 0}, "No selection"},
      {{40, 0}, "No selection"},
      {{0, 1}, "1 selected nucleotide (From: 1 to 1)"},
      {{99, 1}, "1 selected nucleotide (From: 100 to 100)"},
      {{10, 2}, "2 selected nucleotides (From: 11 to 12)"},
      // A selection reaching past the end, or starting after it, is read within the target.
      {{98, 10}, "2 selected nucleotides (From: 99 to 100)"},
      {{150, 10}, "No selection"},
      {{-5, 0}, "No selection"},
  };
  for (const Case& c : cases) {
    // Streaming start+length into the failure message names the case that failed.
    EXPECT_EQ(summaryOf(c.selection), c.text) << c.selection.start << "+" << c.selection.length;
  }
}

// The first check relies on the Tm of 56 and the rating of 100 stated for the first 20 bases. The
// reverse rating is computed because nothing states it.
TEST(SelectionSummary, PrimerRatingFromThreeToFiftyNineBases) {
  EXPECT_EQ(summaryOf({0, 20}),
            "20 selected nucleotides (From: 1 to 20) TM: 56 Quality: Forward=100 - Reverse=" +
                NewPrimerQuality(complement(kTarget.substr(0, 20)), QualitySettings{},
                                 standardScoringTables())
                    .GlobalNote);
  // Lengths 3 and 59 are the two ends of the rated range, and 4 and 25 lie inside it.
  for (const std::int64_t length : {3, 4, 25, 59}) {
    // Index 7 appears as "From: 8", and the last position is 7 + length: 25 bases read "8 to 32".
    const std::string bases = kTarget.substr(7, static_cast<std::size_t>(length));
    const std::string expected = std::to_string(length) + " selected nucleotides (From: 8 to " +
                                 std::to_string(7 + length) + ")" + ratingOf(bases);
    EXPECT_EQ(summaryOf({7, length}), expected) << length;
  }
}

// Sixty bases is where the Tm and quality give way to the GC percent.
TEST(SelectionSummary, GcContentFromSixtyBases) {
  // 60 bases: only the GC percent, rounded to the nearest.
  const std::string sixty = kTarget.substr(0, 60);
  const std::string expected = "60 selected nucleotides (From: 1 to 60) GC%=" +
                               std::to_string(std::lround(GCcomposition(sixty)));
  EXPECT_EQ(summaryOf({0, 60}), expected);
  // The whole 100-base target is also past the threshold, so it has no Tm.
  EXPECT_EQ(summaryOf({0, 100}).find("TM"), std::string::npos);
  // Fifty-nine bases are still rated, so the switch falls exactly between 59 and 60.
  EXPECT_NE(summaryOf({0, 59}).find(" TM: "), std::string::npos);

  // A stretch whose GC percent has a fraction: 61 bases of which 31 G or C is 50.8 %.
  const std::string stretch = std::string(31, 'G') + std::string(30, 'A');
  // The target here is the stretch itself, not kTarget.
  EXPECT_EQ(selectionSummary(stretch, {0, 61}, LocalizedTexts::englishDefaults(), QualitySettings{},
                             standardScoringTables()),
            "61 selected nucleotides (From: 1 to 61) GC%=51");
}

// Selections shorter than three bases get only the count and positions: no Tm and no quality.
TEST(SelectionSummary, OneOrTwoBasesAreNotRated) {
  for (const std::string bases : {"G", "GC", "AT", "Na"}) {
    // Each selection spans the whole short string from index 0.
    const std::string summary = selectionSummary(
        bases, {0, static_cast<std::int64_t>(bases.size())}, LocalizedTexts::englishDefaults(),
        QualitySettings{}, standardScoringTables());
    EXPECT_EQ(summary.find("TM"), std::string::npos) << bases;
    EXPECT_EQ(summary.find("Quality"), std::string::npos) << bases;
  }
}

// The French texts are built from the language code, and the noun and participle agree with the
// count: one nucleotide is singular and two are plural.
TEST(SelectionSummary, FollowsTheInterfaceLanguage) {
  const LocalizedTexts french("fr");
  EXPECT_EQ(summaryOf({0, 0}, french), "Aucune sélection");
  EXPECT_EQ(summaryOf({4, 1}, french), "1 nucléotide sélectionné (de 5 à 5)");
  EXPECT_EQ(summaryOf({4, 2}, french), "2 nucléotides sélectionnés (de 5 à 6)");
}

}  // namespace
}  // namespace quillon
