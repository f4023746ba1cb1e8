/*
 * Tests runDesignSearch, which rates forward and reverse primer candidates in their zones and
 * keeps the best-scoring pairs. Its results are compared with referenceSearch, a plain double loop
 * built from the same rateCandidate, complement and PrimerPairAmpliconCorrectionScore calls. Each
 * run goes through search, which completes the zones for the target's length, uses a chosen thread
 * count and may pass a PairJudge. The other tests pin the pair rules (Tm difference below dTM, no
 * overlapping primers, length limits, 3' end distance), the row and summary formats, candidate
 * bounds, lower-case options, phase callbacks and cancellation.
 */
#include "engine/design/design_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/analysis/amplicon_penalty.h"
#include "engine/design/candidate_tests.h"
#include "engine/sequence/plain_bases.h"
#include "engine/sequence/sequence_ops.h"
#include "tests/engine/design/design_test_target.h"

namespace quillon {
namespace {

using testing::DesignTestTarget;

// Only the parameters are set in the plan, after completeZonesAndLengths fills the empty zones and
// lengths for this target length.
DesignSearchPlan planFor(const DesignParameters& parameters, std::int64_t targetLength) {
  DesignSearchPlan plan;
  plan.parameters = completeZonesAndLengths(parameters, targetLength);
  return plan;
}

// A run that gives no value fails the test here, and the caller continues with an empty result.
DesignSearchResult search(const DesignParameters& parameters, const DesignTestTarget& target,
                          unsigned threads = 1, PairJudge judge = {}) {
  // A fresh progress that is never cancelled.
  TaskProgress progress;
  DesignRunOptions options;
  options.threads = threads;
  options.judge = std::move(judge);
  auto result =
      runDesignSearch(planFor(parameters, target.length()), target.context(), progress, options);
  EXPECT_TRUE(result.has_value());
  return result.value_or(DesignSearchResult{});
}

// The search as a plain double loop over every candidate and every pair, every pair scored
// and inserted one by one: the slow, obviously right version the search must agree with.
struct ReferenceResult {
  std::vector<PrimerClass> forwards;
  std::vector<PrimerClass> reverses;
  std::vector<std::string> rows;
};

// Forward candidates start at xFmin to xFmax and are copied as read. Reverse candidates end at
// xBmin to xBmax and are the complement of the stretch ending there. Both use every length from
// Lmin to Lmax.
ReferenceResult referenceSearch(const DesignParameters& given, const DesignTestTarget& target) {
  const DesignParameters p = completeZonesAndLengths(given, target.length());
  const std::string& text = target.text();
  const std::int64_t n = target.length();
  ReferenceResult r;
  for (std::int64_t i = p.xFmin; i <= p.xFmax; ++i) {
    for (std::int64_t length = p.Lmin; length <= p.Lmax; ++length) {
      // i is 1-based, so the last base is i + length - 1. On 1000 bases, i = 990 with length 20
      // would end at 1009 and is skipped.
      if (i < 1 || length < 1 || i + length - 1 > n) continue;
      const std::string seq =
          text.substr(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(length));
      if (auto c = rateCandidate(seq, i, p, target.settings(), target.tables())) {
        r.forwards.push_back(*c);
      }
    }
  }
  // With no forward candidate no reverse candidate is rated, which matches the empty PrimerB
  // expected from runDesignSearch in that case.
  if (r.forwards.empty()) return r;
  for (std::int64_t i = p.xBmin; i <= p.xBmax; ++i) {
    for (std::int64_t length = p.Lmin; length <= p.Lmax; ++length) {
      // A reverse primer's pos is its rightmost target base, so its stretch starts length - 1
      // bases to the left: pos 300 with length 20 starts at 281.
      const std::int64_t first = i - length + 1;
      if (first < 1 || i > n || length < 1) continue;
      const std::string seq = complement(
          text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(length)));
      if (auto c = rateCandidate(seq, i, p, target.settings(), target.tables())) {
        r.reverses.push_back(*c);
      }
    }
  }
  std::vector<DesignedPair> table;
  for (const PrimerClass& f : r.forwards) {
    for (const PrimerClass& b : r.reverses) {
      // Amplicon length counts both end bases: a forward primer at 100 and a reverse ending at 299
      // give 200.
      const std::int64_t length = b.pos - f.pos + 1;
      // The Tm difference must be strictly below dTM, so a difference equal to dTM is rejected.
      if (length < p.LAmpMin || length > p.LAmpMax || std::abs(f.TM - b.TM) >= p.dTM) continue;
      // An amplicon shorter than the two primers together means the primers overlap.
      if (length < std::ssize(f.seq) + std::ssize(b.seq)) continue;
      const std::int64_t penalty = PrimerPairAmpliconCorrectionScore(
                                       f, b, target.profile(), target.settings(), target.tables())
                                       .score;
      // The score is the mean of the two qualities after the penalty, truncated by integer
      // division: (95 + 93 - 10) / 2 = 89.
      const DesignedPair pair{f, b, length, (f.Quality + b.Quality - penalty) / 2};
      // The slot is the first kept pair scoring no more than this one, so a new pair goes ahead of
      // its equals.
      auto slot = std::find_if(table.begin(), table.end(),
                               [&](const DesignedPair& kept) { return kept.score <= pair.score; });
      // With a full table, a pair that would go last is dropped. Otherwise it is inserted and the
      // last pair is pushed out.
      if (slot == table.end() && std::ssize(table) >= p.Npairs) continue;
      table.insert(slot, pair);
      if (std::ssize(table) > p.Npairs) table.pop_back();
    }
  }
  for (const DesignedPair& pair : table) r.rows.push_back(resultRow(pair));
  return r;
}

// Renders each candidate as seq@pos/TM/Quality so that whole lists, order included, compare in one
// readable assertion.
std::vector<std::string> seqs(const std::vector<PrimerClass>& candidates) {
  std::vector<std::string> out;
  for (const PrimerClass& c : candidates) {
    out.push_back(c.seq + "@" + std::to_string(c.pos) + "/" + std::to_string(c.TM) + "/" +
                  std::to_string(c.Quality));
  }
  return out;
}

struct ReferenceCase {
  const char* name;
  std::int64_t Npairs;
  std::int64_t dTM;
  std::int64_t Qmin;
  std::int64_t LAmpMin;
  std::int64_t LAmpMax;
};

TEST(DesignSearch, AgreesWithThePlainDoubleLoopOnARealTargetWithAnyNumberOfThreads) {
  // In each case the reference must find pairs. One, two and three threads must give the same
  // candidates in the same order and the same rows.
  const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 500));
  const ReferenceCase cases[] = {
      {"few pairs", 5, 3, 90, 150, 400},
      {"one pair", 1, 3, 90, 100, 500},
      {"many pairs, wide Tm", 400, 6, 90, 250, 400},
  };
  for (const ReferenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    DesignParameters p;
    p.Npairs = c.Npairs;
    p.dTM = c.dTM;
    p.Qmin = c.Qmin;
    p.LAmpMin = c.LAmpMin;
    p.LAmpMax = c.LAmpMax;
    const ReferenceResult expected = referenceSearch(p, target);
    ASSERT_FALSE(expected.rows.empty());
    for (unsigned threads : {1u, 2u, 3u}) {
      const DesignSearchResult result = search(p, target, threads);
      EXPECT_EQ(seqs(result.PrimerF), seqs(expected.forwards)) << threads << " threads";
      EXPECT_EQ(seqs(result.PrimerB), seqs(expected.reverses)) << threads << " threads";
      EXPECT_EQ(result.FoundPrimers, expected.rows) << threads << " threads";
    }
  }
}

// With a distance between 3' ends, the rows are those a greedy walk down the whole ranking of
// the plain double loop keeps: each pair whose forward and reverse 3' ends both lie at least
// that far from those of every pair kept before it. Few pairs wanted and many pairs close
// together make the search rank deeper than its first try.
TEST(DesignSearch, DistinctAndJudgedPairsAreTheGreedyChoiceDownTheWholeRanking) {
  const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 350));
  DesignParameters every;
  // A million pairs keeps every pair, so the reference yields the whole ranking. More than 200
  // rows lets the distance and judge filters reach deep into it.
  every.Npairs = 1'000'000;
  every.dTM = 4;
  every.Qmin = 90;
  every.LAmpMin = 150;
  every.LAmpMax = 250;
  const ReferenceResult ranking = referenceSearch(every, target);
  ASSERT_GT(ranking.rows.size(), 200u);
  // Splits a row at its tabs: forward sequence and position are cells 0 and 1, reverse sequence
  // and position are cells 4 and 5. The forward 3' end is pos + length - 1 (pos 10, length 20
  // gives 29). The reverse 3' end is pos - length + 1.
  const auto threePrimeEnds = [](const std::string& row) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream fields(row);
    while (std::getline(fields, cell, '\t')) cells.push_back(cell);
    const auto forwardEnd = std::stoll(cells[1]) + std::ssize(cells[0]) - 1;
    const auto reverseEnd = std::stoll(cells[5]) - std::ssize(cells[4]) + 1;
    return std::pair{forwardEnd, reverseEnd};
  };
  // A judge that accepts the pairs whose forward primer starts at an even position, and
  // remembers what it was asked.
  const auto evenForward = [](const std::string& row) {
    // The forward position is read by stoll from just after the first tab, stopping at the next
    // tab.
    return std::stoll(row.substr(row.find('\t') + 1)) % 2 == 0;
  };
  for (const bool judged : {false, true}) {
    for (const std::int64_t distance : {0, 1, 5, 30}) {
      for (const std::int64_t wanted : {3, 12}) {
        // A distance of 0 never counts as close, so without a judge nothing is filtered and that
        // case is skipped.
        if (!judged && distance == 0) continue;
        std::vector<std::string> expected;
        std::vector<std::pair<std::int64_t, std::int64_t>> kept;
        for (const std::string& row : ranking.rows) {
          // The greedy walk stops at the wanted count, skips rows the judge refuses, and skips
          // rows with either 3' end closer than distance to a pair already kept.
          if (std::ssize(expected) >= wanted) break;
          if (judged && !evenForward(row)) continue;
          const std::pair<std::int64_t, std::int64_t> ends = threePrimeEnds(row);
          const std::int64_t forwardEnd = ends.first;
          const std::int64_t reverseEnd = ends.second;
          const bool close = std::ranges::any_of(kept, [&](const auto& better) {
            return std::abs(forwardEnd - better.first) < distance ||
                   std::abs(reverseEnd - better.second) < distance;
          });
          if (close) continue;
          kept.emplace_back(forwardEnd, reverseEnd);
          expected.push_back(row);
        }
        std::set<std::string> asked;
        PairJudge judge;
        if (judged) {
          // The judge receives pairs in batches and returns one verdict per pair. Seeing a pair
          // twice fails the test, so the search must ask about each pair once.
          judge = [&](const std::vector<DesignedPair>& pairs) {
            std::vector<bool> verdicts;
            for (const DesignedPair& pair : pairs) {
              EXPECT_TRUE(asked.insert(resultRow(pair)).second) << "asked twice";
              verdicts.push_back(pair.forward.pos % 2 == 0);
            }
            return std::optional(verdicts);
          };
        }
        DesignParameters p = every;
        p.Npairs = wanted;
        p.minThreePrimeDistance = distance;
        // Two threads, so the judged and distance-filtered choice must also hold when the work is
        // split.
        EXPECT_EQ(search(p, target, 2, judge).FoundPrimers, expected)
            << "distance " << distance << ", " << wanted << " pairs, judged " << judged;
      }
    }
  }
}

TEST(DesignSearch, RowsHoldTenTabSeparatedFieldsAndTheSummaryCountsEachStep) {
  const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 800));
  DesignParameters p;
  p.Npairs = 3;
  p.LAmpMin = 200;
  p.LAmpMax = 400;
  const DesignSearchResult result = search(p, target);
  // Three pairs must be found in 800 bases. The best row is rebuilt field by field, the scores
  // must not rise, and the summary counts each step.
  ASSERT_EQ(result.pairs.size(), 3u);
  const DesignedPair& best = result.pairs.front();
  // Ten fields: forward sequence, position, TM and quality, reverse sequence, position, TM and
  // quality, amplicon length, then score.
  EXPECT_EQ(result.FoundPrimers.front(),
            best.forward.seq + "\t" + std::to_string(best.forward.pos) + "\t" +
                std::to_string(best.forward.TM) + "\t" + std::to_string(best.forward.Quality) +
                "\t" + best.reverse.seq + "\t" + std::to_string(best.reverse.pos) + "\t" +
                std::to_string(best.reverse.TM) + "\t" + std::to_string(best.reverse.Quality) +
                "\t" + std::to_string(best.reverse.pos - best.forward.pos + 1) + "\t" +
                std::to_string(best.score));
  EXPECT_GE(result.pairs[0].score, result.pairs[1].score);
  EXPECT_GE(result.pairs[1].score, result.pairs[2].score);
  // The summary's spacing is compared exactly: one space after the count for forward, two before
  // Reverse and before primer pairs.
  EXPECT_EQ(result.SearchPrimersInfosContent, "Found " + std::to_string(result.PrimerF.size()) +
                                                  " Forward primer\n" + "Found " +
                                                  std::to_string(result.PrimerB.size()) +
                                                  "  Reverse primer\n" + "Found 3  primer pairs\n");
}

TEST(DesignSearch, PairsWhoseTmDifferByExactlyDTMAreRejected) {
  const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 600));
  DesignParameters p;
  p.Qmin = 90;
  p.xFmin = 1;
  p.xFmax = 60;
  p.xBmin = 300;
  p.xBmax = 360;
  p.LAmpMin = 100;
  p.LAmpMax = 600;
  p.Npairs = 100000;
  // A dTM of 50 keeps every pair, which finding fewer than Npairs confirms.
  p.dTM = 50;
  const DesignSearchResult all = search(p, target);
  ASSERT_LT(std::ssize(all.pairs), p.Npairs);  // every pair kept
  // With dTM 2, only pairs whose Tm differ by 0 or 1 may remain, so pairs differing by exactly 2
  // must be gone.
  p.dTM = 2;
  const DesignSearchResult close = search(p, target);
  std::size_t differByOne = 0;
  std::size_t differByTwo = 0;
  for (const DesignedPair& pair : all.pairs) {
    const std::int64_t difference = std::abs(pair.forward.TM - pair.reverse.TM);
    differByOne += difference == 1 ? 1 : 0;
    differByTwo += difference == 2 ? 1 : 0;
  }
  // Both differences must occur in this target, or the count would prove nothing.
  ASSERT_GT(differByTwo, 0u);
  ASSERT_GT(differByOne, 0u);
  std::size_t closePairs = 0;
  for (const DesignedPair& pair : close.pairs) {
    EXPECT_LT(std::abs(pair.forward.TM - pair.reverse.TM), 2);
    closePairs += 1;
  }
  std::size_t sameTm = 0;
  for (const DesignedPair& pair : all.pairs) sameTm += pair.forward.TM == pair.reverse.TM ? 1 : 0;
  // The search with dTM 2 keeps exactly the pairs of the full search that differ by 0 or 1.
  EXPECT_EQ(closePairs, sameTm + differByOne);
}

// Every amplicon length from LAmpMin on counts, even when several reverse candidates share
// the position that gives exactly LAmpMin.
TEST(DesignSearch, PairsOfExactlyTheShortestAmpliconAreAllTried) {
  const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 1200));
  DesignParameters p;
  p.Qmin = 70;
  p.Npairs = 100000;
  p.dTM = 50;
  // With LAmpMin and LAmpMax both 300, every forward and reverse candidate exactly 300 bases apart
  // must appear as a pair.
  p.LAmpMin = 300;
  p.LAmpMax = 300;
  const DesignSearchResult result = search(p, target);
  std::size_t expected = 0;
  for (const PrimerClass& f : result.PrimerF) {
    // A pair of 300 bases ends exactly 299 bases after the forward start.
    for (const PrimerClass& b : result.PrimerB) expected += b.pos - f.pos + 1 == 300 ? 1 : 0;
  }
  ASSERT_GT(expected, result.PrimerF.size());  // several reverse primers per position
  EXPECT_EQ(result.pairs.size(), expected);
}

// An amplicon shorter than its two primers together means primers that overlap: they are
// complementary over the overlap and anneal to each other. With the shortest amplicon the
// window allows (20) such pairs would fill the table.
TEST(DesignSearch, PrimersThatOverlapNeverPair) {
  const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 250));
  DesignParameters p;
  p.Qmin = 85;
  p.dTM = 50;
  p.Npairs = 100000;
  p.LAmpMin = 20;
  p.LAmpMax = 60;
  const DesignSearchResult result = search(p, target);
  std::size_t overlapping = 0;
  std::size_t apart = 0;
  for (const PrimerClass& f : result.PrimerF) {
    for (const PrimerClass& b : result.PrimerB) {
      const std::int64_t length = b.pos - f.pos + 1;
      if (length < 20 || length > 60) continue;
      // This is the same overlap rule as referenceSearch: a length below the two primer lengths
      // summed.
      const bool overlap = length < std::ssize(f.seq) + std::ssize(b.seq);
      overlapping += overlap ? 1 : 0;
      apart += overlap ? 0 : 1;
    }
  }
  ASSERT_GT(overlapping, 0u);
  ASSERT_GT(apart, 0u);
  // Only the pairs without overlap are kept; dTM 50 and the large Npairs leave every other
  // in-range pair.
  EXPECT_EQ(result.pairs.size(), apart);
  for (const DesignedPair& pair : result.pairs) {
    EXPECT_GE(pair.length, std::ssize(pair.forward.seq) + std::ssize(pair.reverse.seq));
  }
}

// Position 0 and lengths of 0 are not on the target: nothing is rated there, and the
// search of an untouched window (every field empty) still finds pairs.
TEST(DesignSearch, CandidatesNeverRunPastAnEndOfTheTarget) {
  const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 600));
  DesignParameters p;
  // A minimum length of 0 lets the search consider empty candidates, which it must skip.
  p.Lmin = 0;
  p.Lmax = 24;
  p.Npairs = 5;
  const DesignSearchPlan plan = planFor(p, target.length());
  // Completion leaves xBmin at 0 and sets xFmax to the target length, so the search must itself
  // skip positions and lengths off the target.
  ASSERT_EQ(plan.parameters.xBmin, 0);
  ASSERT_EQ(plan.parameters.xFmax, target.length());
  const DesignSearchResult result = search(p, target);
  EXPECT_FALSE(result.pairs.empty());
  for (const PrimerClass& f : result.PrimerF) {
    EXPECT_FALSE(f.seq.empty());
    EXPECT_GE(f.pos, 1);
    EXPECT_LE(f.pos + std::ssize(f.seq) - 1, target.length());
  }
  for (const PrimerClass& b : result.PrimerB) {
    EXPECT_FALSE(b.seq.empty());
    EXPECT_LE(b.pos, target.length());
    // A reverse primer's leftmost base is pos - length + 1 and must be at least 1.
    EXPECT_GE(b.pos - std::ssize(b.seq) + 1, 1);
  }
}

// The last profile entry is 11 bases before the end, and the penalty's walk stops 10 bases
// before the reverse primer: a reverse primer on the last base reaches one entry further.
TEST(DesignSearch, AReversePrimerEndingOnTheLastBaseIsScoredFromTheProfileItHas) {
  const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 700));
  DesignParameters p;
  p.Qmin = 60;
  p.dTM = 50;
  p.Npairs = 100000;
  // Both bounds of the reverse zone sit on the last base, so every reverse primer ends there.
  p.xBmin = target.length();
  p.xBmax = target.length();
  p.xFmin = 1;
  p.xFmax = 600;
  p.LAmpMin = 20;
  p.LAmpMax = 700;
  const DesignSearchResult result = search(p, target);
  ASSERT_FALSE(result.pairs.empty());
  for (const DesignedPair& pair : result.pairs) {
    ASSERT_EQ(pair.reverse.pos, target.length());
    const std::int64_t penalty =
        PrimerPairAmpliconCorrectionScore(pair.forward, pair.reverse, target.profile(),
                                          target.settings(), target.tables())
            .score;
    // The score must follow the reference formula with the penalty computed for the same pair.
    EXPECT_EQ(pair.score, (pair.forward.Quality + pair.reverse.Quality - penalty) / 2);
  }
}

// Lowers the first three letters of every 40, leaving 37 upper-case letters between the lower-case
// stretches.
std::string withLowerCaseStretches(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i % 40 < 3) text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  }
  return text;
}

TEST(DesignSearch, LowerCaseOptionsFollowTheTargetOnBothStrands) {
  const DesignTestTarget target(
      withLowerCaseStretches(DesignTestTarget::mitochondrion().substr(0, 900)));
  DesignParameters p;
  p.Qmin = 70;
  p.LAmpMin = 100;
  p.LAmpMax = 900;
  // With the end option at 1, the last letter of each forward primer must be lower case. So must
  // each reverse primer's last letter, the complement of its stretch's leftmost base.
  p.OnlyLowercaseAttheEndOption = true;
  p.LowerCaseAtEndXvalue = 1;
  const DesignSearchResult atEnd = search(p, target);
  ASSERT_FALSE(atEnd.PrimerF.empty());
  ASSERT_FALSE(atEnd.PrimerB.empty());
  for (const PrimerClass& f : atEnd.PrimerF) {
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(f.seq.back()))) << f.seq;
  }
  for (const PrimerClass& b : atEnd.PrimerB) {
    // A reverse primer's 3' letter pairs with the leftmost letter of its target stretch.
    const std::size_t left = static_cast<std::size_t>(b.pos - std::ssize(b.seq));
    EXPECT_EQ(std::string(1, b.seq.back()), complement(target.text().substr(left, 1))) << b.seq;
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(b.seq.back()))) << b.seq;
  }

  p.OnlyLowercaseAttheEndOption = false;
  // noLowerCaseOption then refuses any candidate holding a lower-case letter on either strand.
  p.noLowerCaseOption = true;
  p.Lmin = 17;
  p.Lmax = 17;  // 17-letter stretches fit between the lower-case ones
  const DesignSearchResult upperOnly = search(p, target);
  ASSERT_FALSE(upperOnly.PrimerF.empty());
  for (const PrimerClass& c : upperOnly.PrimerF) EXPECT_FALSE(SeqContainsLowerCase(c.seq));
  for (const PrimerClass& c : upperOnly.PrimerB) EXPECT_FALSE(SeqContainsLowerCase(c.seq));
}

// A target read from a file keeps its gaps: candidates are copied from the target where they
// lie, never over an unknown base or an ambiguity code, never across a gap.
TEST(DesignSearch, CandidatesAreTheTargetsOwnPlainStretches) {
  const std::string& mito = DesignTestTarget::mitochondrion();
  // The layout is 500 bases, an N gap on 501 to 800, then 400 more. RY goes on 1-based 301 and
  // 302, and five n's on 1001 to 1005.
  std::string text = mito.substr(0, 500) + std::string(300, 'N') + mito.substr(500, 400);
  text.replace(300, 2, "RY");
  text.replace(1000, 5, "nnnnn");
  const DesignTestTarget target(text);
  DesignParameters p;
  p.Qmin = 70;
  p.dTM = 50;
  p.Npairs = 100000;
  p.LAmpMin = 100;
  p.LAmpMax = 1200;
  const DesignSearchResult result = search(p, target);
  ASSERT_FALSE(result.pairs.empty());
  bool pastTheGap = false;
  for (const PrimerClass& f : result.PrimerF) {
    EXPECT_TRUE(isPlainDNA(f.seq)) << f.seq << " at " << f.pos;
    // Each forward primer must be the target's own letters at its position.
    EXPECT_EQ(f.seq, text.substr(static_cast<std::size_t>(f.pos - 1), f.seq.size()));
    // At least one forward primer past the gap shows that the search goes on beyond it.
    pastTheGap = pastTheGap || f.pos > 800;
  }
  for (const PrimerClass& b : result.PrimerB) {
    EXPECT_TRUE(isPlainDNA(b.seq)) << b.seq << " at " << b.pos;
    // b.pos minus the length is the 0-based start of the reverse stretch.
    const std::size_t first = static_cast<std::size_t>(b.pos) - b.seq.size();
    EXPECT_EQ(b.seq, complement(text.substr(first, b.seq.size())));
  }
  EXPECT_TRUE(pastTheGap);
  for (const DesignedPair& pair : result.pairs) {
    EXPECT_EQ(pair.length, pair.reverse.pos - pair.forward.pos + 1);
  }
}

// Only the forward zone given: the reverse zone is completed up to the target's last base,
// where a reverse primer may start.
TEST(DesignSearch, TheCompletedReverseZoneReachesTheLastBase) {
  const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 700));
  DesignParameters p;
  p.Qmin = 60;
  p.dTM = 50;
  p.Npairs = 100000;
  p.xFmin = 1;
  p.xFmax = 100;
  // With only the forward zone given, completion sets xBmax to the target length.
  ASSERT_EQ(planFor(p, target.length()).parameters.xBmax, target.length());
  const DesignSearchResult result = search(p, target);
  EXPECT_TRUE(std::any_of(result.PrimerB.begin(), result.PrimerB.end(),
                          [&](const PrimerClass& b) { return b.pos == target.length(); }));
  EXPECT_TRUE(std::any_of(result.pairs.begin(), result.pairs.end(), [&](const DesignedPair& pair) {
    return pair.reverse.pos == target.length();
  }));
}

TEST(DesignSearch, NoForwardCandidateSkipsTheReverseSearch) {
  // A run of 400 A's gives no forward candidate, so the reverse phase is never reported.
  const DesignTestTarget target(std::string(400, 'A'));
  std::vector<DesignPhase> phases;
  DesignRunOptions options;
  std::vector<std::string> summaries;
  // Records each reported phase with its summary: the forward phase reports an empty summary, and
  // the pair phase reports the forward count.
  options.onPhase = [&](DesignPhase phase, std::string_view summary) {
    phases.push_back(phase);
    summaries.emplace_back(summary);
  };
  TaskProgress progress;
  DesignParameters p;
  p.LAmpMin = 100;
  p.LAmpMax = 300;
  const auto result =
      runDesignSearch(planFor(p, target.length()), target.context(), progress, options);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->PrimerB.empty());
  EXPECT_EQ(phases,
            (std::vector<DesignPhase>{DesignPhase::ForwardPrimers, DesignPhase::PrimerPairs}));
  EXPECT_EQ(summaries, (std::vector<std::string>{"", "Found 0 Forward primer\n"}));
  // With the reverse search skipped, the summary has no reverse line.
  EXPECT_EQ(result->SearchPrimersInfosContent, "Found 0 Forward primer\nFound 0  primer pairs\n");
}

TEST(DesignSearch, CancellingAtAnyStepGivesNoResult) {
  const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 800));
  DesignParameters p;
  p.LAmpMin = 200;
  p.LAmpMax = 500;
  for (DesignPhase cancelAt :
       {DesignPhase::ForwardPrimers, DesignPhase::ReversePrimers, DesignPhase::PrimerPairs}) {
    TaskProgress progress;
    DesignRunOptions options;
    options.threads = 2;
    // Cancelling from inside the callback of any phase, with two threads, must make
    // runDesignSearch return no value.
    options.onPhase = [&](DesignPhase phase, std::string_view) {
      if (phase == cancelAt) progress.requestCancel();
    };
    EXPECT_FALSE(runDesignSearch(planFor(p, target.length()), target.context(), progress, options)
                     .has_value());
  }
  // designCancelledMessage takes its English text from the default localized texts.
  EXPECT_EQ(designCancelledMessage(LocalizedTexts::englishDefaults()),
            "Searching forward primers cancelled by the user");
}

}  // namespace
}  // namespace quillon
