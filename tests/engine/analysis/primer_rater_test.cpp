#include "engine/analysis/primer_rater.h"

#include <gtest/gtest.h>

#include "engine/analysis/primer_quality.h"
#include "engine/io/file_io.h"
#include "engine/prefs/preferences.h"
#include "engine/primers/primer_list_file.h"
#include "engine/sequence/tagged_text.h"

namespace quillon {
namespace {

const std::filesystem::path kData = std::filesystem::path(QUILLON_TEST_DATA_DIR) / "primers";

// How the application loads a list: with the rating and the quality text of its preferences.
PrimerListLoadOptions optionsUnder(const Preferences& preferences) {
  PrimerListLoadOptions options;
  options.fileName = "list.qpl";
  options.appVersion = "1.9.0";
  options.qualityParameters = QualityparametersAsString(preferences);
  options.rater =
      makePrimerRater(qualitySettingsOf(preferences), ScoringTables(chosenPreset(preferences)));
  return options;
}

std::string gcClass(const PrimerRecord& record) {
  return parseXML("Class", parseXML("GC", record[kDetailsColumn]));
}

// The fixture was rated under 40/60/50/68 with made-up notes; TTTTAAAACCCC has 33% GC.
TEST(PrimerRater, AListRatedUnderOtherRangesIsRatedAgainWithTheRealRating) {
  const std::string content = readWholeFile(kData / "old_version_1_6_1.qpl");
  Preferences preferences;
  preferences.GCmin = 30;
  const PrimerListLoadResult result = LoadPrimerList(content, optionsUnder(preferences));
  EXPECT_TRUE(result.reRated);
  EXPECT_EQ(result.qualityParameters, "30/60/50/68");
  const QualitySettings settings = qualitySettingsOf(preferences);
  const ScoringTables tables(chosenPreset(preferences));
  for (const PrimerRecord& record : result.store.primers()) {
    const PrimerQuality expected = NewPrimerQuality(record[kSequenceColumn], settings, tables);
    EXPECT_EQ(record[kQualityColumn], expected.GlobalNote);
    EXPECT_EQ(record[kTMColumn], expected.tmText);
    EXPECT_EQ(record[kLengthColumn], "12");
    EXPECT_EQ(record[kDetailsColumn], expected.taggedText + "<COMMENT></COMMENT>");
  }
  EXPECT_EQ(result.store.row(2)[kSequenceColumn], "TTTTAAAACCCC");
  EXPECT_EQ(gcClass(result.store.row(2)), "Good");

  // Under the standard ranges the same primer's GC is out of range.
  const PrimerListLoadResult standard = LoadPrimerList(
      PrimerListFileText(result.store, result.qualityParameters), optionsUnder(Preferences{}));
  EXPECT_TRUE(standard.reRated);
  EXPECT_EQ(gcClass(standard.store.row(2)), "Bad");
}

// What the list stores is what the preferences give, so a list saved and opened under the
// same ranges is not rated again, and its comments survive a rating.
TEST(PrimerRater, AListSavedUnderTheSameRangesKeepsItsRatings) {
  Preferences preferences;
  PrimerStore store;
  PrimerRecord& record = store.row(store.NewPrimerMethod());
  record[kSequenceColumn] = "ACGTTGCAAGGCTTACGA";
  record[kDetailsColumn] = "<COMMENT>kept</COMMENT>";
  makePrimerRater(qualitySettingsOf(preferences), ScoringTables(chosenPreset(preferences)))(record);
  EXPECT_EQ(parseXML("COMMENT", record[kDetailsColumn]), "kept");
  EXPECT_EQ(record[kLengthColumn], "18");

  const PrimerListLoadResult result = LoadPrimerList(
      PrimerListFileText(store, QualityparametersAsString(preferences)), optionsUnder(preferences));
  EXPECT_FALSE(result.reRated);
  EXPECT_EQ(result.store.row(1), store.row(1));
}

}  // namespace
}  // namespace quillon
