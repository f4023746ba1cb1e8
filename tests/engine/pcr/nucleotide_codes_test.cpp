// A target read from a file keeps every position: runs of unknown bases (sequencing gaps written
// as N) and ambiguity codes hold their place, so that what the PCR finds past them is reported
// where it lies on the file's sequence, at its true size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/analysis/target_profile.h"
#include "engine/pcr/amplicon.h"
#include "engine/pcr/pcr_search.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/targets/text_target_reader.h"
#include "pcr_test_support.h"

namespace quillon {
namespace {

using testing::primerRow;
using testing::randomBases;
using testing::standardSettings;

// 3,000 positions as a FASTA file writes them, 60 a line: plain bases, a gap of 500 N at
// 1,001-1,500, a lower-case gap of 20 n at 2,001-2,020 and a few ambiguity codes.
struct GappedTarget {
  std::string bases = randomBases(3000, 51);
  std::string file;

  GappedTarget() {
    bases.replace(1000, 500, std::string(500, 'N'));
    bases.replace(2000, 20, std::string(20, 'n'));
    bases.replace(1700, 3, "RYK");
    file = ">gapped contig\n";
    for (std::size_t at = 0; at < bases.size(); at += 60) file += bases.substr(at, 60) + "\n";
  }

  // The 1-based stretch first..last as written.
  std::string stretch(std::int64_t first, std::int64_t last) const {
    return bases.substr(static_cast<std::size_t>(first - 1),
                        static_cast<std::size_t>(last - first + 1));
  }
};

// "Smart" with a cut-off that keeps the perfect sites only, not the weak ones that random
// bases offer here and there.
PcrSearchSettings perfectSitesOnly() {
  PcrSearchSettings settings = standardSettings(testing::kSmart);
  settings.preset.WeakCutOff = 90;
  return settings;
}

TEST(TargetGaps, ReadingKeepsEveryPosition) {
  const GappedTarget gapped;
  const TargetReading reading = LoadTarget(gapped.file, "gapped.fasta");
  ASSERT_TRUE(reading.accepted()) << reading.message;
  EXPECT_EQ(reading.sequence, gapped.bases);
}

TEST(TargetGaps, AProductPastAGapLiesAtItsTruePositionAndSize) {
  const GappedTarget gapped;
  const TargetReading reading = LoadTarget(gapped.file, "gapped.fasta");
  // Forward primer at 2,301-2,320, reverse primer on 2,801-2,820: a product of 520 bases
  // at 2,301-2,820, past both gaps.
  const std::string forward = gapped.stretch(2301, 2320);
  const std::string reverse = complement(gapped.stretch(2801, 2820));
  IndexedTarget target(reading.sequence);
  const PcrSearchResult result =
      RunPCR_Thread(target, {primerRow(forward, "F"), primerRow(reverse, "R")}, perfectSitesOnly());
  ASSERT_EQ(result.queue.recordCount(), 2);
  EXPECT_EQ(result.queue[1].targetStartMatch, 2301);
  EXPECT_EQ(result.queue[1].matchScore.ANS, 100);
  EXPECT_EQ(result.queue[2].targetStartMatch, 2801);
  EXPECT_EQ(result.queue[2].matchScore.ANS, 100);

  const auto amplicons = CreateAmplifiedSequence(result.queue.records(), 3000, target);
  ASSERT_EQ(amplicons.size(), 1u);
  EXPECT_EQ(amplicons[0].MatchStart, 2301);
  EXPECT_EQ(amplicons[0].MatchEnd, 2821);
  EXPECT_EQ(amplicons[0].size(), 520);
}

TEST(TargetGaps, AProductOverAGapKeepsTheGapsLength) {
  const GappedTarget gapped;
  const TargetReading reading = LoadTarget(gapped.file, "gapped.fasta");
  const std::string forward = gapped.stretch(801, 820);
  const std::string reverse = complement(gapped.stretch(1801, 1820));
  IndexedTarget target(reading.sequence);
  const PcrSearchResult result =
      RunPCR_Thread(target, {primerRow(forward, "F"), primerRow(reverse, "R")}, perfectSitesOnly());
  const auto amplicons = CreateAmplifiedSequence(result.queue.records(), 3000, target);
  ASSERT_EQ(amplicons.size(), 1u);
  EXPECT_EQ(amplicons[0].MatchStart, 801);
  EXPECT_EQ(amplicons[0].size(), 1020);
  // The unknown bases count as positions of the product, not as G or C.
  const std::string product = gapped.stretch(801, 1820);
  EXPECT_EQ(amplicons[0].GCpercent, GCpercentOf(GCnumber(product), 1020));
  AmplificationClass amplicon = amplicons[0];
  EXPECT_GT(TAcalculation(amplicon, result.queue[1], result.queue[2], target), 0.0f);
}

// The bases on either side of a gap were neighbours once the gap was deleted; with the gap kept
// a primer made of them finds its 3' half only, its 5' half facing unknown bases.
TEST(TargetGaps, APrimerSpanningAGapScoresNoBetterThanAnUnpairedSite) {
  const GappedTarget gapped;
  const TargetReading reading = LoadTarget(gapped.file, "gapped.fasta");
  IndexedTarget target(reading.sequence);
  struct Case {
    const char* label;
    std::string primer;
    std::int64_t siteStart;  // where the 3' half puts the site
    const char* direction;
  };
  const std::string acrossN = gapped.stretch(991, 1000) + gapped.stretch(1501, 1510);
  const Case cases[] = {
      {"N run, forward", acrossN, 1491, "F"},
      {"N run, reverse", complement(acrossN), 991, "B"},
      {"lower-case n run", gapped.stretch(1991, 2000) + gapped.stretch(2021, 2030), 2011, "F"},
      {"ambiguity codes", gapped.stretch(1691, 1700) + gapped.stretch(1704, 1713), 1694, "F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    PcrSearchSettings settings = standardSettings(testing::kSmart);
    settings.preset.WeakCutOff = -1000000;  // every site the seeds find is kept
    const PcrSearchResult result = RunPCR_Thread(target, {primerRow(c.primer, "P")}, settings);
    bool found = false;
    for (std::int64_t i = 1; i <= result.queue.recordCount(); ++i) {
      const PrimerMatchQueueElement& site = result.queue[i];
      EXPECT_LT(site.matchScore.ANS, 100) << site.targetStartMatch;
      if (site.targetStartMatch == c.siteStart && site.direction == c.direction) {
        found = true;
        EXPECT_LE(site.matchScore.ANS, 0);
      }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(RunPCR_Thread(target, {primerRow(c.primer, "P")}, standardSettings(testing::kSmart))
                  .queue.recordCount(),
              0);
  }
}

// Inosine, the universal base of degenerate primers, pairs with any base: a primer carrying it
// finds the sites its plain bases match, on both strands, as the same primer with N would.
TEST(InosinePrimer, FindsItsSitesOnBothStrands) {
  std::string text = randomBases(1000, 61);
  const std::string plain = randomBases(22, 62);
  text.replace(100, 22, plain);
  text.replace(600, 22, complement(plain));
  std::string inosine = plain;
  for (const std::size_t at : {2u, 9u, 15u, 20u}) inosine[at] = 'I';  // 256 readings
  std::string withN = inosine;
  std::replace(withN.begin(), withN.end(), 'I', 'N');
  IndexedTarget target(text);
  for (int preset : {testing::kSmart, testing::kClassic, testing::kFastAndFurious}) {
    SCOPED_TRACE(preset);
    const PcrSearchResult result = RunPCR_Thread(
        target, {primerRow(inosine, "I4"), primerRow(withN, "N4")}, standardSettings(preset));
    ASSERT_EQ(result.queue.recordCount(), 4);
    for (std::int64_t i = 1; i <= 4; ++i) {
      const PrimerMatchQueueElement& site = result.queue[i];
      EXPECT_EQ(site.PrimerID, i <= 2 ? "I4" : "N4");
      EXPECT_EQ(site.direction, i % 2 == 1 ? "F" : "B");
      EXPECT_EQ(site.targetStartMatch, i % 2 == 1 ? 101 : 601);
      EXPECT_EQ(site.matchScore.ANS, 100);
    }
    EXPECT_EQ(result.queue[1].matchScore.identitySequence,
              result.queue[3].matchScore.identitySequence);
  }
}

// The profile a map and the amplicon penalty read: an N run has no G or C.
TEST(TargetGaps, ProfileReadsTheGapAsBasesWithoutGOrC) {
  const GappedTarget gapped;
  const TargetReading reading = LoadTarget(gapped.file, "gapped.fasta");
  IndexedTarget target(reading.sequence);
  TaskProgress progress;
  const auto profile = buildTargetCompositionProfile(target.sequence(), progress);
  ASSERT_TRUE(profile.has_value());
  EXPECT_EQ(profile->lastPosition(), 3000 - 11);
  EXPECT_EQ(profile->TargetGCcompositionArray[1250], 0);  // in the middle of the N run
  EXPECT_EQ(target.gcCount(1000, 500), 0);
}

}  // namespace
}  // namespace quillon
