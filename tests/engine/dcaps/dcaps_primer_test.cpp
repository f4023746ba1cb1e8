#include "engine/dcaps/dcaps_primer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/hybridisation/match_preset.h"
#include "engine/hybridisation/match_quality.h"
#include "engine/sequence/iupac.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

const ScoringTables& smart() {
  static const ScoringTables& tables = standardScoringTables();
  return tables;
}

std::string randomBases(std::size_t length, std::mt19937& random) {
  std::string bases;
  for (std::size_t i = 0; i < length; ++i) bases += "ACGT"[random() % 4];
  return bases;
}

std::string cut(const std::string& target, std::int64_t first, std::int64_t last) {
  first = std::max<std::int64_t>(first, 1);
  last = std::min<std::int64_t>(last, static_cast<std::int64_t>(target.size()));
  if (last < first) return {};
  return target.substr(static_cast<std::size_t>(first - 1),
                       static_cast<std::size_t>(last - first + 1));
}

// The suggested primer by trying the plain readings of the site letters one by one, in the
// order ResolveDegeneratePrimer lists them, at most `limit` of them: the first reading with a
// strictly higher score above 0 is kept.
std::string primerByTryingReadings(const std::string& siteStart, std::int64_t x, bool forward,
                                   const std::string& target, std::int64_t limit) {
  const auto h = static_cast<std::int64_t>(siteStart.size());
  std::string head;
  std::string stretch;
  if (forward) {
    head = cut(target, x + h - 35, x - 1);
    stretch = cut(target, x + h - 35, x + h - 1);
  } else {
    head = complement(cut(target, x + h, x + 34));
    stretch = complement(cut(target, x, x + 34));
  }
  std::string kept;
  std::int64_t best = 0;
  const std::vector<std::string> readings = ResolveDegeneratePrimer(siteStart, limit);
  for (std::size_t v = 1; v < readings.size(); ++v) {
    const std::string candidate = head + readings[v];
    const std::int64_t score = matchQuality_v5(candidate, stretch, -1, smart()).ANS;
    if (score > best) {
      best = score;
      kept = candidate;
    }
  }
  return best > smart().preset().WeakCutOff ? kept : std::string();
}

constexpr std::int64_t kEveryReading = std::int64_t{1} << 40;

TEST(dCAPSPrimer, ARunOfNTakesTheTemplateBasesWhereTheFirst257ReadingsMissThem) {
  // FalI's AAGNNNNNCTT ending just before the SNP: the primer can copy every base of the
  // template, a reading that comes 1023rd in the list.
  std::mt19937 random(11);
  std::string target = randomBases(300, random);
  target.replace(100, 8, "AAGGGGGG");  // bases 101 to 108, the SNP at 109
  const std::string primer = SETdCAPSprimer("AAGNNNNN", 101, true, target, smart());
  EXPECT_EQ(primer, target.substr(73, 35));
  EXPECT_EQ(matchQuality_v5(primer, target.substr(73, 35), -1, smart()).ANS, 100);
  EXPECT_NE(primerByTryingReadings("AAGNNNNN", 101, true, target, 256), primer);
}

TEST(dCAPSPrimer, EqualsTheBestOfEveryReadingOnRandomTargets) {
  std::mt19937 random(2024);
  const std::string letters = "ACGTNNNRYSWKMBDHV";
  int compared = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const std::string target = randomBases(200 + random() % 60, random);
    const auto length = static_cast<std::int64_t>(target.size());
    std::string siteStart;
    const std::size_t h = 1 + random() % 10;
    for (std::size_t i = 0; i < h; ++i) siteStart += letters[random() % letters.size()];
    if (getdegeneracy(siteStart, 5000) > 4096) continue;
    // Near the ends too, where the stretches are cut.
    const bool forward = random() % 2 == 0;
    const std::int64_t x = forward ? 1 + static_cast<std::int64_t>(random() % (length - h))
                                   : 1 + static_cast<std::int64_t>(random() % length);
    EXPECT_EQ(SETdCAPSprimer(siteStart, x, forward, target, smart()),
              primerByTryingReadings(siteStart, x, forward, target, kEveryReading))
        << siteStart << " at " << x << (forward ? " forward" : " reverse");
    ++compared;
  }
  EXPECT_GT(compared, 300);
}

TEST(dCAPSPrimer, APrimerBelowTheWeakCutOffOrForACapsSiteIsNotSuggested) {
  std::mt19937 random(5);
  std::string target = randomBases(300, random);
  target.replace(100, 6, "GGGCAT");
  // ATGCA on GGGCA: mismatches at 3' distances 4 and 5 score 27, below the weak cut-off 30.
  EXPECT_EQ(SETdCAPSprimer("ATGCA", 101, true, target, smart()), "");
  dCAPS_result caps;
  caps.EnzSite = "GAATTC";
  caps.Score = 0;
  caps.deltaEditedNuclPos = 3;
  caps.position = 100;
  EXPECT_EQ(suggesteddCAPSPrimer(caps, target, smart()), "");
}

// The primer's 5' part copies the target: an unknown base or an ambiguity code there leaves
// nothing to order, even outside the scored 3' window.
TEST(dCAPSPrimer, APrimerOverAnUnknownBaseOfTheTargetIsNotSuggested) {
  std::mt19937 random(5);
  std::string target = randomBases(300, random);
  target.replace(100, 8, "AAGGGGGG");  // as in the FalI case: a perfect primer at 74-108
  target.replace(150, 3, "TCC");       // a reverse primer ending with GGA on 151-153
  ASSERT_EQ(SETdCAPSprimer("AAGNNNNN", 101, true, target, smart()), target.substr(73, 35));
  ASSERT_EQ(SETdCAPSprimer("GGA", 151, false, target, smart()), complement(target.substr(150, 35)));
  for (const char letter : {'N', 'R'}) {
    std::string gapped = target;
    gapped[75] = letter;   // the forward primer's third base
    gapped[180] = letter;  // the reverse primer's fifth base
    EXPECT_EQ(SETdCAPSprimer("AAGNNNNN", 101, true, gapped, smart()), "") << letter;
    EXPECT_EQ(SETdCAPSprimer("GGA", 151, false, gapped, smart()), "") << letter;
  }
}

TEST(dCAPSPrimer, AReverseRowPrimerEndsJustAfterTheSnpOnTheTarget) {
  std::mt19937 random(9);
  std::string target = randomBases(300, random);
  // CATCC at 150 is FokI's GGATG read on the reverse strand. With the SNP on its T (target
  // base 151), the primer comes from the right and ends with the site letters GGA, whose
  // last base pairs with the target's 152.
  target.replace(149, 5, "CATCC");
  dCAPS_result site;
  site.EnzSite = "GGATG";
  site.ForwardStrand = false;
  site.position = 150;
  site.deltaEditedNuclPos = 4;  // GGAtG: the SNP on the T
  site.Score = 1;
  const std::string primer = suggesteddCAPSPrimer(site, target, smart());
  ASSERT_EQ(primer.size(), 35u);
  EXPECT_EQ(primer.substr(32), "GGA");
  EXPECT_EQ(primer.substr(0, 32), complement(target.substr(154, 32)));
}

}  // namespace
}  // namespace quillon
