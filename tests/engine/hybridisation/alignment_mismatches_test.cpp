#include "engine/hybridisation/alignment_mismatches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

TEST(AlignmentMismatches, CountsEveryPositionThatDoesNotPair) {
  const std::string bar = "\u01C0";
  struct Case {
    std::string alignment;
    std::int64_t mismatches;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {bar + bar + bar, 0},
      // A 5' base outside the priming window that pairs shows "/", one that does not a blank.
      {"//" + bar + bar, 0},
      {"/ " + bar + bar, 1},
      // Each class of mismatch, and a 3' base facing no target base.
      {bar + ":" + bar + "." + bar + "x", 3},
      {bar + bar + " ", 1},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(alignmentMismatches(test.alignment), test.mismatches) << test.alignment;
  }
}

}  // namespace
}  // namespace quillon
