/*
 * Checks SeedIndex against a plain byte search over the target. occurrences() gives every 0-based
 * start, ascending, of a seed that has the index's size and holds only A, C, G and T; any other
 * seed gives nothing. Indexes built on one thread and on several must compare equal. A cancelled
 * TaskProgress makes a build return nullptr, and IndexedTarget upper-cases its text and keeps each
 * index it builds for later calls.
 */
#include "engine/pcr/seed_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/pcr/indexed_target.h"
#include "engine/sequence/fast_string.h"

namespace quillon {
namespace {

// What the byte search over the target gives: every occurrence, ascending, 0-based.
std::vector<std::uint32_t> byteSearch(const std::string& target, const std::string& seed) {
  std::vector<std::uint32_t> found;
  // Restarting one base after each hit keeps overlapping occurrences: "ACAC" in "ACACAC" is found
  // at 0 and at 2.
  for (auto at = target.find(seed); at != std::string::npos; at = target.find(seed, at + 1)) {
    found.push_back(static_cast<std::uint32_t>(at));
  }
  return found;
}

std::vector<std::uint32_t> indexed(const SeedIndex& index, const std::string& seed) {
  // The hits are copied into a vector so that they compare directly with byteSearch's result.
  const auto hits = index.occurrences(seed);
  return {hits.begin(), hits.end()};
}

TEST(SeedIndex, FindsEveryPlainSeedLikeTheByteSearch) {
  std::mt19937 random(12345);
  for (int round = 0; round < 30; ++round) {
    // Random targets with N runs, degenerate letters and short repeats.
    std::string target;
    // A length of 0 or one below the seed size is possible, and then no window can be taken from
    // the target.
    const int length = std::uniform_int_distribution<int>(0, 3000)(random);
    while (static_cast<int>(target.size()) < length) {
      const int kind = std::uniform_int_distribution<int>(0, 20)(random);
      if (kind == 0)
        target += std::string(std::uniform_int_distribution<int>(1, 30)(random), 'N');
      else if (kind == 1)
        target += "RYK";
      else if (kind == 2)
        target += "ACACACACACAC";
      else
        target += "ACGT"[std::uniform_int_distribution<int>(0, 3)(random)];
    }
    const int seedSize = std::uniform_int_distribution<int>(1, 14)(random);
    const SeedIndex index(target, seedSize);
    for (int query = 0; query < 200; ++query) {
      std::string seed;
      // Even queries take a window from the target so that most of them hit; odd ones, and any
      // query on a target shorter than the seed, use random plain bases.
      if (query % 2 == 0 && static_cast<int>(target.size()) >= seedSize) {
        const int at = std::uniform_int_distribution<int>(
            0, static_cast<int>(target.size()) - seedSize)(random);
        seed = target.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(seedSize));
      } else {
        for (int i = 0; i < seedSize; ++i)
          seed += "ACGT"[std::uniform_int_distribution<int>(0, 3)(random)];
      }
      const bool plain = seed.find_first_not_of("ACGT") == std::string::npos;
      // A window that covers N or RYK is found by the byte search but must be refused by the
      // index, so the expected result is empty.
      const auto expected = plain ? byteSearch(target, seed) : std::vector<std::uint32_t>{};
      ASSERT_EQ(indexed(index, seed), expected) << "seed " << seed << " size " << seedSize;
    }
  }
}

// A target cut into pieces at random places: N runs, degenerate and lower-case letters, and
// repeats long enough that a piece's border falls inside some of them.
std::string mixedTarget(std::mt19937& random, int length) {
  std::string target;
  while (static_cast<int>(target.size()) < length) {
    const int kind = std::uniform_int_distribution<int>(0, 40)(random);
    if (kind == 0)
      target += std::string(std::uniform_int_distribution<int>(1, 40)(random), 'N');
    else if (kind == 1)
      target += "acgtRYKacg";
    else if (kind == 2)
      target += std::string(std::uniform_int_distribution<int>(1, 60)(random), 'A');
    else
      target += "ACGT"[std::uniform_int_distribution<int>(0, 3)(random)];
  }
  // Trimming to the exact length may cut the last run or repeat short.
  target.resize(static_cast<std::size_t>(length));
  return target;
}

TEST(SeedIndex, ComesOutTheSameOnAnyNumberOfThreads) {
  std::mt19937 random(2024);
  // Lengths 0, 1, 7 and 13 are shorter than some of the seed sizes, and 150,000 gives each thread
  // a large piece.
  for (const int length : {0, 1, 7, 13, 3000, 150'000}) {
    const std::string target = mixedTarget(random, length);
    const IndexedTarget upper(target);
    for (const int seedSize : {1, 6, 10, 14}) {
      const SeedIndex one(target, seedSize, 1);
      for (const unsigned threads : {2u, 3u}) {
        EXPECT_TRUE(SeedIndex(target, seedSize, threads) == one)
            << "length " << length << " seed " << seedSize << " threads " << threads;
        // The upper-cased sequence turns the lower-case acgt into plain bases, so these indexes
        // hold windows that the raw target's indexes may not.
        EXPECT_TRUE(SeedIndex(upper.sequence(), seedSize, threads) ==
                    SeedIndex(upper.sequence(), seedSize, 1))
            << "upper case, length " << length << " seed " << seedSize;
      }
    }
  }
  // The index built on threads still finds what the byte search finds.
  const std::string target(IndexedTarget(mixedTarget(random, 20'000)).sequence());
  const SeedIndex index(target, 10, 3);
  for (std::size_t at = 0; at + 10 <= target.size(); at += 97) {
    const std::string seed = target.substr(at, 10);
    const bool plain = seed.find_first_not_of("ACGT") == std::string::npos;
    EXPECT_EQ(indexed(index, seed), plain ? byteSearch(target, seed) : std::vector<std::uint32_t>{})
        << seed;
  }
}

TEST(SeedIndex, StopsBuildingOnThreadsWhenCancelled) {
  TaskProgress cancelled;
  cancelled.requestCancel();
  // The progress is already cancelled before the build starts, so a null result is expected rather
  // than an index.
  EXPECT_EQ(SeedIndex::build(std::string(3000, 'A'), 6, &cancelled, 3), nullptr);
  IndexedTarget upper(std::string(5000, 'c'));
  EXPECT_EQ(upper.seedIndex(10, &cancelled, 2), nullptr);
  // A cancelled request leaves nothing behind; asking again without a progress builds the index.
  ASSERT_NE(upper.seedIndex(10, nullptr, 2), nullptr);
  // 5,000 bases upper-cased to C give 5,000 - 10 + 1 = 4,991 windows, and every one of them
  // matches.
  EXPECT_EQ(upper.seedIndex(10)->occurrences("CCCCCCCCCC").size(), 4991u);
}

TEST(SeedIndex, RefusesSeedsOfAnotherSizeOrWithOtherLetters) {
  const SeedIndex index("ACGTNACGT", 4);
  // Windows 1 to 4 each cover the N, so only 0 and 5 remain.
  EXPECT_EQ(indexed(index, "ACGT"), (std::vector<std::uint32_t>{0, 5}));
  EXPECT_TRUE(index.occurrences("ACG").empty());
  // "GTNA" does occur in the text, but a seed holding N is refused.
  EXPECT_TRUE(index.occurrences("GTNA").empty());
  EXPECT_TRUE(SeedIndex("", 6).occurrences("ACGTAC").empty());
}

TEST(SeedIndex, StopsBuildingWhenCancelledAndIsBuiltAgainLater) {
  TaskProgress cancelled;
  cancelled.requestCancel();
  const std::string target(3000, 'A');
  EXPECT_EQ(SeedIndex::build(target, 6, &cancelled), nullptr);
  IndexedTarget upper("acgtACGTnnACGT");
  EXPECT_EQ(upper.sequence(), "ACGTACGTNNACGT");
  EXPECT_EQ(upper.seedIndex(4, &cancelled), nullptr);
  const SeedIndex* index = upper.seedIndex(4);
  ASSERT_NE(index, nullptr);
  // In "ACGTACGTNNACGT" the windows at 0, 4 and 10 read ACGT; windows 1 to 3 read CGTA, GTAC and
  // TACG.
  EXPECT_EQ(indexed(*index, "ACGT"), (std::vector<std::uint32_t>{0, 4, 10}));
  // The same pointer comes back, so the index is built once and reused.
  EXPECT_EQ(upper.seedIndex(4), index);  // kept for later runs
}

}  // namespace
}  // namespace quillon
