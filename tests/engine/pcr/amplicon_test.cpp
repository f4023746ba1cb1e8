/*
 * Checks how primer matches from a PCR search pair into amplicons and how amplicons are scored.
 * Matches come either from a real search over a random target or from hand-built queue records.
 * CreateAmplifiedSequence pairs each forward record with each later-starting reverse record whose
 * start lies within the limit, and AmpliconLimitSize turns the limit field into that number. The
 * scoring tests compare three routes to the same score: AmpliconScore on one amplicon,
 * scoreAmplicons over a batch, and forEachScoredAmplicon streaming amplicons, with or without a
 * filter.
 */
#include "engine/pcr/amplicon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/analysis/target_profile.h"
#include "engine/pcr/pcr_search.h"
#include "engine/sequence/sequence_ops.h"
#include "pcr_test_support.h"

namespace quillon {
namespace {

using testing::primerRow;
using testing::randomBases;

// Only direction, start, sequence and Tm are set; every other field keeps its default, so the
// score fields are defaults unless a test sets them afterwards.
PrimerMatchQueueElement match(std::string_view direction, std::int64_t start,
                              std::string sequence = std::string(20, 'A'), float tm = 58.0f) {
  PrimerMatchQueueElement record;
  record.direction = direction;
  record.targetStartMatch = start;
  record.sequence = std::move(sequence);
  record.TM = tm;
  return record;
}

struct Pair {
  std::int64_t forward;
  std::int64_t reverse;
  friend bool operator==(const Pair&, const Pair&) = default;
};

// Reduces amplicons to their PrimerF and PrimerB fields, which hold 1-based positions of the
// matches in the queue (queue index 0 is reported as 1).
std::vector<Pair> pairsOf(const std::vector<AmplificationClass>& amplicons) {
  std::vector<Pair> pairs;
  for (const AmplificationClass& amplicon : amplicons)
    pairs.push_back({amplicon.PrimerF, amplicon.PrimerB});
  return pairs;
}

// One primer on the forward strand at 101, another on the reverse strand starting at 301.
struct TwoPrimerRun {
  // Fixed seeds make the target and both primers the same on every run.
  std::string target = randomBases(1000, 31);
  std::string forward = randomBases(20, 32);
  std::string reverse = randomBases(20, 33);
  PcrSearchResult result;

  TwoPrimerRun() {
    target.replace(100, 20, forward);
    // The forward primer goes in at 0-based 100, so it matches at 1-based 101; the complement of
    // the reverse primer at 0-based 300 is found on the other strand starting at 301.
    target.replace(300, 20, complement(reverse));
    IndexedTarget indexed(target);
    result =
        RunPCR_Thread(indexed, {primerRow(forward, "F1", "58"), primerRow(reverse, "R1", "61")},
                      testing::standardSettings(testing::kSmart));
  }
};

TEST(Amplicons, PairsFacingMatchesWithinTheLimitAndRebuildsForANewLimit) {
  const TwoPrimerRun run;
  const auto matches = run.result.queue.records();
  ASSERT_EQ(matches.size(), 2u);
  // A limit of "0" stands for the target's length, here 1000, so no pair is too far apart.
  const std::int64_t noLimit = AmpliconLimitSize("0", std::ssize(run.target));
  const IndexedTarget target(run.target);
  std::vector<AmplificationClass> amplicons = CreateAmplifiedSequence(matches, noLimit, target);
  ASSERT_EQ(amplicons.size(), 1u);
  const AmplificationClass& amplicon = amplicons[0];
  // The forward match is queue record 1 and the reverse one is record 2.
  EXPECT_EQ(amplicon.PrimerF, 1);
  EXPECT_EQ(amplicon.PrimerB, 2);
  EXPECT_EQ(amplicon.MatchStart, 101);
  // MatchEnd is the reverse start plus its 20 bases: 301 + 20 = 321, and size is 321 - 101 = 220.
  EXPECT_EQ(amplicon.MatchEnd, 321);
  EXPECT_EQ(amplicon.size(), 220);
  // The product's GC is measured over 0-based 100 to 319, the same 220 bases.
  EXPECT_EQ(amplicon.GCpercent, GCcomposition(run.target.substr(100, 220)));
  // A TA of 0 and a score of -1 mark values not yet computed.
  EXPECT_EQ(amplicon.TA, 0.0f);
  EXPECT_EQ(amplicon.AmpliconScore, -1);

  // The limit is on the distance between the starts (200), not on the size.
  EXPECT_TRUE(CreateAmplifiedSequence(matches, AmpliconLimitSize("150", 1000), target).empty());
  // The distance 301 - 101 = 200 passes a limit of exactly 200: the bound is inclusive.
  EXPECT_EQ(CreateAmplifiedSequence(matches, AmpliconLimitSize("200", 1000), target).size(), 1u);
  amplicons = CreateAmplifiedSequence(matches, AmpliconLimitSize("250", 1000), target);
  ASSERT_EQ(amplicons.size(), 1u);
  EXPECT_EQ(amplicons[0].size(), 220);
}

TEST(Amplicons, ReadsTheLimitFieldLikeTheWindow) {
  EXPECT_EQ(AmpliconLimitSize("0", 48502), 48502);
  EXPECT_EQ(AmpliconLimitSize("150", 48502), 150);
  // Decimals are cut, not rounded, and a field that is not a number gives 0, which, unlike "0",
  // pairs nothing.
  EXPECT_EQ(AmpliconLimitSize("250.7", 48502), 250);
  EXPECT_EQ(AmpliconLimitSize("abc", 48502), 0);
  EXPECT_EQ(AmpliconLimitSize("", 48502), 0);
  const std::vector<PrimerMatchQueueElement> matches = {match("F", 101), match("B", 301)};
  const IndexedTarget target(std::string(1000, 'A'));
  EXPECT_TRUE(CreateAmplifiedSequence(matches, AmpliconLimitSize("abc", 1000), target).empty());
  EXPECT_TRUE(CreateAmplifiedSequence(matches, AmpliconLimitSize("-5", 1000), target).empty());
}

// One primer found in both directions gives a forward and a reverse record, and these pair into a
// 220-base product.
TEST(Amplicons, APrimerMatchingBothStrandsAmplifiesWithItself) {
  const std::string primer = randomBases(20, 40);
  std::string target = randomBases(1000, 41);
  target.replace(100, 20, primer);
  target.replace(300, 20, complement(primer));
  IndexedTarget indexed(target);
  const PcrSearchResult result = RunPCR_Thread(indexed, {primerRow(primer, "Self")},
                                               testing::standardSettings(testing::kSmart));
  const std::vector<AmplificationClass> amplicons =
      CreateAmplifiedSequence(result.queue.records(), 1000, indexed);
  EXPECT_EQ(pairsOf(amplicons), (std::vector<Pair>{{1, 2}}));
  ASSERT_EQ(amplicons.size(), 1u);
  EXPECT_EQ(amplicons[0].size(), 220);
}

TEST(Amplicons, PairsOnlyReverseMatchesThatStartAfterTheForwardOne) {
  // F and B at the same start (a palindromic primer) do not pair; a primer whose reverse
  // complement lies further on amplifies with itself.
  const std::vector<PrimerMatchQueueElement> matches = {
      match("F", 101), match("B", 101), match("B", 301), match("F", 301), match("B", 50)};
  // Traced: record 1 (F at 101) skips record 2 (B also at 101) and pairs with record 3 (B at 301);
  // record 4 (F at 301) finds only B at 50, which lies before it.
  EXPECT_EQ(pairsOf(CreateAmplifiedSequence(matches, 1000, IndexedTarget(std::string(1000, 'A')))),
            (std::vector<Pair>{{1, 3}}));
}

// Rebuilds the expected pairs with plain nested loops: forward records in queue order, each tried
// against every reverse record in queue order, kept when that record starts strictly later and at
// most `limit` further on. Starts run from -20 to 279 and limits from -10 to 189, so negative
// values are covered.
TEST(Amplicons, ComeInTheOrderOfTheNestedLoopsOverTheQueue) {
  std::mt19937 random(5);
  const IndexedTarget target(std::string(300, 'G'));
  for (int round = 0; round < 200; ++round) {
    std::vector<PrimerMatchQueueElement> matches;
    const int count = static_cast<int>(random() % 60);
    for (int m = 0; m < count; ++m) {
      matches.push_back(match(random() % 2 ? "F" : "B",
                              static_cast<std::int64_t>(random() % 300) - 20,
                              std::string(1 + random() % 25, 'C')));
    }
    const std::int64_t limit = static_cast<std::int64_t>(random() % 200) - 10;
    std::vector<Pair> expected;
    for (std::size_t i = 0; i < matches.size(); ++i) {
      if (matches[i].direction != "F") continue;
      for (std::size_t j = 0; j < matches.size(); ++j) {
        const std::int64_t a = matches[i].targetStartMatch;
        const std::int64_t l = matches[j].targetStartMatch;
        if (matches[j].direction == "B" && a < l && l - a <= limit) {
          expected.push_back({static_cast<std::int64_t>(i) + 1, static_cast<std::int64_t>(j) + 1});
        }
      }
    }
    ASSERT_EQ(pairsOf(CreateAmplifiedSequence(matches, limit, target)), expected)
        << "round " << round;
  }
}

// The forward match covers -2 to 4 and the reverse one runs from 6 to 13, so the product counts 13
// - (-2) = 15 bases; only the 10 inside the target are returned, and 5 of them are G, giving 50%.
TEST(Amplicons, ProductsHangingOffTheTargetAreMeasuredOnTheirPartInside) {
  const std::string target = "GGGGGAAAAA";  // 10 bases
  const std::vector<PrimerMatchQueueElement> matches = {match("F", -2, "TTTTTGG"),
                                                        match("B", 6, "TTTTTTT")};
  const std::vector<AmplificationClass> amplicons =
      CreateAmplifiedSequence(matches, 100, IndexedTarget(target));
  ASSERT_EQ(amplicons.size(), 1u);
  EXPECT_EQ(amplicons[0].MatchStart, -2);
  EXPECT_EQ(amplicons[0].MatchEnd, 13);
  EXPECT_EQ(amplicons[0].size(), 15);  // the primers' tails are part of the product
  EXPECT_EQ(ampliconProduct(target, amplicons[0]), target);
  EXPECT_EQ(amplicons[0].GCpercent, 50.0f);
}

// The product sits at 1-based 6 to 206, right after the five A's of padding.
TEST(Amplicons, SuggestsTheAnnealingTemperatureFromTheLowerPrimerTmAndTheProductTm) {
  // 200 bases with 136 G or C: the GC formula gives a product Tm of 84.4.
  const std::string product = std::string(136, 'G') + std::string(64, 'T');
  const IndexedTarget target("AAAAA" + product + "AAAAA");
  AmplificationClass amplicon;
  amplicon.MatchStart = 6;
  amplicon.MatchEnd = 206;
  const PrimerMatchQueueElement forward = match("F", 6, "ACGT", 58.0f);
  const PrimerMatchQueueElement reverse = match("B", 186, "ACGT", 61.0f);
  // round(0.34 x 58 + 0.46 x 84) = round(58.36)
  EXPECT_EQ(TAcalculation(amplicon, forward, reverse, target), 58.0f);
  EXPECT_EQ(amplicon.TA, 58.0f);
  // Computed once: the stored value comes back.
  amplicon.TA = 61.0f;
  // A TA already set is returned as it is, not recomputed.
  EXPECT_EQ(TAcalculation(amplicon, forward, reverse, target), 61.0f);
}

// Batch scoring must give each amplicon the same score that AmpliconScore gives it alone. Primer
// bases come from only five seeds, so pairs of the same primers recur, and the limit alternates
// between 3000 and 20000.
TEST(Amplicons, ScoresAWholePairingAsOneByOne) {
  std::mt19937 random(9);
  const std::string text = randomBases(20000, 10);
  const IndexedTarget target(text);
  TaskProgress progress;
  const TargetCompositionProfile profile = *buildTargetCompositionProfile(text, progress);
  const ScoringTables tables(standardMatchPresets()[testing::kSmart]);
  const QualitySettings settings;
  for (int round = 0; round < 20; ++round) {
    std::vector<PrimerMatchQueueElement> matches;
    for (int m = 0; m < 40; ++m) {
      // Few distinct primers, so that pairs repeat; starts before and past the target too.
      PrimerMatchQueueElement record =
          match(random() % 2 ? "F" : "B", static_cast<std::int64_t>(random() % 20100) - 50,
                randomBases(18 + random() % 6, static_cast<std::uint32_t>(random() % 5)),
                static_cast<float>(50 + random() % 15));
      record.matchScore.ANS = 30 + static_cast<std::int64_t>(random() % 71);
      matches.push_back(record);
    }
    std::vector<AmplificationClass> batch =
        CreateAmplifiedSequence(matches, round % 2 ? 20000 : 3000, target);
    // Copied before scoring, so `single` keeps the unscored amplicons for the one-by-one calls.
    std::vector<AmplificationClass> single = batch;
    scoreAmplicons(batch, matches, profile, settings, tables);
    for (std::size_t a = 0; a < single.size(); ++a) {
      // PrimerF and PrimerB are 1-based, so 1 is subtracted to index `matches`.
      const std::int64_t expected = AmpliconScore(
          single[a], matches[static_cast<std::size_t>(single[a].PrimerF - 1)],
          matches[static_cast<std::size_t>(single[a].PrimerB - 1)], profile, settings, tables);
      ASSERT_EQ(batch[a].AmpliconScore, expected) << "round " << round << " amplicon " << a;
    }
  }
}

// Streamed amplicons must arrive in the order CreateAmplifiedSequence gives them, each with the
// score AmpliconScore computes from the whole-target profile, even though forEachScoredAmplicon is
// not given that profile.
TEST(Amplicons, StreamedScoresEqualTheOneByOneScoresOnTheWholeProfile) {
  std::mt19937 random(21);
  const ScoringTables tables(standardMatchPresets()[testing::kSmart]);
  QualitySettings settings;
  settings.GCmax = 55;  // so that the mean GC of products costs points too
  for (int round = 0; round < 24; ++round) {
    // Random bases with runs of one letter and of N, so that poor windows occur.
    const std::int64_t length = 200 + static_cast<std::int64_t>(random() % 30000);
    std::string text;
    while (std::ssize(text) < length) {
      // Five times in six a stretch of 40 random bases is added; otherwise a run of 5 to 84 copies
      // of one letter out of G, C, A and N.
      text += random() % 6 ? randomBases(40, static_cast<std::uint32_t>(random()))
                           : std::string(5 + random() % 80, "GCAN"[random() % 4]);
    }
    text.resize(static_cast<std::size_t>(length));
    const IndexedTarget target(text);
    TaskProgress progress;
    const TargetCompositionProfile profile = *buildTargetCompositionProfile(text, progress);
    std::vector<PrimerMatchQueueElement> matches;
    for (int m = 0; m < 60; ++m) {
      // Few distinct primers, so that pairs repeat; starts before and past the target too.
      PrimerMatchQueueElement record =
          match(random() % 2 ? "F" : "B",
                static_cast<std::int64_t>(random() % static_cast<std::uint32_t>(length + 60)) - 30,
                randomBases(18 + random() % 6, static_cast<std::uint32_t>(random() % 5)),
                static_cast<float>(50 + random() % 15) + 0.25f * static_cast<float>(random() % 4));
      record.matchScore.ANS = 30 + static_cast<std::int64_t>(random() % 71);
      matches.push_back(record);
    }
    // No limit, the whole target, and limits shorter than most products.
    const std::int64_t limit = std::array<std::int64_t, 4>{length, 3000, 150, 1}[round % 4];
    const std::vector<AmplificationClass> expected =
        CreateAmplifiedSequence(matches, limit, target);
    std::vector<AmplificationClass> streamed;
    forEachScoredAmplicon(matches, limit, target, settings, tables,
                          [&](const AmplificationClass& a) { streamed.push_back(a); });
    ASSERT_EQ(streamed.size(), expected.size()) << "round " << round;
    for (std::size_t a = 0; a < expected.size(); ++a) {
      AmplificationClass one = expected[a];
      // The return value goes unused: the comparison below relies on the call writing the score
      // into `one`.
      AmpliconScore(one, matches[static_cast<std::size_t>(one.PrimerF - 1)],
                    matches[static_cast<std::size_t>(one.PrimerB - 1)], profile, settings, tables);
      ASSERT_EQ(streamed[a], one) << "round " << round << " amplicon " << a;
    }
    // A filter is asked about every amplicon before its score (and about some beforehand, to
    // find what to measure); those it keeps come as they came without it, scores included,
    // each right after it was asked about.
    std::vector<AmplificationClass> kept;
    // Records, in call order, each question to the filter ('a') and each amplicon handed over
    // ('t').
    std::vector<std::pair<char, AmplificationClass>> events;
    // The answer depends only on the primer indices, so asking twice about the same pair gives the
    // same answer.
    const auto wanted = [](const AmplificationClass& a) {
      return (a.PrimerF + a.PrimerB) % 3 == 0;
    };
    forEachScoredAmplicon(
        matches, limit, target, settings, tables,
        [&](const AmplificationClass& a) {
          kept.push_back(a);
          events.emplace_back('t', a);
        },
        [&](const AmplificationClass& a) {
          EXPECT_EQ(a.AmpliconScore, -1) << "asked before it is scored";
          events.emplace_back('a', a);
          return wanted(a);
        });
    std::vector<AmplificationClass> expectedKept;
    // What the filter keeps must equal the unfiltered stream with the unwanted amplicons removed,
    // order and scores included.
    std::ranges::copy_if(streamed, std::back_inserter(expectedKept), wanted);
    ASSERT_EQ(kept, expectedKept) << "round " << round;
    EXPECT_GE(std::ranges::count(events, 'a', &std::pair<char, AmplificationClass>::first),
              std::ssize(streamed));
    // Every amplicon handed over must come straight after a question about the same primer pair.
    for (std::size_t e = 0; e < events.size(); ++e) {
      if (events[e].first != 't') continue;
      ASSERT_GT(e, 0u);
      EXPECT_EQ(events[e - 1].first, 'a');
      EXPECT_EQ(events[e - 1].second.PrimerF, events[e].second.PrimerF);
      EXPECT_EQ(events[e - 1].second.PrimerB, events[e].second.PrimerB);
    }
  }
}

}  // namespace
}  // namespace quillon
