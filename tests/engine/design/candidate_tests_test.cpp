/*
 * Tests the single-primer checks: GCclampIsOK, the letter-case tests and rateCandidate.
 * rateCandidate returns a PrimerClass with the sequence, position, truncated Tm and quality only
 * when the candidate passes every check. These are the Tm range, the quality cut-off, plain bases
 * only, the lower-case options and the GC clamp. Each rating goes through rate, which fixes the
 * position at 7 so the returned position can be checked.
 */
#include "engine/design/candidate_tests.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/analysis/melting_temperature.h"
#include "engine/analysis/primer_quality.h"
#include "engine/hybridisation/match_preset.h"

namespace quillon {
namespace {

// Fetches the standard scoring tables once and hands the same reference to every call.
const ScoringTables& tables() {
  static const ScoringTables& smart = standardScoringTables();
  return smart;
}

struct ClampCase {
  const char* seq;
  std::int64_t clamp;
  bool holds;
};

// The last clamp letters must each be G or C in either case. A clamp of zero or less, or an empty
// sequence, holds. A clamp longer than the sequence checks all of it, so GC holds for 5 and AC
// fails.
TEST(GCclamp, HoldsWhenTheLastLettersAreAllGOrCInEitherCase) {
  const ClampCase cases[] = {
      {"ACGTAgC", 2, true},  {"ACGTAGA", 2, false}, {"ACGTAGA", 0, true},
      {"ACGTAcg", 3, false}, {"GC", 5, true},       {"AC", 5, false},
      {"", 2, true},         {"ACGTAcG", 2, true},  {"ACGTAGC", -1, true},
  };
  for (const ClampCase& c : cases) {
    EXPECT_EQ(GCclampIsOK(c.seq, c.clamp), c.holds) << c.seq << " clamp " << c.clamp;
  }
}

// Digits and signs count as upper case: acg1 contains upper case, ACGTA-1 contains no lower case,
// and an empty sequence contains neither.
TEST(LetterCase, DigitsAndOtherSignsCountAsUpperCase) {
  EXPECT_TRUE(SeqContainsLowerCase("ACGtA"));
  EXPECT_FALSE(SeqContainsLowerCase("ACGTA-1"));
  EXPECT_TRUE(SeqContainsUpperCase("acgTa"));
  EXPECT_TRUE(SeqContainsUpperCase("acg1"));
  EXPECT_FALSE(SeqContainsUpperCase("acgta"));
  EXPECT_FALSE(SeqContainsUpperCase(""));
}

// A primer rated 100 with the default ranges (Tm 56, GC 50, end stability 2, no dimer).
const std::string kGoodPrimer = "AGCTGACCTGAAGGCATTCA";

std::optional<PrimerClass> rate(const std::string& seq, const DesignParameters& p,
                                const QualitySettings& settings = {}) {
  return rateCandidate(seq, 7, p, settings, tables());
}

TEST(CandidateTests, KeepsTmTruncatedAndNoteStrictlyAboveQmin) {
  DesignParameters p;
  p.Qmin = 99;
  // Quality must be strictly above Qmin: a quality of 100 passes against 99 and fails against 100.
  const auto kept = rate(kGoodPrimer, p);
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->seq, kGoodPrimer);
  EXPECT_EQ(kept->pos, 7);
  EXPECT_EQ(kept->Quality, 100);
  // TM is the nearest-neighbour Tm truncated toward zero by the cast.
  EXPECT_EQ(kept->TM, static_cast<std::int64_t>(TMmethodNN(kGoodPrimer, false, 256)));
  // A note equal to the cut-off is not enough.
  p.Qmin = 100;
  EXPECT_FALSE(rate(kGoodPrimer, p).has_value());
}

TEST(CandidateTests, TmMustLieWithinTheRangeOnceTruncated) {
  DesignParameters p;
  p.Qmin = 0;
  const auto tm = static_cast<std::int64_t>(TMmethodNN(kGoodPrimer, false, 256));
  QualitySettings settings;
  // A one-value range equal to the truncated Tm passes, so both bounds are inclusive. A range just
  // below or just above that value refuses the primer.
  settings.TMmin = tm;
  settings.TMmax = tm;
  EXPECT_TRUE(rate(kGoodPrimer, p, settings).has_value());
  settings.TMmax = tm - 1;
  settings.TMmin = tm - 5;
  EXPECT_FALSE(rate(kGoodPrimer, p, settings).has_value());
  settings.TMmin = tm + 1;
  settings.TMmax = tm + 5;
  EXPECT_FALSE(rate(kGoodPrimer, p, settings).has_value());
}

// A stretch over an unknown base or an ambiguity code of the target is no primer to order.
TEST(CandidateTests, OnlyPlainBasesMakeACandidate) {
  DesignParameters p;
  p.Qmin = 0;
  ASSERT_TRUE(rate(kGoodPrimer, p).has_value());
  for (const char letter : {'N', 'n', 'R', 'y', 'I', '-'}) {
    std::string seq = kGoodPrimer;
    seq[4] = letter;
    EXPECT_FALSE(rate(seq, p).has_value()) << seq;
  }
}

TEST(CandidateTests, LowerCaseOptionsAndClamp) {
  DesignParameters p;
  p.Qmin = 0;
  const std::string tailLower = "AGCTGACCTGAAGGCATTca";
  EXPECT_TRUE(rate(tailLower, p).has_value());
  // noLowerCaseOption refuses any candidate holding a lower-case letter.
  p.noLowerCaseOption = true;
  EXPECT_FALSE(rate(tailLower, p).has_value());
  EXPECT_TRUE(rate(kGoodPrimer, p).has_value());

  p.noLowerCaseOption = false;
  // With the end option, the last LowerCaseAtEndXvalue letters must all be lower case. The tail ca
  // passes for 2, an all upper-case primer fails, and 3 fails on the upper-case T.
  p.OnlyLowercaseAttheEndOption = true;
  p.LowerCaseAtEndXvalue = 2;
  EXPECT_TRUE(rate(tailLower, p).has_value());
  EXPECT_FALSE(rate(kGoodPrimer, p).has_value());
  p.LowerCaseAtEndXvalue = 3;  // the third letter from the end is upper case
  EXPECT_FALSE(rate(tailLower, p).has_value());

  p.OnlyLowercaseAttheEndOption = false;
  p.GCclamp = 1;  // ends in A
  EXPECT_FALSE(rate(kGoodPrimer, p).has_value());
  // One added G at the 3' end meets a clamp of 1.
  EXPECT_TRUE(rate("AGCTGACCTGAAGGCATTCAG", p).has_value());
}

}  // namespace
}  // namespace quillon
