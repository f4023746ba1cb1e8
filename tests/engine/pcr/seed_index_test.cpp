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
  for (auto at = target.find(seed); at != std::string::npos; at = target.find(seed, at + 1)) {
    found.push_back(static_cast<std::uint32_t>(at));
  }
  return found;
}

std::vector<std::uint32_t> indexed(const SeedIndex& index, const std::string& seed) {
  const auto hits = index.occurrences(seed);
  return {hits.begin(), hits.end()};
}

TEST(SeedIndex, FindsEveryPlainSeedLikeTheByteSearch) {
  std::mt19937 random(12345);
  for (int round = 0; round < 30; ++round) {
    // Random targets with N runs, degenerate letters and short repeats.
    std::string target;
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
      if (query % 2 == 0 && static_cast<int>(target.size()) >= seedSize) {
        const int at = std::uniform_int_distribution<int>(
            0, static_cast<int>(target.size()) - seedSize)(random);
        seed = target.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(seedSize));
      } else {
        for (int i = 0; i < seedSize; ++i)
          seed += "ACGT"[std::uniform_int_distribution<int>(0, 3)(random)];
      }
      const bool plain = seed.find_first_not_of("ACGT") == std::string::npos;
      const auto expected = plain ? byteSearch(target, seed) : std::vector<std::uint32_t>{};
      ASSERT_EQ(indexed(index, seed), expected) << "seed " << seed << " size " << seedSize;
    }
  }
}

TEST(SeedIndex, RefusesSeedsOfAnotherSizeOrWithOtherLetters) {
  const SeedIndex index("ACGTNACGT", 4);
  EXPECT_EQ(indexed(index, "ACGT"), (std::vector<std::uint32_t>{0, 5}));
  EXPECT_TRUE(index.occurrences("ACG").empty());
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
  EXPECT_EQ(indexed(*index, "ACGT"), (std::vector<std::uint32_t>{0, 4, 10}));
  EXPECT_EQ(upper.seedIndex(4), index);  // kept for later runs
}

}  // namespace
}  // namespace quillon
