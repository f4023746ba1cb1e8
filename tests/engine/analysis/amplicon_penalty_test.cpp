#include "engine/analysis/amplicon_penalty.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/analysis/end_dimers.h"
#include "engine/hybridisation/match_preset.h"

namespace quillon {
namespace {

const ScoringTables& tables() {
  static const ScoringTables& smart = standardScoringTables();
  return smart;
}

// Two primers without end dimers between them.
const std::string kForward = "AGCTGACCTGAAGGCATTCA";
const std::string kReverse = "TTGGCAACCTTGGAACCTTG";

// A profile of `last` entries with balanced windows.
TargetCompositionProfile evenProfile(std::size_t last) {
  TargetCompositionProfile profile;
  profile.TargetGCcompositionArray.assign(last + 1, 50);
  profile.TargetComplexityArray.assign(last + 1, 90);
  return profile;
}

std::int64_t penalty(std::int64_t forwardPos, std::int64_t forwardTm, std::int64_t reversePos,
                     std::int64_t reverseTm, const TargetCompositionProfile& profile) {
  return PrimerPairAmpliconCorrectionScore(PrimerClass{kForward, forwardPos, 100, forwardTm},
                                           PrimerClass{kReverse, reversePos, 100, reverseTm},
                                           profile, QualitySettings{}, tables())
      .score;
}

TEST(AmpliconPenalty, BalancedPairCostsNothing) {
  ASSERT_EQ(EndPrimerDimerMatch(kForward, kReverse, "F", "B", QualitySettings{}, tables()).score,
            0);
  EXPECT_EQ(penalty(1, 60, 180, 60, evenProfile(200)), 0);
  EXPECT_EQ(penalty(1, 60, 180, 63, evenProfile(200)), 15);
}

TEST(AmpliconPenalty, PoorWindowsAndRichGCCost) {
  TargetCompositionProfile profile = evenProfile(200);
  // Windows read at 1, 22 and 43 for a reverse primer at 60.
  profile.TargetGCcompositionArray[22] = 85;  // poor, and the mean GC becomes 61
  profile.TargetGCcompositionArray[23] = 0;   // between two windows: never read
  EXPECT_EQ(penalty(1, 60, 60, 60, profile), 5 * 1 + 5 * 1);
  profile.TargetComplexityArray[43] = 0;  // poor, and the mean complexity becomes 60
  EXPECT_EQ(penalty(1, 60, 60, 60, profile), 5 * 1 + 5 * 2);
  profile.TargetComplexityArray[1] = 0;  // mean complexity 30: 5 * 30
  EXPECT_EQ(penalty(1, 60, 60, 60, profile), 5 * 1 + 5 * 30 + 5 * 3);
}

TEST(AmpliconPenalty, ReadsOnlyProfileEntriesThatExist) {
  TargetCompositionProfile profile = evenProfile(40);
  profile.TargetGCcompositionArray[12] = 0;  // on the walk from -30: -30, -9, 12, 33
  EXPECT_EQ(penalty(-30, 60, 60, 60, profile), 5 * 1);
  profile.TargetGCcompositionArray[12] = 50;
  // A walk running past the last entry (at 40) stops there.
  EXPECT_EQ(penalty(1, 60, 500, 60, profile), 0);
  // No window between the primers, or no profile yet: composition costs nothing.
  EXPECT_EQ(penalty(30, 60, 35, 62, profile), 10);
  EXPECT_EQ(penalty(1, 60, 180, 62, TargetCompositionProfile{}), 10);
  EXPECT_EQ(penalty(-100, 60, 5, 60, profile), 0);
}

TEST(AmpliconPenalty, EndDimersBetweenThePrimersCountAndAreReported) {
  const std::string dimerProne = "AAAAAAAAAAGCAATATTGC";  // self end-dimer 44
  const AmpliconCorrection correction = PrimerPairAmpliconCorrectionScore(
      PrimerClass{dimerProne, 1, 100, 60}, PrimerClass{dimerProne, 180, 100, 60}, evenProfile(200),
      QualitySettings{}, tables(), "F1", "B1");
  EXPECT_EQ(correction.score, 44);
  EXPECT_TRUE(correction.report.starts_with("End Primer Dimer : F1 versus B1\n"));
}

TEST(AmpliconPenalty, JudgeOfManyPairsGivesThePenaltyOfEachPair) {
  // Primers with and without dimers, one in two cases, one with degenerate letters, and the
  // same letters at several Tm: the judge keeps what it learns of each sequence and pair.
  const std::vector<PrimerClass> primers = {
      {kForward, 1, 100, 60},
      {kReverse, 300, 100, 58},
      {kForward, 40, 90, 63},
      {"TTTTTTTTTTTTGCTAGCAA", 70, 100, 55},
      {"ttttttttttttgctagcaa", 80, 100, 55},
      {"CCCCCCCCCCTTGCTAGCAA", 90, 100, 61},
      {"ACGTACGTACGTACGTACGN", 100, 100, 64},
  };
  const QualitySettings settings;
  PrimerPairJudge judge(settings, tables());
  std::int64_t dimers = 0;
  for (int round = 0; round < 2; ++round) {
    for (const PrimerClass& forward : primers) {
      for (const PrimerClass& reverse : primers) {
        const std::int64_t expected = primerPairPenalty(forward, reverse, settings, tables()).score;
        EXPECT_EQ(judge.penalty(forward, reverse), expected) << forward.seq << " / " << reverse.seq;
        if (expected > 5 * std::abs(forward.TM - reverse.TM)) ++dimers;
      }
    }
  }
  EXPECT_GT(dimers, 0);
}

}  // namespace
}  // namespace quillon
