/*
 * Checks that SetOrigin rotates a circular target so the given 1-based position comes first,
 * keeping each base's case; positions outside 1 to the length, and an empty target, leave the text
 * unchanged.
 */
#include "engine/targets/circular_origin.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(SetOrigin, MakesThePositionTheFirstBaseOfACircularTarget) {
  struct Case {
    std::int64_t position;
    const char* expected;
  } cases[] = {
      {1, "ACGTacgt"}, {2, "CGTacgtA"},  {5, "acgtACGT"}, {8, "tACGTacg"},
      {0, "ACGTacgt"}, {-3, "ACGTacgt"}, {9, "ACGTacgt"},  // outside: unchanged
  };
  for (const Case& c : cases) {
    // For example, position 5 of "ACGTacgt" moves bases 5-8 ahead of bases 1-4, giving "acgtACGT".
    EXPECT_EQ(SetOrigin("ACGTacgt", c.position), c.expected) << c.position;
  }
  EXPECT_EQ(SetOrigin("", 1), "");
}

}  // namespace
}  // namespace quillon
