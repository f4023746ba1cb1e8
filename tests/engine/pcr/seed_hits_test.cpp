#include "engine/pcr/seed_hits.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/sequence/iupac.h"

namespace quillon {
namespace {

// What a byte search for each variant in turn gives, the variants written out first.
std::vector<std::uint32_t> variantByVariant(const std::string& target, const std::string& seed) {
  std::vector<std::uint32_t> found;
  const std::vector<std::string> variants = ResolveDegeneratePrimer(seed, 1 << 20);
  for (std::size_t v = 1; v < variants.size(); ++v) {
    const std::string& variant = variants[v];
    for (auto at = target.find(variant); at != std::string::npos;
         at = target.find(variant, at + 1)) {
      found.push_back(static_cast<std::uint32_t>(at));
    }
  }
  return found;
}

std::vector<std::uint32_t> seedHits(const SeedIndex& index, const std::string& seed) {
  std::vector<std::uint32_t> found;
  forEachSeedHit(index, seed, [&](std::span<const std::uint32_t> hits, auto) {
    found.insert(found.end(), hits.begin(), hits.end());
    return true;
  });
  return found;
}

TEST(SeedHits, ComeInTheOrderOfAByteSearchForEachVariantWhateverTheDegeneracy) {
  std::mt19937 random(31);
  const std::string codes = "ACGTNNNNRYKMSWBDHVI";
  for (int round = 0; round < 200; ++round) {
    // Short targets, so that the more degenerate seeds stand for more variants than the target
    // has windows and are answered by the pass over the target.
    const int length = std::uniform_int_distribution<int>(0, 400)(random);
    std::string target;
    for (int i = 0; i < length; ++i) target += random() % 40 == 0 ? 'N' : "ACGT"[random() % 4];
    const int seedSize = std::uniform_int_distribution<int>(3, 7)(random);
    const SeedIndex index(target, seedSize);
    std::string seed;
    for (int i = 0; i < seedSize; ++i) seed += codes[random() % codes.size()];
    EXPECT_EQ(seedHits(index, seed), variantByVariant(target, seed))
        << "seed " << seed << ", target of " << length;
  }
}

TEST(SeedHits, AnAllNSeedFindsEveryPlainWindowAndAForeignLetterNone) {
  const std::string target = "ACGTNACGTTGCA";
  const SeedIndex index(target, 4);
  EXPECT_EQ(seedHits(index, "NNNN"), variantByVariant(target, "NNNN"));
  EXPECT_EQ(seedHits(index, "NNNN").size(), 6u);  // the windows holding no N
  EXPECT_TRUE(seedHits(index, "ACXT").empty());
  EXPECT_TRUE(seedHits(index, "ACG").empty());  // not the index's seed size
}

TEST(SeedHits, ALongSeedOfNIsAnsweredWithoutWritingOutItsVariants) {
  // 4^40 variants: written out one by one, the search would never end.
  std::string target(2000, 'A');
  std::mt19937 random(5);
  for (char& base : target) base = "ACGT"[random() % 4];
  const SeedIndex index(target, 40);
  EXPECT_EQ(seedHits(index, std::string(40, 'N')).size(), 1961u);
}

}  // namespace
}  // namespace quillon
