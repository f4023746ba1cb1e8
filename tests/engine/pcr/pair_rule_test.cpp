#include "engine/pcr/pair_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

PrimerMatchQueueElement site(std::string_view direction, std::int64_t start, std::string sequence) {
  PrimerMatchQueueElement record;
  record.direction = direction;
  record.targetStartMatch = start;
  record.sequence = std::move(sequence);
  return record;
}

// P1 and P2 share their first primer; P2 bounds its products to 100..200 bases; P3 holds one
// primer in both places.
std::vector<PrimerPair> pairs() {
  return {{"P1", "AAAA", "CCCC", false, 0, 0, 1},
          {"P2", "AAAA", "GGGG", true, 100, 200, 2},
          {"P3", "TTTT", "TTTT", false, 0, 0, 3}};
}

// Queue index 1..7.
const std::vector<PrimerMatchQueueElement> kSites = {
    site(kForward, 1, "AAAA"),     // 1
    site(kBackward, 50, "CCCC"),   // 2: P1's product of 53 bases with 1
    site(kBackward, 150, "GGGG"),  // 3: P2's product of 153 bases with 1
    site(kForward, 300, "CCCC"),   // 4
    site(kBackward, 400, "AAAA"),  // 5: P1 the other way round with 4, AAAA alone with 1
    site(kForward, 600, "TTTT"),   // 6
    site(kBackward, 700, "TTTT"),  // 7
};

AmplificationClass product(std::int64_t forward, std::int64_t reverse) {
  AmplificationClass amplicon;
  amplicon.PrimerF = forward;
  amplicon.PrimerB = reverse;
  amplicon.MatchStart = kSites[static_cast<std::size_t>(forward - 1)].targetStartMatch;
  amplicon.MatchEnd = kSites[static_cast<std::size_t>(reverse - 1)].targetStartMatch + 4;
  return amplicon;
}

// Every facing pair of sites, as the pairing without limit gives them.
const std::vector<AmplificationClass> kFound = {
    product(1, 2), product(1, 3), product(1, 5), product(1, 7),
    product(4, 5), product(4, 7), product(6, 7),
};

struct Kept {
  std::int64_t forward;
  std::int64_t reverse;
  std::string row;
  char strand;
  friend bool operator==(const Kept&, const Kept&) = default;
};

// What a run with `rule` prints of kFound: each kept product once per row that allows it.
std::vector<Kept> keptOf(const PairRule& rule, const ProductBounds& bounds) {
  const ProductSelection selection(&rule, kSites, bounds);
  std::vector<Kept> kept;
  std::vector<PairUse> uses;
  for (const AmplificationClass& amplicon : kFound) {
    if (!selection.keeps(amplicon, uses)) continue;
    EXPECT_FALSE(uses.empty());
    for (const PairUse& use : uses) {
      kept.push_back(
          {amplicon.PrimerF, amplicon.PrimerB,
           rule.placeName(use.pair, use.left) + "/" + rule.placeName(use.pair, use.right),
           use.strand});
    }
  }
  return kept;
}

TEST(PairRule, SearchesEachSequenceOnceUnderEveryNameItHas) {
  const PairRule rule(pairs());
  EXPECT_EQ(rule.primers(), (std::vector<std::string>{"AAAA", "CCCC", "GGGG", "TTTT"}));
  EXPECT_EQ(rule.primerName(0), "P1:A,P2:A");
  EXPECT_EQ(rule.primerName(3), "P3:A,P3:B");
  EXPECT_EQ(rule.largestNamedProduct(), 200);
}

// Only the primers of one row make products, once per row that allows them; the cross
// products of different rows (AAAA with TTTT, CCCC with TTTT) are dropped.
TEST(PairRule, KeepsTheProductsOfOneRowWithTheirStrand) {
  const PairRule rule(pairs());
  struct Case {
    std::string label;
    ProductBounds bounds;
    std::vector<Kept> kept;
  };
  const std::vector<Case> cases = {
      {"no bounds",
       {0, 0},
       {{1, 2, "P1:A/P1:B", '+'},
        {1, 3, "P2:A/P2:B", '+'},
        {1, 5, "P1:A/P1:A", '.'},
        {4, 5, "P1:B/P1:A", '-'},
        {6, 7, "P3:A/P3:A", '.'}}},
      // The limit and the smallest size bind the rows without sizes only: P2's product lies
      // 149 bases apart and stays.
      {"limit 120",
       {120, 0},
       {{1, 2, "P1:A/P1:B", '+'},
        {1, 3, "P2:A/P2:B", '+'},
        {4, 5, "P1:B/P1:A", '-'},
        {6, 7, "P3:A/P3:A", '.'}}},
      {"smallest 60",
       {0, 60},
       {{1, 3, "P2:A/P2:B", '+'},
        {1, 5, "P1:A/P1:A", '.'},
        {4, 5, "P1:B/P1:A", '-'},
        {6, 7, "P3:A/P3:A", '.'}}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(keptOf(rule, test.bounds), test.kept) << test.label;
  }
  // P2's own sizes: its product of 403 bases (AAAA alone) is out of 100..200.
  std::vector<PrimerPair> onlyP2 = {pairs()[1]};
  EXPECT_EQ(keptOf(PairRule(onlyP2), {}), (std::vector<Kept>{{1, 3, "P2:A/P2:B", '+'}}));
}

// Without a pair file, a product is kept within the bounds alone: no further apart than the
// limit, no smaller than the smallest size.
TEST(ProductSelection, WithoutARuleKeepsTheProductsWithinTheBounds) {
  struct Case {
    ProductBounds bounds;
    std::vector<std::int64_t> sizes;
  };
  const std::vector<Case> cases = {
      {{0, 0}, {53, 153, 403, 703, 104, 404, 104}},
      {{100, 0}, {53, 104, 104}},
      {{0, 105}, {153, 403, 703, 404}},
      {{300, 100}, {153, 104, 104}},
  };
  for (const Case& test : cases) {
    const ProductSelection selection(nullptr, kSites, test.bounds);
    std::vector<std::int64_t> sizes;
    std::vector<PairUse> uses;
    for (const AmplificationClass& amplicon : kFound) {
      if (selection.keeps(amplicon, uses)) sizes.push_back(amplicon.size());
    }
    EXPECT_EQ(sizes, test.sizes) << test.bounds.limit << " " << test.bounds.minSize;
    EXPECT_TRUE(uses.empty());
  }
}

}  // namespace
}  // namespace quillon
