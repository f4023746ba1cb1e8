#include "engine/hybridisation/match_quality.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/hybridisation/match_preset.h"
#include "engine/hybridisation/scoring_tables.h"

namespace quillon {
namespace {

const std::string kBar = "\u01C0";  // the pair symbol, a letter that looks like a bar

std::string repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

const ScoringTables& smart() {
  static const ScoringTables& tables = standardScoringTables();
  return tables;
}

struct ScoreCase {
  const char* name;
  std::string primer;
  std::string site;
  std::int64_t priming;
  std::int64_t expected;
};

TEST(MatchQuality, ScoresMismatchesByClassPositionAndNeighbourhood) {
  const std::string a16 = repeat("A", 16);
  const std::vector<ScoreCase> cases = {
      {"perfect", "ACGTACGTACGTACGTACGT", "ACGTACGTACGTACGTACGT", -1, 100},
      {"class 1 at the 3' end (g on a)", a16 + "AAAG", a16 + "AAAA", -1, 90},
      {"class 5 at the 3' end (a on c)", a16 + "AAAA", a16 + "AAAC", -1, 50},
      {"class 5 at F = 7", a16 + "AAAA", repeat("A", 13) + "T" + "AAAAAA", -1, 75},
      // 0.3 is stored as 0.30000001: S = 1.50000006 and the score truncates to 84.
      {"class 5 at F = 12, weight 0.3 in 32 bits", repeat("A", 24),
       repeat("A", 12) + "T" + repeat("A", 11), 16, 84},
      // S = 0.8*2 + (0.8*1 + 5*0.8) = 6.40000004 with two mismatches: 25.
      {"close mismatches at F = 3 and F = 4", a16 + "TCAA", a16 + "CAAA", -1, 25},
      {"two adjacent class-5 mismatches at the 3' end", a16 + "AAAA", a16 + "AACC", -1, 0},
      {"mismatch outside the window", "CAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAAAA", -1, 100},
      {"degenerate R on A", "ACGTACGTACGTACGTACGR", "ACGTACGTACGTACGTACGA", -1, 100},
      {"degenerate R on G", "ACGTACGTACGTACGTACGR", "ACGTACGTACGTACGTACGG", -1, 100},
      {"letter case", "acgtacgtacgtACGTACGT", "ACGTACGTACGTacgtacgt", -1, 100},
      {"inosine pairs with every base", "ACGTACGTACGTIIII", "ACGTACGTACGTACGT", -1, 100},
      {"inosine in lower case", "ACGTACGTACGTACGi", "ACGTACGTACGTACGT", -1, 100},
      // A gap of unknown bases faces the primer's 3' region: the nearest N is 4 bases from
      // the 3' end, 100 - 10 * (1.6^12 - 1).
      {"unknown target bases in the window", "ACGTACGTACGTACGTACGT", "ACGTACGTACGTNNNNACGT", -1,
       -2704},
      {"ambiguity code in the target", "ACGTACGTACGTACGTACGT", "ACGTACGTACGTACGTACGR", -1, -18336},
      // 100 - 10 * (1.6^4 - 1)
      {"primer and site shorter than the window", "ACGTACGTACGT", "ACGTACGTACGT", 16, 44},
      // The 5'-most window position faces a space: 10 * (1.6^1 - 1) = 6.
      {"position before the target", "ACGTACGTACGTACGT", " CGTACGTACGTACGT", 16, 94},
  };
  for (const ScoreCase& c : cases) {
    EXPECT_EQ(matchQuality_v5(c.primer, c.site, c.priming, smart()).ANS, c.expected) << c.name;
  }
}

TEST(MatchQuality, AlignmentLineMarksTheWindowAndThe5PrimePart) {
  const ScoreClass perfect =
      matchQuality_v5("ACGTACGTACGTACGTACGT", "ACGTACGTACGTACGTACGT", -1, smart());
  EXPECT_EQ(perfect.identitySequence, "////" + repeat(kBar, 16));

  const ScoreClass mixed =
      matchQuality_v5("CAAAAAAAAAAAAAAAAAAG", "AAAAAAAAAAAAAAAAAAAA", -1, smart());
  EXPECT_EQ(mixed.ANS, 90);
  EXPECT_EQ(mixed.identitySequence, " ///" + repeat(kBar, 15) + ":");

  // A rejected site keeps no line.
  EXPECT_EQ(
      matchQuality_v5("AAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAAAAAAAACC", -1, smart()).identitySequence,
      "");
}

TEST(MatchQuality, ThreePrimeEndFacingNothingCannotPrime) {
  // The site stops two letters before the primer's 3' end (the target or the partner
  // ends there): those letters face nothing and the site is worthless, instead of being
  // scored as if the primer ended where the site does.
  const std::string primer = "ACGTACGTACGTACGTACGT";
  const ScoreClass cut = matchQuality_v5(primer, primer.substr(0, 18), -1, smart());
  EXPECT_LT(cut.ANS, 0);
  EXPECT_EQ(cut.identitySequence, "////" + repeat(kBar, 14) + "  ");
  // Spaces standing for the missing positions give the same score.
  EXPECT_EQ(matchQuality_v5(primer, primer.substr(0, 18) + "  ", -1, smart()).ANS, cut.ANS);
}

TEST(MatchQuality, PrimingLengthMinusOneIsThePresets) {
  const auto presets = standardMatchPresets();
  const ScoringTables classic(presets[1]);  // priming length 18
  // A class-5 mismatch at F = 17: outside Smart's 16-base window, inside Classic's.
  const std::string primer = repeat("A", 20);
  const std::string site = "AAAT" + repeat("A", 16);
  EXPECT_EQ(matchQuality_v5(primer, site, -1, smart()).ANS, 100);
  EXPECT_EQ(matchQuality_v5(primer, site, -1, classic).ANS, 84);
  EXPECT_EQ(matchQuality_v5(primer, site, 18, smart()).ANS, 100);  // Smart weighs F = 17 at 0
}

// The cut-off's verdict on a site given as a string: the letter facing primer position i is
// site[i - 1], nothing past the site's end.
bool cutOffPasses(const std::string& primer, const std::string& site, std::int64_t priming,
                  const ScoringTables& tables, std::int64_t cutOff) {
  const SiteCutOff check(primer, priming, tables, cutOff);
  const auto length = std::ssize(primer);
  return check.reaches([&](std::int64_t f) {
    const std::int64_t i = length - f;  // 0-based
    return i < std::ssize(site) ? SiteCutOff::codeOf(site[static_cast<std::size_t>(i)])
                                : SiteCutOff::kNoBase;
  });
}

// Sites right at the cut-off: those scoring it pass, those one below do not; a cut-off of 0 or
// less lets every site through, since a site whose scoring stops early scores 0.
TEST(SiteCutOff, PassesExactlyTheSitesScoringAtLeastTheCutOff) {
  const std::string a16 = repeat("A", 16);
  struct Case {
    const char* name;
    std::string primer;
    std::string site;
    std::int64_t priming;
    std::int64_t cutOff;
    bool passes;
  };
  const std::vector<Case> cases = {
      {"score 75 against 75", a16 + "AAAA", repeat("A", 13) + "T" + "AAAAAA", -1, 75, true},
      {"score 75 against 76", a16 + "AAAA", repeat("A", 13) + "T" + "AAAAAA", -1, 76, false},
      {"score 84 in 32-bit weights against 84", repeat("A", 24),
       repeat("A", 12) + "T" + repeat("A", 11), 16, 84, true},
      {"score 84 in 32-bit weights against 85", repeat("A", 24),
       repeat("A", 12) + "T" + repeat("A", 11), 16, 85, false},
      {"close mismatches, 25 against 25", a16 + "TCAA", a16 + "CAAA", -1, 25, true},
      {"close mismatches, 25 against 26", a16 + "TCAA", a16 + "CAAA", -1, 26, false},
      {"unknown bases in the window", "ACGTACGTACGTACGTACGT", "ACGTACGTACGTNNNNACGT", -1, 1, false},
      {"short primer, 44 against 44", "ACGTACGTACGT", "ACGTACGTACGT", 16, 44, true},
      {"short primer, 44 against 45", "ACGTACGTACGT", "ACGTACGTACGT", 16, 45, false},
      {"site cut before the 3' end", "ACGTACGTACGTACGTACGT", "ACGTACGTACGTACGTAC", -1, 1, false},
      {"rejected early, cut-off 0", a16 + "AAAA", a16 + "AACC", -1, 0, true},
      {"rejected early, cut-off 1", a16 + "AAAA", a16 + "AACC", -1, 1, false},
      {"degenerate primer letter", "ACGTACGTACGTACGTACGR", "ACGTACGTACGTACGTACGG", -1, 100, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cutOffPasses(c.primer, c.site, c.priming, smart(), c.cutOff), c.passes) << c.name;
  }
}

// On many random primers and sites near them, for every preset, window and cut-off, the
// cut-off agrees with the full score: a site it turns down would be a lost match.
TEST(SiteCutOff, AgreesWithTheFullScoreOnRandomSites) {
  std::mt19937 random(1107);
  const auto below = [&](int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
  };
  const auto presets = standardMatchPresets();
  std::int64_t passing = 0;
  std::int64_t failing = 0;
  for (int round = 0; round < 20000; ++round) {
    const ScoringTables tables(presets[static_cast<std::size_t>(below(3))]);
    const int length = 1 + below(30);
    std::string primer;
    for (int i = 0; i < length; ++i) primer += "ACGTACGTACGTacgtRYNIX"[below(21)];
    // Mostly the primer's own bases, a few changed: sites on both sides of any cut-off.
    std::string site;
    for (const char letter : primer) {
      site += below(100) < 85 ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))
                              : "ACGTNacgt R"[below(11)];
    }
    if (below(10) == 0) site.resize(static_cast<std::size_t>(below(length + 1)));
    const std::int64_t priming = below(4) == 0 ? 1 + below(35) : -1;
    const std::int64_t cutOff = below(130) - 20;
    const std::int64_t score = matchQuality_v5(primer, site, priming, tables).ANS;
    const bool passes = cutOffPasses(primer, site, priming, tables, cutOff);
    if (cutOff > 0) {
      ASSERT_EQ(passes, score >= cutOff) << primer << " on " << site << ", cut-off " << cutOff;
    } else {
      ASSERT_TRUE(passes);
    }
    (score >= cutOff ? passing : failing) += 1;
  }
  EXPECT_GT(passing, 500);
  EXPECT_GT(failing, 500);
}

// Reading a site straight from the target eight letters at a time gives the verdict of reading
// it letter by letter, on both strands: degenerate and lower-case primers, sites with N, lower
// case, ambiguity codes and bytes that are no letter, windows of every length, the bytes past
// the window being anything.
TEST(SiteCutOff, EightLettersAtATimeAgreeWithOneByOne) {
  std::mt19937 random(2611);
  const auto below = [&](int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
  };
  const auto presets = standardMatchPresets();
  std::int64_t passing = 0;
  std::int64_t failing = 0;
  for (int round = 0; round < 20000; ++round) {
    const ScoringTables tables(presets[static_cast<std::size_t>(below(3))]);
    const int length = 1 + below(40);
    std::string primer;
    for (int i = 0; i < length; ++i) primer += "ACGTACGTACGTacgtRYNIX"[below(21)];
    const std::int64_t priming = below(4) == 0 ? 1 + below(length) : -1;
    const std::int64_t cutOff = below(4) == 0 ? below(100) - 20 : 30 + below(40);
    const SiteCutOff cutOffTest(primer, priming, tables, cutOff);
    const auto anyByte = [&] { return static_cast<char>(below(256)); };
    // Sites from near misses to random sequence, where most candidates are turned down.
    const int kept = 40 + below(60);
    const auto siteLetter = [&](char partner) {
      return below(100) < kept ? partner : "ACGTNacgtnRy\0#"[below(15)];
    };
    // Forward: the site reads as the primer, padded before it (the bytes read past the window).
    std::string forward(64, ' ');
    for (char& letter : forward) letter = anyByte();
    for (const char letter : primer) {
      forward += siteLetter(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    }
    const char* end = forward.data() + forward.size();
    const bool oneByOne =
        cutOffTest.reaches([end](std::int64_t f) { return SiteCutOff::codeOf(end[-f]); });
    ASSERT_EQ(cutOffTest.reachesForward(end), oneByOne) << primer << " forward, round " << round;
    // Backward: the partner strand from the 3' end on, padded after it.
    std::string backward;
    for (auto letter = primer.rbegin(); letter != primer.rend(); ++letter) {
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(*letter)));
      const auto at = std::string_view("ACGT").find(upper);
      backward += siteLetter(at == std::string_view::npos ? upper : "TGCA"[at]);
    }
    for (int i = 0; i < 64; ++i) backward += anyByte();
    const char* first = backward.data();
    const bool partnerByPartner = cutOffTest.reaches([first](std::int64_t f) {
      const int code = SiteCutOff::codeOf(first[f - 1]);
      return code == SiteCutOff::kNoBase ? code : 3 - code;
    });
    ASSERT_EQ(cutOffTest.reachesBackward(first), partnerByPartner)
        << primer << " backward, round " << round;
    ASSERT_LE(cutOffTest.bytesRead(), 64 + length);
    (oneByOne ? passing : failing) += 1;
  }
  EXPECT_GT(passing, 2000);
  EXPECT_GT(failing, 2000);
}

TEST(ScoringTables, WeightsFollowThePresetsPrimingLength) {
  const auto presets = standardMatchPresets();
  const ScoringTables fast(presets[2]);  // priming length 20
  EXPECT_EQ(smart().PenalityCoeff(16), 0.3f);
  EXPECT_EQ(smart().PenalityCoeff(17), 0.0f);
  EXPECT_EQ(fast.PenalityCoeff(20), 0.3f);
  EXPECT_EQ(fast.PenalityCoeff(21), 0.0f);
  EXPECT_EQ(fast.PenalityCoeff(0), 0.0f);
  EXPECT_EQ(fast.PenalityCoeff(10), 0.5f);

  MATCH_preset wide = presets[0];
  wide.PrimingLength = 40;  // past the 31-entry table the window weight continues
  const ScoringTables wideTables(wide);
  EXPECT_EQ(wideTables.PenalityCoeff(35), 0.3f);
  EXPECT_EQ(wideTables.PenalityCoeff(41), 0.0f);
  EXPECT_EQ(wideTables.DoublemismatchPenalityCoeff(35), 1.0f);
}

// Primer letters: degenerate codes take their best base, inosine pairs as N does. Target
// letters other than a plain base (an unknown N, an ambiguity code) face the primer base as
// nothing, whatever the primer letter.
TEST(ScoringTables, DegenerateLettersTakeTheirBestBase) {
  struct Pair {
    char primer;
    char site;
    int expected;
  };
  for (const Pair& p :
       {Pair{'A', 'C', 5}, Pair{'g', 'c', 3}, Pair{'T', 'g', 2}, Pair{'N', 'A', 0},
        Pair{'Y', 'A', 2}, Pair{'K', 'C', 1}, Pair{'b', 'a', 1}, Pair{'I', 'A', 0},
        Pair{'I', 'c', 0}, Pair{'I', 'G', 0}, Pair{'I', 'T', 0},
        Pair{'A', 'N', ScoringTables::kUnpaired}, Pair{'N', 'n', ScoringTables::kUnpaired},
        Pair{'G', 'R', ScoringTables::kUnpaired}, Pair{'R', 'R', ScoringTables::kUnpaired},
        Pair{'I', 'N', ScoringTables::kUnpaired}, Pair{'A', ' ', ScoringTables::kUnpaired}}) {
    EXPECT_EQ(smart().StadhoudersMatchPairs(p.primer, p.site), p.expected)
        << p.primer << " on " << p.site;
  }
}

TEST(MatchQuality, ConcurrentScoringAgreesWithSerial) {
  const std::string primer = "ACGTTGCAAGGCTTAACGTA";
  std::vector<std::string> sites;
  for (int i = 0; i < 20; ++i) {
    std::string site = primer;
    site[static_cast<std::size_t>(i)] = site[static_cast<std::size_t>(i)] == 'A' ? 'C' : 'A';
    sites.push_back(site);
  }
  std::vector<std::int64_t> serial;
  for (const auto& site : sites) serial.push_back(matchQuality_v5(primer, site, -1, smart()).ANS);
  std::vector<std::vector<std::int64_t>> parallel(4);
  std::vector<std::thread> workers;
  for (auto& out : parallel) {
    workers.emplace_back([&] {
      for (int round = 0; round < 200; ++round) {
        out.clear();
        for (const auto& site : sites)
          out.push_back(matchQuality_v5(primer, site, -1, smart()).ANS);
      }
    });
  }
  for (auto& worker : workers) worker.join();
  for (const auto& out : parallel) EXPECT_EQ(out, serial);
}

}  // namespace
}  // namespace quillon
