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
  EXPECT_EQ(table.admissionScore(), 50);
  // Full: a lower pair is dropped, an equal one goes before its equal and pushes the last out.
  table.offer({49, 3, 0});
  EXPECT_EQ(kept(table), (std::vector<std::size_t>{1, 2, 0}));
  table.offer({50, 4, 0});
  EXPECT_EQ(kept(table), (std::vector<std::size_t>{1, 4, 2}));
  table.offer({90, 5, 0});
  EXPECT_EQ(kept(table), (std::vector<std::size_t>{5, 1, 4}));
  EXPECT_EQ(table.admissionScore(), 50);
}

TEST(BestPairTable, OneSlotKeepsOnlyTheBestAndNoSlotKeepsNothing) {
  BestPairTable one(1);
  EXPECT_FALSE(one.admissionScore().has_value());
  const std::int64_t scores[] = {40, 50, 40, 50};
  for (std::size_t i = 0; i < 4; ++i) one.offer({scores[i], i, 0});
  EXPECT_EQ(kept(one), (std::vector<std::size_t>{3}));  // 50 found twice: the later one

  BestPairTable none(0);
  none.offer({100, 0, 0});
  EXPECT_TRUE(none.slots().empty());
}

}  // namespace
}  // namespace quillon
