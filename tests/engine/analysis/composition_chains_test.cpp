/*
 * Checks CompositionChains, built from a target and a list of stretches, against a walk over the
 * full composition profile. For random targets and query ranges, each query must return the same
 * window count, GC sum, complexity sum and poor-window count. Further tests check that building
 * with a WorkerTeam gives the same sums as one thread, and that memory goes only to the stretches
 * asked. walked supplies the reference sums and randomTarget the test targets.
 */
#include "engine/analysis/composition_chains.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quillon {
namespace {

// The windows first, first + 21, ... read one by one from the whole profile.
CompositionSums walked(const TargetCompositionProfile& profile, std::int64_t first,
                       std::int64_t last) {
  CompositionSums sums;
  // The walk stops at the profile's last position, so a range reaching past the target end counts
  // only the windows that exist; if first already lies beyond it, the sums stay empty.
  for (std::int64_t at = first; at <= std::min(last, profile.lastPosition());
       at += kCompositionWindowStep) {
    sums.add(profile.TargetGCcompositionArray[static_cast<std::size_t>(at)],
             profile.TargetComplexityArray[static_cast<std::size_t>(at)]);
  }
  return sums;
}

std::string randomTarget(std::mt19937& random, std::int64_t length) {
  // Random bases broken by runs of one letter, so that poor windows occur.
  std::string target;
  while (std::ssize(target) < length) {
    if (random() % 8 == 0) {
      // About one chunk in eight is a run of 5 to 64 copies of one letter, N included, which
      // lowers complexity and can push GC to either extreme.
      target += std::string(5 + random() % 60, "ACGTN"[random() % 5]);
    } else {
      for (int i = 0; i < 50; ++i) target += "ACGT"[random() % 4];
    }
  }
  // The last chunk of 50 or of a run may overshoot, so the text is cut back to the exact length
  // asked.
  target.resize(static_cast<std::size_t>(length));
  return target;
}

TEST(CompositionChains, SumEveryChainWithinTheStretchesAsTheWholeProfileDoes) {
  std::mt19937 random(3);
  // Lengths run from 12 bases, under one window step, up to 30000, so profiles with very few
  // windows are tried as well as long ones.
  for (const std::int64_t length : {12, 40, 700, 5000, 30000}) {
    const std::string target = randomTarget(random, length);
    TaskProgress progress;
    // The whole profile is built once per target and serves as the reference for every query on
    // it.
    const TargetCompositionProfile profile = *buildTargetCompositionProfile(target, progress);
    for (int round = 0; round < 10; ++round) {
      // Stretches overlapping, touching, apart, and reaching past either end of the target.
      std::vector<CompositionChains::Stretch> stretches;
      for (int s = 0; s < 1 + round; ++s) {
        // first runs from -30 to length + 9, so some stretches begin before position 1 and some
        // past the target end.
        const std::int64_t first = static_cast<std::int64_t>(random() % (length + 40)) - 30;
        stretches.push_back(
            {first, first + static_cast<std::int64_t>(random() % (round % 3 ? 2000 : 40000))});
      }
      const CompositionChains chains(target, stretches);
      for (const CompositionChains::Stretch& stretch : stretches) {
        for (int query = 0; query < 40; ++query) {
          // Queries never start before position 1, so a stretch ending before it gives a span of
          // zero or less and is skipped. Example: stretch -30..5 gives span 5, and first is drawn
          // from 1 to 5.
          const std::int64_t span = stretch.last - std::max<std::int64_t>(1, stretch.first) + 1;
          if (span <= 0) break;
          const std::int64_t first =
              std::max<std::int64_t>(1, stretch.first) + static_cast<std::int64_t>(random()) % span;
          const std::int64_t last = first + static_cast<std::int64_t>(random()) % span;
          // last may pass the stretch end, so both sides clamp it to stretch.last: the chains are
          // only asked about ranges inside a stretch they keep.
          const CompositionSums expected = walked(profile, first, std::min(last, stretch.last));
          const CompositionSums got = chains.sums(first, std::min(last, stretch.last));
          ASSERT_EQ(got.windows, expected.windows) << length << " " << first << ".." << last;
          ASSERT_EQ(got.gcSum, expected.gcSum);
          ASSERT_EQ(got.complexitySum, expected.complexitySum);
          ASSERT_EQ(got.poor, expected.poor);
        }
      }
    }
  }
}

// Measured on several threads, a piece each, a stretch longer than a piece gives the sums of
// one slide over it.
TEST(CompositionChains, ATeamMeasuresWhatOneThreadMeasures) {
  std::mt19937 random(11);
  const std::string target = randomTarget(random, 2'500'000);
  // The second stretch runs 100000 positions past the end of the 2.5 million base target, so both
  // builds must clip it the same way.
  const std::vector<CompositionChains::Stretch> stretches = {{-5, 2'400'000},
                                                             {2'450'000, 2'600'000}};
  WorkerTeam team(3);
  const CompositionChains alone(target, stretches);
  const CompositionChains shared(target, stretches, &team);
  for (int query = 0; query < 2000; ++query) {
    const auto& stretch = stretches[static_cast<std::size_t>(query % 2)];
    const std::int64_t first =
        std::max<std::int64_t>(1, stretch.first) + static_cast<std::int64_t>(random() % 100'000);
    const std::int64_t last =
        std::min(stretch.last, first + static_cast<std::int64_t>(random() % 2'000'000));
    const CompositionSums a = alone.sums(first, last);
    const CompositionSums b = shared.sums(first, last);
    ASSERT_EQ(a.windows, b.windows) << first << ".." << last;
    ASSERT_EQ(a.gcSum, b.gcSum);
    ASSERT_EQ(a.complexitySum, b.complexitySum);
    ASSERT_EQ(a.poor, b.poor);
  }
}

TEST(CompositionChains, KeepOnlyTheStretchesAsked) {
  const std::string target(1'000'000, 'A');
  // With no stretches nothing is kept, however long the target.
  EXPECT_EQ(CompositionChains(target, {}).memoryBytes(), 0);
  const CompositionChains few(target, {{1000, 6000}, {500'000, 505'000}});
  // About two bytes and three quarters per window kept, not eight per base of the target.
  EXPECT_LT(few.memoryBytes(), 3 * 10'002 + 2'000);
  // Windows in 1000..6000 start at 1000 and step by 21, so (6000 - 1000) / 21 + 1 = 238 + 1 = 239
  // windows.
  EXPECT_EQ(few.sums(1000, 6000).windows, (6000 - 1000) / 21 + 1);
}

}  // namespace
}  // namespace quillon
