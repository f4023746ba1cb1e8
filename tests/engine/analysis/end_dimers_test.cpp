#include "engine/analysis/end_dimers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/hybridisation/match_preset.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

const std::string kBar = "\u01C0";

std::string repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

const ScoringTables& tables() {
  static const ScoringTables& smart = standardScoringTables();
  return smart;
}

std::int64_t countOf(const std::string& text, const std::string& part) {
  std::int64_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(EndDimers, SelfPairingsScoreOnTheTenThreePrimeLetters) {
  struct Case {
    const char* primer;
    std::int64_t score;
    std::int64_t pairings;
  };
  for (const Case& c : {
           // Ten 3' letters pair; four window positions face nothing: 100 - 10 * (1.6^4 - 1).
           Case{"AAAAAAAAAAGCAATATTGC", 44, 1}, Case{"aaaaaaaaaaGCAATATTGC", 44, 1},
           // The 4-base palindrome alone leaves ten window positions facing nothing.
           Case{"AAAAAAAAAAAAGCGC", 0, 0},
           // Offsets -7, -3 and 1; those where the 3' end runs past the partner do not count.
           Case{"ACGTACGTACGTACGTACGT", 100, 3},
           // The halves pair over 16 letters, but the AAAAA 3' end runs past the partner
           // and cannot be extended: not a dimer.
           Case{"GAATTCGGCCGAATTCAAAAA", 0, 0},
           Case{"TTTTTTTTTTTTTTTTTTTT", 0, 0},  // no seed in the reverse complement
       }) {
    const EndDimerResult result =
        EndPrimerDimerMatch(c.primer, c.primer, "P", "P", QualitySettings{}, tables());
    EXPECT_EQ(result.score, c.score) << c.primer;
    EXPECT_EQ(countOf(result.report, "5'(complement)"), c.pairings) << c.primer;
    EXPECT_EQ(countOf(result.report, "End Primer Dimer : "), c.pairings > 0 ? 1 : 0) << c.primer;
    EXPECT_EQ(endPrimerDimerScore(c.primer, c.primer, QualitySettings{}, tables()), c.score);
  }
}

TEST(EndDimers, BlocksAlignEachLetterWithTheLetterItFaces) {
  const EndDimerResult hanging = EndPrimerDimerMatch("AAAAAAAAAAGCAATATTGC", "AAAAAAAAAAGCAATATTGC",
                                                     "P1", "P1", QualitySettings{}, tables());
  EXPECT_EQ(hanging.report,
            "End Primer Dimer : P1 versus P1\n"
            "5'AAAAAAAAAAGCAATATTGC 3'\n"
            "  " +
                std::string(10, ' ') + repeat(kBar, 10) +
                "\n"
                "3'" +
                std::string(10, ' ') +
                "GCAATATTGCTTTTTTTTTT 5'(complement)\n"
                "\n");

  // At offset 1 the block has no padding.
  const EndDimerResult whole = EndPrimerDimerMatch("ACGTACGTACGTACGTACGT", "ACGTACGTACGTACGTACGT",
                                                   "P2", "P2", QualitySettings{}, tables());
  EXPECT_NE(whole.report.find("\n5'ACGTACGTACGTACGTACGT 3'\n  //////" + repeat(kBar, 14) +
                              "\n3'ACGTACGTACGTACGTACGT 5'(complement)\n\n"),
            std::string::npos);

  // A shorter primer facing the partner from its second letter on is padded by one.
  const EndDimerResult inside = EndPrimerDimerMatch("ACGTTGCAAGGCTA", "CCTAGCCTTGCAACGTC", "S", "L",
                                                    QualitySettings{}, tables());
  EXPECT_NE(inside.report.find("End Primer Dimer : S versus L\n"
                               "5' ACGTTGCAAGGCTA 3'\n"
                               "   " +
                               repeat(kBar, 14) +
                               "\n"
                               "3'GACGTTGCAAGGCTAGG 5'(complement)\n\n"),
            std::string::npos)
      << inside.report;
}

TEST(EndDimers, TwoPrimersAreAnalysedInBothDirections) {
  // The 3' ends share the palindrome GCTAGC: each anneals to the other primer.
  const std::string a = "TTTTTTTTTTTTGCTAGCAA";
  const std::string b = "CCCCCCCCCCTTGCTAGCAA";
  const EndDimerResult ab = EndPrimerDimerMatch(a, b, "A", "B", QualitySettings{}, tables());
  const EndDimerResult ba = EndPrimerDimerMatch(b, a, "B", "A", QualitySettings{}, tables());
  EXPECT_EQ(ab.score, ba.score);
  EXPECT_GE(ab.score, 10);
  EXPECT_NE(ab.report.find("End Primer Dimer : A versus B\n"), std::string::npos);
  EXPECT_NE(ab.report.find("End Primer Dimer : B versus A\n"), std::string::npos);
  // The same text in another case is the same primer: one pass.
  const EndDimerResult self = EndPrimerDimerMatch("ACGTACGTACGTACGTACGT", "acgtacgtacgtacgtacgt",
                                                  "X", "x", QualitySettings{}, tables());
  EXPECT_EQ(countOf(self.report, "End Primer Dimer : "), 1);
  EXPECT_EQ(self.score, 100);
}

TEST(EndDimers, TooDegeneratePrimerEndsTheAnalysis) {
  QualitySettings settings;
  settings.DegAnalysisLimit = 16;
  const std::string plain = "ACGTACGTACGTACGTACGT";
  // The first pass already stops: nothing gathered.
  EXPECT_EQ(EndPrimerDimerMatch("NNNACGTACGTACGTACGT", plain, "N", "P", settings, tables()).score,
            0);
  // The first pass runs, the second stops: what was gathered stays.
  const EndDimerResult partial =
      EndPrimerDimerMatch(plain, "NNNACGTACGTACGTACGT", "P", "N", settings, tables());
  EXPECT_GE(partial.score, 10);
  EXPECT_EQ(countOf(partial.report, "End Primer Dimer : "), 1);
  // Degenerate seeds within the limit are expanded.
  EXPECT_EQ(EndPrimerDimerMatch("ACGTACGTACGTACGTACGN", "ACGTACGTACGTACGTACGN", "D", "D",
                                QualitySettings{}, tables())
                .score,
            100);
}

// Random primers in either case with degenerate letters, half of each pair made to anneal to
// the other's 3' end (with a few letters changed) so that many pairings reach the cut-off.
struct RandomPair {
  std::string a;
  std::string b;
};

RandomPair randomPair(std::mt19937& random) {
  // Mostly plain letters: a primer with many degenerate ones has too many variants to analyse.
  const auto pick = [&](std::string_view letters) {
    return letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)];
  };
  const auto letter = [&] {
    return random() % 16 == 0 ? pick("RYKMSWBDHVNn") : pick("ACGTACGTACGTacgt");
  };
  const auto primer = [&](int longest) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, longest)(random), ' ');
    for (char& c : text) c = letter();
    return text;
  };
  RandomPair pair{primer(30), primer(30)};
  if (random() % 2 == 0) {
    std::string facing = complement(pair.a.substr(pair.a.size() / 2));
    for (char& c : facing) {
      if (random() % 10 == 0) c = letter();
    }
    pair.b = primer(8) + facing + primer(4);
  }
  if (random() % 8 == 0) pair.b = pair.a;
  return pair;
}

TEST(EndDimers, ScoreAloneEqualsTheScoreOfTheFullAnalysis) {
  std::mt19937 random(77);
  QualitySettings narrow;
  narrow.DegAnalysisLimit = 4;  // many primers too degenerate: the analysis ends early
  std::int64_t dimers = 0;
  for (const QualitySettings& settings : {QualitySettings{}, narrow}) {
    for (int round = 0; round < 3000; ++round) {
      const RandomPair pair = randomPair(random);
      const std::int64_t full =
          EndPrimerDimerMatch(pair.a, pair.b, "A", "B", settings, tables()).score;
      ASSERT_EQ(endPrimerDimerScore(pair.a, pair.b, settings, tables()), full)
          << pair.a << " / " << pair.b << " limit " << settings.DegAnalysisLimit;
      const DimerPrimer a(pair.a, settings.DegAnalysisLimit);
      const DimerPrimer b(pair.b, settings.DegAnalysisLimit);
      ASSERT_EQ(endPrimerDimerScore(a, b, settings, tables()), full) << pair.a << " / " << pair.b;
      if (full > 0) ++dimers;
    }
  }
  EXPECT_GT(dimers, 300) << "of 6000";  // the sweep tries pairings that count, not only empty ones
}

TEST(CheckDimers, ReportsEachPairOnceAndRefusesLongLists) {
  const std::vector<NamedPrimer> two = {{"ACGTACGTACGTACGTACGT", "Pr1"},
                                        {"AAAAAAAAAAGCAATATTGC", "Pr2"}};
  const std::string report = CheckDimerMain(two, QualitySettings{}, tables());
  EXPECT_EQ(countOf(report, "End Primer Dimer : Pr1 versus Pr1\n"), 1);
  EXPECT_EQ(countOf(report, "End Primer Dimer : Pr2 versus Pr2\n"), 1);
  EXPECT_EQ(report.find("End Primer Dimer : Pr2 versus Pr2"), report.rfind("End Primer Dimer : "));

  const std::vector<NamedPrimer> many(21, NamedPrimer{"ACGT", "P"});
  try {
    CheckDimerMain(many, QualitySettings{}, tables());
    FAIL() << "21 primers were accepted";
  } catch (const UserError& error) {
    EXPECT_STREQ(error.what(), "The maximum of checked primers for this analyse is 20");
  }
  EXPECT_NO_THROW(CheckDimerMain(std::vector<NamedPrimer>(20, NamedPrimer{"ACGT", "P"}),
                                 QualitySettings{}, tables()));
}

}  // namespace
}  // namespace quillon
