/*
 * Checks FeatureSelect, which reads a case-run index and returns the run of bases that holds a
 * given 1-based base. In the index "U,5,11", the first run is upper case, the next run starts at
 * base 5, and 11 is one past the last base. Runs are half-open from start to end. The index can
 * come from FindUpperAndLowercasesBoundaries. Past the end, or with an index missing its
 * boundaries, there is no run. A damaged index still gives a selection that is not negative.
 */
#include "engine/targets/feature_select.h"

#include <gtest/gtest.h>

#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

TEST(FeatureSelect, SelectsTheCaseRunHoldingTheBase) {
  // Bases 1-4 upper case, 5-10 lower case.
  const auto at5 = FeatureSelect("U,5,11", 5);
  const auto at6 = FeatureSelect("U,5,11", 6);
  const auto at4 = FeatureSelect("U,5,11", 4);
  ASSERT_TRUE(at5 && at6 && at4);
  EXPECT_EQ(at5->start, 5);
  EXPECT_EQ(at5->end, 11);
  EXPECT_EQ(at6->start, 5);
  EXPECT_EQ(at4->start, 1);
  EXPECT_EQ(at4->end, 5);
  // selectionStart is the 0-based start (5 - 1 = 4), and selectionLength is end minus start (11 -
  // 5 = 6).
  EXPECT_EQ(at5->selectionStart(), 4);
  EXPECT_EQ(at5->selectionLength(), 6);
}

TEST(FeatureSelect, WorksOnTheIndexOfARealSequence) {
  const std::string index = FindUpperAndLowercasesBoundaries("ACGTacgtAC");
  // In "ACGTacgtAC" the lower case run covers bases 5-8, so base 7 gives start 5 and end 9.
  const auto run = FeatureSelect(index, 7);
  ASSERT_TRUE(run);
  EXPECT_EQ(run->start, 5);
  EXPECT_EQ(run->end, 9);
}

TEST(FeatureSelect, OutsideOrDamagedIndexGivesNoOddSelection) {
  EXPECT_FALSE(FeatureSelect("U,5,11", 11));  // past the last base
  EXPECT_FALSE(FeatureSelect("U", 1));
  EXPECT_FALSE(FeatureSelect("", 1));
  // A base before 1 falls into the first run instead of being refused, unlike a base past the end.
  const auto beforeFirst = FeatureSelect("U,5,11", -3);
  ASSERT_TRUE(beforeFirst);
  EXPECT_EQ(beforeFirst->start, 1);
  EXPECT_EQ(beforeFirst->end, 5);
  // The non-numeric boundary "x" must not produce a negative selection start or length.
  const auto damaged = FeatureSelect("U,7,x,9", 8);
  ASSERT_TRUE(damaged);
  EXPECT_GE(damaged->selectionStart(), 0);
  EXPECT_GE(damaged->selectionLength(), 0);
}

}  // namespace
}  // namespace quillon
