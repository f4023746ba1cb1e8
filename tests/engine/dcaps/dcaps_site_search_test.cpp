/*
 * Tests the dCAPS site search piece by piece. scoreSiteWindow judges one target window against a
 * recognition site and a SNP place, and recognitionCutPosition reads the cut place out of a site
 * notation. finddCAPSSites and enumeratedCAPSSites search a target for sites over a lower-case
 * SNP, removeNonDiscriminatingSites drops sites that both versions carry, and sortdCAPSResults
 * orders the results. Targets are random upper-case bases with a site written in, so a seed fixes
 * each target. The pairing removal is also checked against a plain scan over random inputs.
 */
#include "engine/dcaps/dcaps_site_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/hybridisation/match_preset.h"
#include "engine/sequence/text_case.h"

namespace quillon {
namespace {

// Fetches the standard scoring tables once and hands the same reference to every call.
const ScoringTables& smart() {
  static const ScoringTables& tables = standardScoringTables();
  return tables;
}

// Only the name and the recognition sequence are set. The search tests rely on the default UseIt
// letting finddCAPSSites use the enzyme.
RestrictionEnzyme enzyme(std::string name, std::string site) {
  RestrictionEnzyme e;
  e.Name = std::move(name);
  e.recognition_sequence = std::move(site);
  return e;
}

// Random upper-case bases with `insert` written from 1-based `at`.
std::string targetWith(std::size_t length, std::size_t at, const std::string& insert,
                       unsigned seed = 7) {
  // A given seed always draws the same bases, so each target can be rebuilt exactly.
  std::mt19937 random(seed);
  std::string bases;
  for (std::size_t i = 0; i < length; ++i) bases += "ACGT"[random() % 4];
  // at is 1-based, hence at - 1. The insert overwrites bases without shifting the rest, and an
  // empty insert leaves the random bases as they are.
  bases.replace(at - 1, insert.size(), insert);
  return bases;
}

// One window to score: the site, the target window with its SNP letter in lower case, the 1-based
// SNP place inside the window, and what scoreSiteWindow should return.
struct WindowCase {
  const char* name;
  std::string site;
  std::string window;
  std::int64_t snpPlace;
  bool accepted;
  float score;
  // These are 1-based window places of the mismatches. The two-mismatch case lists them nearest
  // the SNP first ({4, 1}), and they are compared in that order.
  std::vector<std::int64_t> mismatchPlaces;
};

TEST(dCAPSSiteWindow, ScoresMismatchesBeforeTheSnpAndRejectsTheOthers) {
  // Site letter A on a target C is a class-5 mismatch.
  const std::vector<WindowCase> cases = {
      {"perfect site", "GAATTC", "GAaTTC", 3, true, 0.0f, {}},
      // S = 5, one mismatch beside the SNP: 5 x 1 + 5 x 1 x 1 = 10.
      {"class 5 at distance 1", "GAATTC", "GCaTTC", 3, false, 0.0f, {}},
      // 0.8 x 5, no mismatch beside the SNP.
      {"class 5 at distance 3", "GAATTC", "GCATtC", 5, true, 4.0f, {2}},
      // A small weighted sum still counts as at least 1.
      // Site C on target T is class 1, weighing 0.3 at distance 14.
      {"class 1 far from the SNP", "GCNNNNNNNNNNNNGC", "GTAAAAAAAAAAAAGc", 16, true, 1.0f, {2}},
      {"mismatch at the SNP", "GAATTC", "GAgTTC", 3, false, 0.0f, {}},
      {"mismatch beyond the SNP", "GAATTC", "GAaTTG", 3, false, 0.0f, {}},
      {"degenerate letters accept the bases they stand for", "GRCGYC", "GGCGtC", 5, true, 0.0f, {}},
      // (0.8 x 2 (C on A, distance 4) + 0.5 x 1 (A on G, distance 7)) x 2 mismatches.
      {"two mismatches", "ATGCATGC", "GTGAATGc", 8, true, 4.2f, {4, 1}},
      {"a base other than A, C, G, T cannot be judged", "GAATTC", "GNaTTC", 3, false, 0.0f, {}},
      {"so cannot a site letter outside the codes", "GAXTTC", "GAaTTC", 4, false, 0.0f, {}},
  };
  // Every assertion carries the case name so that a failure points at its window. A rejected
  // window skips the score checks.
  for (const WindowCase& c : cases) {
    const auto scored = scoreSiteWindow(c.site, c.window, c.snpPlace, smart());
    // Rejection is an empty optional, so has_value must match accepted.
    ASSERT_EQ(scored.has_value(), c.accepted) << c.name;
    if (!scored) continue;
    EXPECT_FLOAT_EQ(scored->score, c.score) << c.name;
    EXPECT_EQ(scored->mismatches, static_cast<std::int64_t>(c.mismatchPlaces.size())) << c.name;
    EXPECT_EQ(scored->mismatchPlaces, c.mismatchPlaces) << c.name;
  }
}

// The cut place is one more than the letters before a caret (G^AATTC gives 2). Without a caret it
// is the first number in parentheses, even one written before the site. A notation with neither
// gives 0.
TEST(dCAPSSiteWindow, CutPlaceComesFromTheCaretOrTheFirstCutNumber) {
  EXPECT_EQ(recognitionCutPosition("G^AATTC"), 2);
  EXPECT_EQ(recognitionCutPosition("ACCTGC(4/8)"), 4);
  EXPECT_EQ(recognitionCutPosition("(8/13)GACNNNNNNTGG(12/7)"), 8);
  EXPECT_EQ(recognitionCutPosition("C(11/9)"), 11);
  EXPECT_EQ(recognitionCutPosition("GATC"), 0);
}

// Only the wild type reads GAATTC; the mutant GAGTTC does not. The site therefore tells the
// versions apart and comes out as one CAPS result with score 0.
TEST(dCAPSSearch, AnEcoRISiteOverTheSnpInTheWildTypeOnlyGivesOneCapsRow) {
  // The SNP is the first A of GAATTC at 101; the mutant reads GAGTTC.
  const std::string text = targetWith(300, 100, "GaATTC");
  const std::vector<RestrictionEnzyme> enzymes = {enzyme("EcoRI", "G^AATTC")};
  // The SNP is passed as its 1-based position and lower-case letter, followed by the substituted
  // base.
  const auto results = finddCAPSSites(text, {101, 'a'}, 'g', enzymes, smart());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].EnzName, "EcoRI");
  EXPECT_EQ(results[0].EnzSite, "GAATTC");
  EXPECT_EQ(results[0].TargetSite, "GaATTC");
  EXPECT_EQ(results[0].Score, 0);
  EXPECT_TRUE(results[0].WTversion);
  EXPECT_TRUE(results[0].ForwardStrand);
  EXPECT_EQ(results[0].position, 100);
  // deltaEditedNuclPos is the SNP's 1-based place inside the site: 100 + 2 - 1 = 101.
  EXPECT_EQ(results[0].deltaEditedNuclPos, 2);
  // This equals what recognitionCutPosition gives for G^AATTC.
  EXPECT_EQ(results[0].deltaCutPos, 2);
  // Both strands carry the palindrome: the enumeration reads it twice.
  EXPECT_EQ(enumeratedCAPSSites(text, {101, 'a'}, 'g', enzymes, smart()).size(), 2u);
}

// Fnu4HI's N accepts any base, so GCAGC and GCGGC are both cut. enumeratedCAPSSites still lists
// the site, while finddCAPSSites drops it.
TEST(dCAPSSearch, ASiteBothVersionsCarryGivesNoRow) {
  // GCNGC with the SNP on its N: both versions are cut.
  const std::string text = targetWith(300, 99, "GCaGC");
  const std::vector<RestrictionEnzyme> enzymes = {enzyme("Fnu4HI", "GC^NGC")};
  EXPECT_FALSE(enumeratedCAPSSites(text, {101, 'a'}, 'g', enzymes, smart()).empty());
  EXPECT_TRUE(finddCAPSSites(text, {101, 'a'}, 'g', enzymes, smart()).empty());
}

// CAtCC spans 150 to 154. Read on the enzyme's strand it is GGaTG, with the SNP at place 3 counted
// from that strand's 5' end. The cut place 9 is the first number of GGATG(9/13).
TEST(dCAPSSearch, AReverseStrandSiteIsPlacedByItsLeftmostBaseOnTheTarget) {
  // FokI's GGATG read on the reverse strand is CATCC on the target; the SNP is its T.
  const std::string text = targetWith(300, 150, "CAtCC");
  const std::vector<RestrictionEnzyme> enzymes = {enzyme("FokI", "GGATG(9/13)")};
  const auto results = finddCAPSSites(text, {152, 't'}, 'c', enzymes, smart());
  ASSERT_FALSE(results.empty());
  const dCAPS_result& site = results.front();
  EXPECT_FALSE(site.ForwardStrand);
  EXPECT_TRUE(site.WTversion);
  EXPECT_EQ(site.position, 150);
  EXPECT_EQ(site.TargetSite, "GGaTG");
  EXPECT_EQ(site.deltaEditedNuclPos, 3);
  EXPECT_EQ(site.deltaCutPos, 9);
}

// SNP places at and next to both ends, under sites of several lengths (some with cut numbers on
// both sides). Every reported site must lie within bases 1 to 300 and have a TargetSite as long as
// its EnzSite.
TEST(dCAPSSearch, WindowsNeverRunPastAnEndOfTheTarget) {
  const std::vector<RestrictionEnzyme> enzymes = {
      enzyme("EcoRI", "G^AATTC"), enzyme("FalI", "(8/13)AAGNNNNNCTT(13/8)"),
      enzyme("CviJI", "RG^CY"), enzyme("BstMWI", "GCNNNNN^NNGC")};
  for (std::int64_t snp : {1, 2, 3, 5, 298, 299, 300}) {
    // Each SNP place gets its own seed. The SNP letter is then written over the random base at
    // that place.
    std::string text = targetWith(300, 1, "", static_cast<unsigned>(snp));
    text[static_cast<std::size_t>(snp - 1)] = 'a';
    for (const dCAPS_result& site : finddCAPSSites(text, {snp, 'a'}, 'g', enzymes, smart())) {
      const auto length = static_cast<std::int64_t>(site.EnzSite.size());
      EXPECT_GE(site.position, 1) << snp;
      EXPECT_LE(site.position + length - 1, 300) << snp;
      EXPECT_EQ(static_cast<std::int64_t>(site.TargetSite.size()), length) << snp;
    }
  }
}

// Builds a result with only the fields that the pairing and the sort compare: name, version,
// strand, position and score.
dCAPS_result site(std::string name, bool wildType, bool forward, std::int64_t position,
                  std::int64_t score = 0) {
  dCAPS_result result;
  result.EnzName = std::move(name);
  result.WTversion = wildType;
  result.ForwardStrand = forward;
  result.position = position;
  result.Score = score;
  result.SubstNumber = score == 0 ? 0 : 1;
  return result;
}

TEST(dCAPSSearch, ASiteOfBothVersionsIsRemovedWithItsFirstPartnerWhateverTheScores) {
  // Trace: WT AluI fwd 10 pairs with the first mutant at 10, the lower-case alui with score 4, not
  // the better-scored AluI after it. Both are removed, and entries 1, 3, 4 and 5 remain in their
  // order.
  std::vector<dCAPS_result> results = {
      site("AluI", true, true, 10, 0),  site("AluI", true, true, 11, 2),
      site("alui", false, true, 10, 4),  // names compare ignoring case
      site("AluI", false, true, 10, 0), site("AluI", false, false, 11, 1),
      site("MnlI", false, true, 11, 0),
  };
  removeNonDiscriminatingSites(results);
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].position, 11);  // AluI WT fwd 11: no mutant partner on its strand
  EXPECT_EQ(results[1].Score, 0);      // the second mutant AluI fwd 10 had no partner left
  EXPECT_FALSE(results[1].WTversion);
  EXPECT_FALSE(results[2].ForwardStrand);
  EXPECT_EQ(results[3].EnzName, "MnlI");
}

// The pairing as first written: each site, in order, scans the later ones for its partner.
void removeNonDiscriminatingSitesByScanning(std::vector<dCAPS_result>& results) {
  // Sites are marked instead of erased, so indexes stay put during the scan. A site already paired
  // is skipped both as seeker and as partner.
  std::vector<bool> removed(results.size(), false);
  for (std::size_t j = 0; j < results.size(); ++j) {
    if (removed[j]) continue;
    for (std::size_t m = j + 1; m < results.size(); ++m) {
      const dCAPS_result& a = results[j];
      const dCAPS_result& b = results[m];
      // A partner needs the opposite version, the same strand and position, and a name equal
      // ignoring case.
      if (removed[m] || a.WTversion == b.WTversion || a.ForwardStrand != b.ForwardStrand ||
          a.position != b.position || !equalsIgnoringCase(a.EnzName, b.EnzName)) {
        continue;
      }
      // Only the first partner found is taken, and the scan then moves on to the next seeker.
      removed[j] = removed[m] = true;
      break;
    }
  }
  // Survivors are copied in their input order, which the comparison with
  // removeNonDiscriminatingSites depends on.
  std::vector<dCAPS_result> kept;
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (!removed[i]) kept.push_back(results[i]);
  }
  results = std::move(kept);
}

// Over 300 random rounds of 0 to 119 sites on 1 to 8 places, the function must leave exactly what
// the scan leaves, in the same order. Storing the index in TargetSite makes look-alike sites
// compare as different.
TEST(dCAPSSearch, PairingByPlaceRemovesWhatScanningForPartnersRemoves) {
  // Few names, places and strands, so that many sites share a place in every mix of versions.
  const std::vector<std::string> names = {"AluI", "alui", "ALUI", "MnlI", "mnli", "Hpy188I"};
  std::mt19937 random(2024);
  for (int round = 0; round < 300; ++round) {
    const int count = static_cast<int>(random() % 120);
    const unsigned places = 1 + random() % 8;
    std::vector<dCAPS_result> results;
    for (int i = 0; i < count; ++i) {
      results.push_back(site(names[random() % names.size()], random() % 2 == 0, random() % 3 != 0,
                             1 + static_cast<std::int64_t>(random() % places), i % 6));
      results.back().TargetSite = std::to_string(i);  // tells equal sites apart
    }
    std::vector<dCAPS_result> expected = results;
    removeNonDiscriminatingSitesByScanning(expected);
    removeNonDiscriminatingSites(results);
    ASSERT_EQ(results, expected) << "round " << round;
  }
}

// sortdCAPSResults sorts by ascending score and keeps input order among equal scores. The zeros
// give B then E, the 1 gives D, and the 3s give A then C.
TEST(dCAPSSearch, SortingByScoreKeepsTheOrderOfEqualScores) {
  std::vector<dCAPS_result> results = {site("A", true, true, 1, 3), site("B", true, true, 2, 0),
                                       site("C", true, true, 3, 3), site("D", true, true, 4, 1),
                                       site("E", true, true, 5, 0)};
  sortdCAPSResults(results);
  std::string order;
  for (const dCAPS_result& result : results) order += result.EnzName;
  EXPECT_EQ(order, "BEDAC");
  // dCAPSResultSort is a three-way compare on score: -1 for lower, 0 for equal and 1 for higher.
  EXPECT_EQ(dCAPSResultSort(results[0], results[4]), -1);
  EXPECT_EQ(dCAPSResultSort(results[4], results[3]), 0);
  EXPECT_EQ(dCAPSResultSort(results[2], results[0]), 1);
}

// An enzyme with UseIt false is skipped. A cancel requested before the call empties
// enumeratedCAPSSites even with the enzyme back in use.
TEST(dCAPSSearch, EnzymesNotInUseAreLeftOutAndCancellingStopsTheSearch) {
  const std::string text = targetWith(300, 100, "GaATTC");
  std::vector<RestrictionEnzyme> enzymes = {enzyme("EcoRI", "G^AATTC")};
  enzymes[0].UseIt = false;
  EXPECT_TRUE(finddCAPSSites(text, {101, 'a'}, 'g', enzymes, smart()).empty());
  enzymes[0].UseIt = true;
  TaskProgress progress;
  progress.requestCancel();
  EXPECT_TRUE(enumeratedCAPSSites(text, {101, 'a'}, 'g', enzymes, smart(), &progress).empty());
}

}  // namespace
}  // namespace quillon
