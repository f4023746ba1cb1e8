/*
 * Tests three primer helpers. threePrimeMoiety keeps the last case block when it can anneal alone,
 * here when it reaches 18 letters, and otherwise keeps the whole primer. endStability counts G and
 * C among the last six bases in either case. tripletComplexity gives distinct triplets as a
 * percent of all triplets.
 */
#include "engine/analysis/primer_composition.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

TEST(ThreePrimeMoiety, TakesTheSecondCaseBlockWhenItCanAnnealAlone) {
  struct Case {
    const char* primer;
    const char* moiety;
  };
  for (const Case& c : {
           Case{"acgtacgtACGTACGTACGTACGTAC", "ACGTACGTACGTACGTAC"},    // 18 letters
           Case{"acgtacgtACGTACGTACGTA", "acgtacgtACGTACGTACGTA"},      // 13: too short
           Case{"acgtaCGTACGTACGTAC", "acgtaCGTACGTACGTAC"},            // 13 again
           Case{"ACGTACGTacgtacgtacgtacgt", "acgtacgtacgtacgt"},        // lowercase 3' part
           Case{"ggatccACGTACGTACGTACgtacgt", "ACGTACGTACGTACgtacgt"},  // three blocks
           Case{"ACGTACGTACGTACGTACGTACGT", "ACGTACGTACGTACGTACGTACGT"},
           Case{"", ""},
       }) {
    EXPECT_EQ(threePrimeMoiety(c.primer), c.moiety) << c.primer;
  }
}

TEST(EndStability, CountsGCAmongTheLastSixBases) {
  EXPECT_EQ(endStability("ATATATGGCCGC"), 6);
  EXPECT_EQ(endStability("GGCCGCATATAT"), 0);
  // The last six letters g, g, c, C, G, a hold five G or C.
  EXPECT_EQ(endStability("ggcCGa"), 5);
  EXPECT_EQ(endStability("GC"), 2);
}

TEST(TripletComplexity, CountsDistinctTripletsIgnoringCase) {
  EXPECT_EQ(tripletComplexity("AAAAAAAAAAAA"), 10);          // 1 of 10
  EXPECT_EQ(tripletComplexity("ACGTTGCAAGGC"), 100);         // 10 of 10
  // Four distinct of 18 triplets: 4 * 100 / 18 = 22.2, kept as 22.
  EXPECT_EQ(tripletComplexity("ACGTACGTACGTACGTACGT"), 22);  // 4 of 18, truncated
  EXPECT_EQ(tripletComplexity("acgTACGTacgt"), tripletComplexity("ACGTACGTACGT"));
  EXPECT_EQ(tripletComplexity("ACG"), 100);
  EXPECT_EQ(tripletComplexity("AC"), 0);  // no triplet at all
  EXPECT_EQ(tripletComplexity(""), 0);
}

}  // namespace
}  // namespace quillon
