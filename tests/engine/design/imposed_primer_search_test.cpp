/*
 * Checks that imposedPrimerSearch, built over an IndexedTarget with the standard chosen preset and
 * its ScoringTables, finds a primer both where it lies and where its reverse complement was
 * planted on the other strand.
 */
#include "engine/design/imposed_primer_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

TEST(ImposedPrimerSearch, FindsTheSitesThePcrSearchFindsOnBothStrands) {
  std::mt19937 random(5);
  std::string target;
  // The fixed seed makes the 2,000 random bases the same on every run.
  for (int i = 0; i < 2000; ++i) target += "ACGT"[random() % 4];
  // substr(300, 20) takes zero-based 300 to 319, which the search reports as one-based start 301.
  const std::string primer = target.substr(300, 20);
  // The primer's reverse complement also stands at 1401..1420: a site on the other strand.
  target.replace(1400, 20, complement(primer));

  IndexedTarget indexed(target);
  const MATCH_preset preset = standardMatchPresets()[kStandardChosenPreset];
  const ScoringTables tables(preset);
  const auto sites = imposedPrimerSearch(indexed, preset, tables)(primer, true);

  ASSERT_EQ(sites.size(), 2u);
  EXPECT_EQ(sites[0].direction, 'F');
  EXPECT_EQ(sites[0].targetStartMatch, 301);
  EXPECT_EQ(sites[0].ANS, 100);
  EXPECT_EQ(sites[1].direction, 'B');
  EXPECT_EQ(sites[1].targetStartMatch, 1401);
  EXPECT_EQ(sites[1].ANS, 100);
}

}  // namespace
}  // namespace quillon
