#include "engine/design/best_pair_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon {
namespace {

// The forward indexes of the kept pairs, best first: each offered pair is told apart by it.
std::vector<std::size_t> kept(const BestPairTable& table) {
  std::vector<std::size_t> order;
  for (const PairSlot& slot : table.slots()) order.push_back(slot.forwardIndex);
  return order;
}

TEST(BestPairTable, KeepsTheBestInDescendingOrderWithTheLaterOfEqualScoresFirst) {
  BestPairTable table(3);
  table.offer({50, 0, 0});
  table.offer({70, 1, 0});
  table.offer({50, 2, 0});
  EXPECT_EQ(kept(table), (std::vector<std::size_t>{1, 2, 0}));
  EXPECT_EQ(table.lowestKeptScore(), 50);
  // Full: a lower pair is dropped, an equal one goes before its equal and pushes the last out.
  table.offer({49, 3, 0});
  EXPECT_EQ(kept(table), (std::vector<std::size_t>{1, 2, 0}));
  table.offer({50, 4, 0});
  EXPECT_EQ(kept(table), (std::vector<std::size_t>{1, 4, 2}));
  table.offer({90, 5, 0});
  EXPECT_EQ(kept(table), (std::vector<std::size_t>{5, 1, 4}));
  EXPECT_EQ(table.lowestKeptScore(), 50);
}

TEST(BestPairTable, OneSlotKeepsOnlyTheBestAndNoSlotKeepsNothing) {
  BestPairTable one(1);
  EXPECT_FALSE(one.lowestKeptScore().has_value());
  const std::int64_t scores[] = {40, 50, 40, 50};
  for (std::size_t i = 0; i < 4; ++i) one.offer({scores[i], i, 0});
  EXPECT_EQ(kept(one), (std::vector<std::size_t>{3}));  // 50 found twice: the later one

  BestPairTable none(0);
  none.offer({100, 0, 0});
  EXPECT_TRUE(none.slots().empty());
}

// Offering the pairs in the reverse of the order they were found keeps the same pairs in
// the same order: the search walks its pairs from the end.
TEST(BestPairTable, OfferingFromTheLastFoundKeepsTheSameTable) {
  const std::int64_t scores[] = {30, 50, 50, 10, 70, 50, 30, 70, 50, 20, 50, 90};
  for (std::int64_t size : {0, 1, 2, 3, 5, 12, 20}) {
    BestPairTable forward(size);
    BestPairTable backward(size);
    for (std::size_t i = 0; i < std::size(scores); ++i) forward.offer({scores[i], i, 0});
    for (std::size_t i = std::size(scores); i-- > 0;) backward.offerEarlier({scores[i], i, 0});
    EXPECT_EQ(kept(forward), kept(backward)) << size << " slots";
  }
}

}  // namespace
}  // namespace quillon
