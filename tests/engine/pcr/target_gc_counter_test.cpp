/*
 * Compares TargetGCCounter with GCnumber over random stretches of a mixed-case target that
 * contains N, and checks that gcFormulaTm fed with a GC count and a length gives the same value as
 * TMmethodNN for texts of 101 or more bases.
 */
#include "engine/pcr/target_gc_counter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/analysis/melting_temperature.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

TEST(TargetGCCounter, CountsLikeGCnumberOverAnyStretch) {
  std::mt19937 random(3);
  std::string target;
  for (int i = 0; i < 5000; ++i) target += "ACGTacgtN"[random() % 9];
  const TargetGCCounter counter(target);
  for (int query = 0; query < 2000; ++query) {
    // The offset can equal the size and the length runs up to what is left, so empty stretches and
    // stretches that end at the target's end are both drawn.
    const auto offset = static_cast<std::int64_t>(random() % (target.size() + 1));
    const auto length = static_cast<std::int64_t>(random() % (target.size() + 1 - offset));
    ASSERT_EQ(counter.count(offset, length),
              GCnumber(std::string_view(target).substr(static_cast<std::size_t>(offset),
                                                       static_cast<std::size_t>(length))))
        << offset << " " << length;
  }
  EXPECT_EQ(TargetGCCounter("").count(0, 0), 0);
}

TEST(TargetGCCounter, GivesTheProductTmOfLongTextsFromTheCountAlone) {
  std::mt19937 random(4);
  for (int round = 0; round < 200; ++round) {
    std::string text;
    // Lengths run from 101 to 3,100 bases.
    const std::size_t length = 101 + random() % 3000;
    for (std::size_t i = 0; i < length; ++i) text += "ACGTacgt"[random() % 8];
    EXPECT_EQ(gcFormulaTm(GCnumber(text), std::ssize(text)), TMmethodNN(text, false, 256));
  }
}

}  // namespace
}  // namespace quillon
