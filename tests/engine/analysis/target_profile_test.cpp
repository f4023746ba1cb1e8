/*
 * Checks that buildTargetCompositionProfile gives, for each position i from 1 to length − 11, the
 * GC percentage and triplet complexity of the 21-letter window starting at i − 10, cut at the
 * start of the target. A reference builds each window separately with mid, tripletComplexity and
 * GCcomposition. The test compares it with the sliding result on several alphabets, including one
 * too large for the triplet table. CompositionMeter must return the same values for any stretch,
 * and TaskProgress must count one step per position. Cancellation yields no profile, while a
 * target of 11 letters or fewer yields an empty one.
 */
#include "engine/analysis/target_profile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/analysis/primer_composition.h"
#include "engine/sequence/fast_string.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

// Each window computed on its own, as the profile is defined.
TargetCompositionProfile referenceProfile(const std::string& target) {
  TargetCompositionProfile profile;
  // last is the highest position. A 40-letter target gives positions 1 to 29.
  const auto last = std::ssize(target) - 11;
  // One more slot than positions, so the vector index is the position itself; slot 0 stays 0.
  profile.TargetGCcompositionArray.assign(static_cast<std::size_t>(last + 1), 0);
  profile.TargetComplexityArray.assign(static_cast<std::size_t>(last + 1), 0);
  const QKFastDNA buffer(target);
  // Positions start at 1; mid is given i − 10, which is below 1 for the first windows, and the
  // test below expects those windows cut at the start.
  for (std::int64_t i = 1; i <= last; ++i) {
    const std::string window = buffer.mid(i - 10, 21);
    profile.TargetComplexityArray[static_cast<std::size_t>(i)] =
        static_cast<int>(tripletComplexity(window));
    profile.TargetGCcompositionArray[static_cast<std::size_t>(i)] =
        static_cast<int>(GCcomposition(window));
  }
  return profile;
}

TEST(TargetProfile, SlidingWindowsAgreeWithWindowsComputedAlone) {
  std::mt19937 random(42);
  // The last alphabet is too large for the triplet table and takes the per-window path.
  for (const std::string alphabet :
       {"ACGT", "AAAAAAAC", "ACGTNacgtRY", "ACGTacgt0123456789EFHIJLOPQUXZ!#$%&*+-"}) {
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // 12 letters give exactly one position. 21 and 22 are around the full window width, and 3000
    // exercises the sliding update over a long run.
    for (std::size_t length : {12u, 13u, 21u, 22u, 40u, 3000u}) {
      std::string target;
      for (std::size_t i = 0; i < length; ++i) target += alphabet[pick(random)];
      TaskProgress progress;
      const auto profile = buildTargetCompositionProfile(target, progress);
      ASSERT_TRUE(profile.has_value());
      const TargetCompositionProfile expected = referenceProfile(target);
      EXPECT_EQ(profile->TargetGCcompositionArray, expected.TargetGCcompositionArray) << target;
      EXPECT_EQ(profile->TargetComplexityArray, expected.TargetComplexityArray) << target;
      EXPECT_EQ(progress.done(), progress.total());
      // One progress step per position, so the total is length − 11.
      EXPECT_EQ(progress.total(), static_cast<std::int64_t>(length) - 11);
    }
  }
}

TEST(TargetProfile, MeterGivesTheProfileOfAnyStretch) {
  std::mt19937 random(7);
  // Repeats and a run of one letter, so that windows of every complexity occur; the last
  // alphabet takes the per-window path.
  for (const std::string alphabet :
       {"ACGT", "ACGTNacgt", "ACGTacgt0123456789EFHIJLOPQUXZ!#$%&*+-"}) {
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string target;
    for (int i = 0; i < 2000; ++i) target += alphabet[pick(random)];
    // A 100-letter run of G and a repeat of the first 300 letters give low-complexity and repeated
    // windows. The target has 2400 letters, so the last position is 2389.
    target += std::string(100, 'G') + target.substr(0, 300);
    TaskProgress progress;
    const TargetCompositionProfile profile = *buildTargetCompositionProfile(target, progress);
    CompositionMeter meter(target);
    ASSERT_EQ(meter.lastPosition(), profile.lastPosition());
    for (int round = 0; round < 200; ++round) {
      // Stretches from one window to the whole profile, at the start and the end too.
      const std::int64_t first = round == 0 ? 1 : 1 + static_cast<std::int64_t>(random() % 2390);
      // Round 0 measures every position from 1. Other rounds pick a count that keeps the stretch
      // inside the profile's last position.
      const std::int64_t count =
          round == 0 ? meter.lastPosition()
                     : 1 + static_cast<std::int64_t>(random()) % (meter.lastPosition() - first + 1);
      std::vector<CompositionWindow> windows(static_cast<std::size_t>(count));
      // measure fills windows.size() entries, starting at position first.
      meter.measure(first, windows);
      for (std::int64_t k = 0; k < count; ++k) {
        const auto at = static_cast<std::size_t>(first + k);
        ASSERT_EQ(windows[static_cast<std::size_t>(k)].gc, profile.TargetGCcompositionArray[at])
            << alphabet << " at " << at;
        ASSERT_EQ(windows[static_cast<std::size_t>(k)].complexity,
                  profile.TargetComplexityArray[at])
            << alphabet << " at " << at;
      }
    }
  }
}

TEST(TargetProfile, FirstWindowsAreCutAtTheStart) {
  const std::string target = "GGGGGGGGGGGAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";  // 11 G then A
  TaskProgress progress;
  const auto profile = buildTargetCompositionProfile(target, progress);
  ASSERT_TRUE(profile.has_value());
  EXPECT_EQ(profile->lastPosition(), 29);
  EXPECT_EQ(profile->TargetGCcompositionArray[1], 100);  // positions 1..11 only
  // The window at position 11 covers positions 1 to 21: 11 G of 21 letters is 52.38 %, stored as
  // 52.
  EXPECT_EQ(profile->TargetGCcompositionArray[11], 52);  // 11 of 21, truncated
  EXPECT_EQ(profile->TargetComplexityArray[1], 11);      // GGG alone: 1 of 9
}

// 11 letters give last = 0. The result is still a value, not nullopt, but it has no positions.
TEST(TargetProfile, ShortTargetGivesAnEmptyProfile) {
  TaskProgress progress;
  const auto profile = buildTargetCompositionProfile("ACGTACGTACG", progress);  // 11 nt
  ASSERT_TRUE(profile.has_value());
  EXPECT_EQ(profile->lastPosition(), 0);
  EXPECT_FALSE(profile->has(1));
}

TEST(TargetProfile, StopsWhenCancelled) {
  TaskProgress progress;
  progress.requestCancel();
  // Cancellation requested before the build starts must yield nullopt, not a partial profile.
  EXPECT_FALSE(buildTargetCompositionProfile(std::string(100000, 'A'), progress).has_value());
}

}  // namespace
}  // namespace quillon
