/*
 * Tests NewPrimerQuality, which rates a primer on Tm, GC, end stability, complexity and self
 * end-dimer. It writes a tagged text with a value and class per property, then a global note.
 * Tests also cover PassPrimerQuality, rangeDeviation and deviationClass for the Tm penalty, and
 * UpdateQuality for rating a row of cells. valueOf and classOf read one property back with
 * parseXML. Cases cover exact text, float rounding of the deviation, GC truncation, lowercase
 * tails, degenerate moieties and the kept comment.
 */
#include "engine/analysis/primer_quality.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/analysis/melting_temperature.h"
#include "engine/hybridisation/match_preset.h"
#include "engine/sequence/tagged_text.h"

namespace quillon {
namespace {

// Tm 56, GC 50, two G/C in its last six bases, complexity 88, no self end-dimer.
const std::string kGoodPrimer = "AGCTGACCTGAAGGCATTCA";

// One shared reference to the standard tables, fetched on first use.
const ScoringTables& tables() {
  static const ScoringTables& smart = standardScoringTables();
  return smart;
}

// Reads the Value element nested inside the given property tag.
std::string valueOf(const std::string& tagged, const char* tag) {
  return parseXML("Value", parseXML(tag, tagged));
}
std::string classOf(const std::string& tagged, const char* tag) {
  return parseXML("Class", parseXML(tag, tagged));
}

TEST(PrimerQuality, GoodPrimerGetsFullNoteAndExactText) {
  const PrimerQuality quality = NewPrimerQuality(kGoodPrimer, QualitySettings{}, tables());
  EXPECT_EQ(quality.taggedText,
            "<TM><Value>56</Value><Class>Good</Class></TM>"
            "<GC><Value>50</Value><Class>Good</Class></GC>"
            "<EndStability><Value>2</Value><Class>Good</Class></EndStability>"
            "<Complexity><Value>88</Value><Class>Good</Class></Complexity>"
            "<SelfEndDimer><Value>0</Value><Class>Good</Class></SelfEndDimer>"
            "<GlobalNote>100</GlobalNote>");
  EXPECT_EQ(quality.tmText, "56");
  EXPECT_EQ(quality.GlobalNote, "100");
}

TEST(PrimerQuality, TmDeviationIsA32BitFloat) {
  QualitySettings settings;
  settings.TMmin = 55;
  settings.TMmax = 65;  // half-width 5
  struct Case {
    float tm;
    std::int64_t note;
    int verbalClass;
  };
  // The cases cost about 30 points per unit of deviation: 1.0 costs 30, 0.5 costs 15. The float
  // values of 0.2, 0.3, 0.4 and 1.2 lie just above their decimals, and each loses one point more
  // than the decimal would.
  for (const Case& c :
       {Case{60.0f, 100, 0}, Case{65.0f, 100, 0}, Case{66.5f, 90, 1},  // dev 0.30000001: not 91
        Case{67.0f, 87, 1}, Case{67.5f, 85, 1}, Case{70.0f, 70, 1}, Case{71.0f, 63, 2},
        Case{54.0f, 93, 1}, Case{200.0f, 0, 2}}) {
    EXPECT_EQ(PassPrimerQuality(kGoodPrimer, c.tm, settings, tables()), c.note) << c.tm;
    // Class 0 inside the range, class 1 still at deviation 1.0 (Tm 70), class 2 at 1.2 (Tm 71).
    EXPECT_EQ(deviationClass(rangeDeviation(c.tm, 55, 65)), c.verbalClass) << c.tm;
  }
  // (66.5 - 65) / 5 worked out in float equals the float 0.3f.
  EXPECT_EQ(rangeDeviation(66.5, 55, 65), 0.3f);
}

TEST(PrimerQuality, GCIsTruncatedBeforeItIsCompared) {
  const std::string primer = kGoodPrimer + "A";  // 10 of 21: 47.6 %
  const PrimerQuality quality = NewPrimerQuality(primer, QualitySettings{}, tables());
  // 10 of 21 is 47.6 %, shown as 47, not 48.
  EXPECT_EQ(valueOf(quality.taggedText, "GC"), "47");
  QualitySettings settings;
  settings.GCmin = 49;  // 47 lies half a half-width below: 15 points, class Bad
  settings.GCmax = 57;
  const PrimerQuality below = NewPrimerQuality(primer, settings, tables());
  EXPECT_EQ(classOf(below.taggedText, "GC"), "Bad");
  // Only the GC part changes, so the global note falls by exactly those 15 points.
  EXPECT_EQ(std::stoi(below.GlobalNote), std::stoi(quality.GlobalNote) - 15);
}

TEST(PrimerQuality, TailMarkedByCaseIsLeftOutOfTmAndGC) {
  const std::string tailed = "ggatccgcggccgcAGCTGACCTGAAGGCATTCA";
  const PrimerQuality quality = NewPrimerQuality(tailed, QualitySettings{}, tables());
  // The bracketed number is the Tm of the whole tailed primer with degenerate letters resolved;
  // the first is the uppercase moiety alone.
  const long whole = std::lround(TMmethodNN(tailed, true, 256));
  EXPECT_EQ(quality.tmText, "56(" + std::to_string(whole) + ")");
  EXPECT_EQ(valueOf(quality.taggedText, "TM"), "56");
  EXPECT_EQ(valueOf(quality.taggedText, "GC"), "50");          // the tail is 86 % GC
  EXPECT_NE(valueOf(quality.taggedText, "Complexity"), "88");  // the whole primer
}

TEST(PrimerQuality, DegenerateMoietyIsNotRated) {
  const PrimerQuality quality =
      NewPrimerQuality("AGCTGACCTGAAGGCATTCR", QualitySettings{}, tables());
  // A degenerate moiety turns every value and class into ND and adds Triplet and SelfDimer tags
  // that a rated text lacks. It also appends a second GlobalNote carrying deg.
  EXPECT_EQ(quality.taggedText,
            "<Complexity><Value>ND</Value><Class>ND</Class></Complexity>"
            "<GC><Value>ND</Value><Class>ND</Class></GC>"
            "<EndStability><Value>ND</Value><Class>ND</Class></EndStability>"
            "<TM><Value>ND</Value><Class>ND</Class></TM>"
            "<Triplet><Value></Value><Class>ND</Class></Triplet>"
            "<SelfDimer><Value>ND</Value><Class>ND</Class></SelfDimer>"
            "<SelfEndDimer><Value>ND</Value><Class>ND</Class></SelfEndDimer>"
            "<GlobalNote>ND</GlobalNote><GlobalNote>deg</GlobalNote>");
  EXPECT_EQ(quality.tmText, "");
  EXPECT_EQ(quality.GlobalNote, "ND");
  EXPECT_EQ(parseXML("GlobalNote", quality.taggedText), "ND");

  // For this 36-letter primer the second GlobalNote holds ? instead of deg.
  const PrimerQuality longOne =
      NewPrimerQuality("AGCTGACCTGAAGGCATTCAAGCTGACCTGAAGGCN", QualitySettings{}, tables());  // 36
  EXPECT_TRUE(
      longOne.taggedText.ends_with("<GlobalNote>ND</GlobalNote><GlobalNote>?</GlobalNote>"));

  // A degenerate letter only in the marked tail: rated, the bracketed Tm averaged.
  const std::string tailed = "nnggatccAGCTGACCTGAAGGCATTCA";
  const PrimerQuality rated = NewPrimerQuality(tailed, QualitySettings{}, tables());
  EXPECT_EQ(rated.tmText, "56(" + std::to_string(std::lround(TMmethodNN(tailed, true, 256))) + ")");
  EXPECT_NE(rated.GlobalNote, "ND");

  QualityTexts french;
  french.Undefined = "ND?";
  QualitySettings settings;
  // The undefined note is read from settings.texts, so replacing it changes the global note shown.
  settings.texts = french;
  EXPECT_EQ(NewPrimerQuality("AGCTGACCTGAAGGCATTCR", settings, tables()).GlobalNote, "ND?");
}

TEST(PrimerQuality, TooManyVariantsShowAsMinusOneInBrackets) {
  QualitySettings settings;
  // The tail's three n make 64 variants, over the limit of 4, so the whole-primer Tm is -1 while
  // the moiety still rates 56.
  settings.DegAnalysisLimit = 4;
  const PrimerQuality quality =
      NewPrimerQuality("nnnggatccAGCTGACCTGAAGGCATTCA", settings, tables());
  EXPECT_EQ(quality.tmText, "56(-1)");
}

TEST(PrimerQuality, RowRatingRewritesItsCellsAndKeepsTheComment) {
  PrimerCells cells;
  cells[2] = kGoodPrimer;
  cells[3] = "Pr0001";
  // Column 9 holds the old tagged details; only its COMMENT survives, appended after the new text.
  cells[9] =
      "<TM><Value>1</Value></TM><GlobalNote>3</GlobalNote><COMMENT>from lab book%LF%p. "
      "12</COMMENT>";
  cells[10] = "0000001";
  const PrimerCells rated = UpdateQuality(cells, QualitySettings{}, tables());
  // Columns 6, 7 and 8 take the length, the global note and the Tm text; columns 3 and 10 pass
  // through unchanged.
  EXPECT_EQ(rated[6], "20");
  EXPECT_EQ(rated[7], "100");
  EXPECT_EQ(rated[8], "56");
  EXPECT_EQ(rated[9], NewPrimerQuality(kGoodPrimer, QualitySettings{}, tables()).taggedText +
                          "<COMMENT>from lab book%LF%p. 12</COMMENT>");
  EXPECT_EQ(rated[3], "Pr0001");
  EXPECT_EQ(rated[10], "0000001");

  // The two-string form rates a sequence with an empty comment and still writes an empty COMMENT
  // element.
  const RatedPrimerCells degenerate = UpdateQuality("ACGTN", "", QualitySettings{}, tables());
  EXPECT_EQ(degenerate.note, "ND");
  EXPECT_EQ(degenerate.tmText, "");
  EXPECT_TRUE(degenerate.details.ends_with("<COMMENT></COMMENT>"));
}

}  // namespace
}  // namespace quillon
