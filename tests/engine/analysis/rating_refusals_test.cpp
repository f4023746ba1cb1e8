// What a rule cannot rate is refused with a message, never answered with a wrong figure.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/analysis/melting_temperature.h"
#include "engine/analysis/quality_settings.h"
#include "engine/hybridisation/match_quality.h"
#include "engine/pcr/checked_primers.h"
#include "engine/prefs/preference_ranges.h"
#include "engine/sequence/iupac.h"
#include "engine/sequence/primer_sequence.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

TEST(RatingRefusals, TmNeedsANearestNeighbourStepAndAnOligo) {
  EXPECT_THROW(checkTmSequence("A"), UserError);  // would be -461.69
  EXPECT_THROW(checkTmSequence(""), UserError);
  EXPECT_THROW(checkTmSequence(std::string(kLongestOligo + 1, 'A')), UserError);
  EXPECT_NO_THROW(checkTmSequence(std::string(kShortestNearestNeighbour, 'A')));
  EXPECT_NO_THROW(checkTmSequence("ACGTACGTACGTACGTACGT"));
}

TEST(RatingRefusals, PrimingLengthAtMostThePrimers) {
  const ScoringTables& tables = standardScoringTables();
  const std::string primer = "ACGTACGTACGTACGTACGT";  // 20 bases
  EXPECT_NO_THROW(checkPrimingLength(primer, 20, tables));
  EXPECT_NO_THROW(checkPrimingLength(primer, kPresetPrimingLength, tables));  // the preset's 16
  EXPECT_THROW(checkPrimingLength(primer, 21, tables), UserError);
  EXPECT_THROW(checkPrimingLength("ACGTACGTAC", kPresetPrimingLength, tables), UserError);
}

TEST(RatingRefusals, QualitySettingsWithinTheirRanges) {
  const struct {
    std::int64_t gcMin, gcMax, tmMin, tmMax, deg;
    bool accepted;
  } cases[] = {
      {40, 60, 50, 68, 256, true},
      {40, 60, 50, 68, 1, true},
      {40, 60, 50, 68, kLargestDegAnalysisLimit, true},
      {40, 60, 50, 68, kLargestDegAnalysisLimit + 1, false},
      {40, 60, 50, 68, std::numeric_limits<std::int64_t>::max(), false},
      {40, 60, 50, 68, 0, false},
      {60, 40, 50, 68, 256, false},
      {40, 60, 60, 60, 256, false},
      {-10, 60, 50, 68, 256, false},
      {40, 120, 50, 68, 256, false},
  };
  for (const auto& c : cases) {
    QualitySettings settings;
    settings.GCmin = c.gcMin;
    settings.GCmax = c.gcMax;
    settings.TMmin = c.tmMin;
    settings.TMmax = c.tmMax;
    settings.DegAnalysisLimit = c.deg;
    if (c.accepted) {
      EXPECT_NO_THROW(checkQualitySettings(settings)) << c.deg;
    } else {
      EXPECT_THROW(checkQualitySettings(settings), UserError) << c.gcMin << " " << c.deg;
    }
  }
  // The preferences window stops at the same limit.
  EXPECT_EQ(kDegAnalysisLimitRange.max, kLargestDegAnalysisLimit);
}

TEST(RatingRefusals, VariantCountSaturatesInsteadOfOverflowing) {
  const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
  const std::string manyN(40, 'N');  // 4^40 variants, beyond 64 bits
  EXPECT_EQ(getdegeneracy(manyN, huge), kLargestVariantCount);
  EXPECT_GT(getdegeneracy(manyN, huge), 0);
  EXPECT_EQ(getdegeneracy(std::string(31, 'N'), huge), std::int64_t{1} << 62);
  EXPECT_EQ(getdegeneracy(std::string(30, 'N'), huge), std::int64_t{1} << 60);
  EXPECT_EQ(getdegeneracy("NNNNN", 256), 257);
}

TEST(DegeneracySkips, TheSearchsSkippedPrimersAreListedAndNamed) {
  CheckedPrimers primers(3);
  primers[0] = {"ACGTACGTACGTACGT", "plain", "", "0000001", ""};
  primers[1] = {"NNNNNACGTACGTACG", "five N", "", "0000002", ""};  // 1024 variants
  primers[2] = {"NNNNACGTACGTACGT", "four N", "", "0000003", ""};  // 256 variants
  const CheckedPrimers skipped = tooDegeneratePrimers(primers, 256);
  ASSERT_EQ(skipped.size(), 1u);
  EXPECT_EQ(skipped[0].ID, "five N");
  EXPECT_EQ(tooDegenerateNotice(skipped, 256),
            "1 primer(s) with more than 256 variants were not searched: \"five N\".");
  EXPECT_EQ(tooDegenerateNotice(tooDegeneratePrimers(primers, 2048), 2048), "");
}

}  // namespace
}  // namespace quillon
