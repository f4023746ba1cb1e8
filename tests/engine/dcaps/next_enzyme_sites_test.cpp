#include "engine/dcaps/next_enzyme_sites.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/hybridisation/match_preset.h"

namespace quillon {
namespace {

const ScoringTables& smart() {
  static const ScoringTables& tables = standardScoringTables();
  return tables;
}

TEST(REcutFirstAt, GivesTheOffsetOfTheFirstPlaceEveryLetterAccepts) {
  EXPECT_EQ(REcutFirstAt("GAATTC", "TTGAATTCGAATTC", smart()), 2);
  EXPECT_EQ(REcutFirstAt("GAATTC", "GAATTCAA", smart()), 0);  // at offset 0: found
  EXPECT_EQ(REcutFirstAt("GCNGC", "AAGCTGCAA", smart()), 2);
  EXPECT_EQ(REcutFirstAt("RGCY", "AAGGCTA", smart()), 2);
  EXPECT_EQ(REcutFirstAt("GAATTC", "GAATTA", smart()), std::nullopt);
  EXPECT_EQ(REcutFirstAt("GAATTC", "GAAT", smart()), std::nullopt);
  EXPECT_EQ(REcutFirstAt("", "GAAT", smart()), std::nullopt);
}

std::string filler(std::size_t length) { return std::string(length, 'A'); }

TEST(NextEnzymeSites, AreTheNearestSitesOnEachSideInEitherOrientation) {
  // Site at 21 (GGATG), FokI sites read the other way (CATCC) 10 bases upstream and 30
  // downstream, and one in the same orientation further downstream.
  const std::string target = filler(5) + "CATCC" + filler(10) + "GGATG" + filler(25) + "CATCC" +
                             filler(10) + "GGATG" + filler(10);
  const NextSites sites = nextEnzymeSites(target, "GGATG", 21, smart());
  // Downstream: bases from 22; CATCC starts at 51, offset 29.
  EXPECT_EQ(sites.downstream, 29);
  // Upstream: read leftward from 21; CATCC ends at 10, 11 bases from 21.
  EXPECT_EQ(sites.upstream, 11);

  const std::string palindromes = filler(20) + "GAATTC" + filler(20) + "GAATTC" + filler(20);
  const NextSites eco = nextEnzymeSites(palindromes, "GAATTC", 21, smart());
  EXPECT_EQ(eco.downstream, 25);
  EXPECT_EQ(eco.upstream, std::nullopt);
}

}  // namespace
}  // namespace quillon
