#include "engine/pcr/pcr_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pcr/primer_match_search.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/user_error.h"
#include "literal_pcr_search.h"
#include "pcr_test_support.h"

namespace quillon {
namespace {

using testing::kClassic;
using testing::kSmart;
using testing::primerRow;
using testing::randomBases;
using testing::standardSettings;

const std::string kBar = "\u01C0";

std::string repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

PcrSearchResult search(const std::string& target, const CheckedPrimers& primers,
                       const PcrSearchSettings& settings, TaskProgress* progress = nullptr) {
  IndexedTarget indexed(target);
  return RunPCR_Thread(indexed, primers, settings, progress);
}

// The queue indexes of the record's brothers, as the match views list them.
std::vector<std::int64_t> brothersOf(const PcrSearchResult& result, std::int64_t index) {
  std::vector<std::int64_t> indexes;
  for (const std::int64_t brother : result.queue[index].brothers.indexes()) {
    indexes.push_back(brother);
  }
  return indexes;
}

// A 1,000-base target with `site` written at the 1-based `at`.
std::string targetWith(std::string target, const std::string& site, std::int64_t at) {
  target.replace(static_cast<std::size_t>(at - 1), site.size(), site);
  return target;
}

const std::string kPrimer = randomBases(20, 7);
const std::string kBackground = randomBases(1000, 11);

TEST(PcrSearch, APerfectSiteOnEachStrandGivesTwoRecordsThatKnowEachOther) {
  const std::string target =
      targetWith(targetWith(kBackground, kPrimer, 101), complement(kPrimer), 301);
  // "Smart" tries eight seeds on the forward strand: all hit start 101, which is scored once.
  const PcrSearchResult result =
      search(target, {primerRow(kPrimer, "P1")}, standardSettings(kSmart));
  ASSERT_EQ(result.queue.recordCount(), 2);
  EXPECT_EQ(result.stop, SearchStop::Finished);
  const PrimerMatchQueueElement& forward = result.queue[1];
  EXPECT_EQ(forward.direction, "F");
  EXPECT_EQ(forward.targetStartMatch, 101);
  EXPECT_EQ(forward.targetSequence, kPrimer);
  EXPECT_EQ(forward.matchScore.ANS, 100);
  EXPECT_EQ(forward.matchScore.identitySequence, "////" + repeat(kBar, 16));
  const PrimerMatchQueueElement& backward = result.queue[2];
  EXPECT_EQ(backward.direction, "B");
  EXPECT_EQ(backward.targetStartMatch, 301);
  EXPECT_EQ(backward.targetSequence, complement(kPrimer));
  EXPECT_EQ(backward.matchScore.ANS, 100);
  // Read along the displayed strand: the primer's 3' window comes first.
  EXPECT_EQ(backward.matchScore.identitySequence, repeat(kBar, 16) + "////");
  EXPECT_EQ(brothersOf(result, 1), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(brothersOf(result, 2), (std::vector<std::int64_t>{1, 2}));
  EXPECT_TRUE(result.queue.complete());
  EXPECT_EQ(result.queue.elements().size(), 4u);
}

// The primer with its 3'-terminal base changed from G to A (a class-1 mismatch).
std::string withThreePrimeMismatch(std::string primer) {
  primer.back() = 'A';
  return primer;
}

TEST(PcrSearch, WithSeedSlideOneTheForwardStrandTriesTwoSeedsAndTheBackwardOne) {
  const std::string primer = kPrimer.substr(0, 19) + "G";
  const std::string site = withThreePrimeMismatch(primer);
  const std::string target = targetWith(targetWith(kBackground, site, 101), complement(site), 301);
  PcrSearchSettings settings = standardSettings(kClassic);
  ASSERT_EQ(settings.preset.SeedSlide, 1);
  // Only the seed one base in from the 3' end is exact: the forward strand has it, the
  // backward strand's single seed is the 3'-terminal one.
  PcrSearchResult result = search(target, {primerRow(primer, "P")}, settings);
  ASSERT_EQ(result.queue.recordCount(), 1);
  EXPECT_EQ(result.queue[1].direction, "F");
  EXPECT_EQ(result.queue[1].matchScore.ANS, 90);

  settings.preset.SeedSlide = 2;
  result = search(target, {primerRow(primer, "P")}, settings);
  ASSERT_EQ(result.queue.recordCount(), 2);
  EXPECT_EQ(result.queue[2].direction, "B");
  EXPECT_EQ(result.queue[2].matchScore.ANS, 90);
  EXPECT_EQ(result.queue[2].matchScore.identitySequence, ":" + repeat(kBar, 17) + "//");
}

struct EndCase {
  const char* name;
  std::string primer;
  std::string direction;  // empty: no match
  std::int64_t start;
  std::string shown;
  std::string line;
};

// Sites at both ends of the target face the primer base for base; positions outside the
// target face nothing. A 5' end hanging off costs nothing outside the priming window; a 3'
// end hanging off cannot anneal.
TEST(PcrSearch, SitesAtTheEndsOfTheTargetFaceThePrimerBaseForBase) {
  const std::string target = kBackground;
  const std::string head = target.substr(0, 17);
  const std::string tail = target.substr(target.size() - 17);
  const std::int64_t tailStart = static_cast<std::int64_t>(target.size()) - 16;
  const std::vector<EndCase> cases = {
      {"forward, 5' end before the start", "GGA" + head, "F", -2, "   " + head,
       "   /" + repeat(kBar, 16)},
      {"forward, 3' end past the end", tail + "ACG", "", 0, "", ""},
      {"backward, 5' end past the end", complement(tail + "ACG"), "B", tailStart, tail,
       repeat(kBar, 16) + "/   "},
      {"backward, 3' end before the start", complement("ACG" + head), "", 0, "", ""},
  };
  for (const EndCase& c : cases) {
    const PcrSearchResult result =
        search(target, {primerRow(c.primer, "P")}, standardSettings(kSmart));
    if (c.direction.empty()) {
      EXPECT_EQ(result.queue.recordCount(), 0) << c.name;
      continue;
    }
    ASSERT_EQ(result.queue.recordCount(), 1) << c.name;
    const PrimerMatchQueueElement& record = result.queue[1];
    EXPECT_EQ(record.direction, c.direction) << c.name;
    EXPECT_EQ(record.targetStartMatch, c.start) << c.name;
    EXPECT_EQ(record.targetSequence, c.shown) << c.name;
    EXPECT_EQ(record.matchScore.ANS, 100) << c.name;
    EXPECT_EQ(record.matchScore.identitySequence, c.line) << c.name;
  }
}

// 101 primers that each match once on each strand, separated by random spacers.
struct ManyPrimers {
  std::string target;
  CheckedPrimers primers;
};

ManyPrimers manyPrimers(int count) {
  ManyPrimers many;
  for (int p = 0; p < count; ++p) {
    const std::string primer = randomBases(20, 1000 + static_cast<std::uint32_t>(p));
    many.primers.push_back(primerRow(primer, "P" + std::to_string(p + 1)));
    many.target += randomBases(40, 5000 + static_cast<std::uint32_t>(p)) + primer +
                   randomBases(40, 9000 + static_cast<std::uint32_t>(p)) + complement(primer);
  }
  return many;
}

TEST(PcrSearch, StopsAfterThePrimerThatPassesTheMatchLimitWhateverTheThreads) {
  const ManyPrimers many = manyPrimers(101);
  for (const std::int64_t threads : {1, 2, 4}) {
    PcrSearchSettings settings = standardSettings(kClassic);
    settings.MatchMaxNumber = 100;
    settings.threads = threads;
    TaskProgress progress;
    const PcrSearchResult result = search(many.target, many.primers, settings, &progress);
    EXPECT_EQ(result.stop, SearchStop::MatchLimit);
    ASSERT_EQ(result.queue.recordCount(), 102) << threads;
    EXPECT_EQ(result.queue[102].PrimerID, "P51");
    EXPECT_EQ(brothersOf(result, 102), (std::vector<std::int64_t>{101, 102}));
    EXPECT_TRUE(result.queue.complete());
    EXPECT_EQ(result.warning, "Too much matches ! Skip 50 last checked primers!");
    EXPECT_EQ(progress.done(), 51);
    EXPECT_EQ(progress.total(), 101);
    EXPECT_EQ(result.queue, testing::literalPcrSearch(many.target, many.primers, settings).queue);
  }
}

TEST(PcrSearch, SkipsPrimersWithMoreVariantsThanTheDegeneracyLimit) {
  const std::string target = targetWith(kBackground, kPrimer, 101);
  const std::string degenerate = "NNNNN" + kPrimer.substr(5);  // 1,024 variants
  PcrSearchSettings settings = standardSettings(kClassic);
  const CheckedPrimers primers = {primerRow(degenerate, "D"), primerRow(kPrimer, "P")};
  PcrSearchResult result = search(target, primers, settings);
  ASSERT_EQ(result.queue.recordCount(), 1);
  EXPECT_EQ(result.queue[1].PrimerID, "P");

  settings.DegAnalysisLimit = 1024;
  result = search(target, primers, settings);
  ASSERT_EQ(result.queue.recordCount(), 2);
  EXPECT_EQ(result.queue[1].PrimerID, "D");
  EXPECT_EQ(result.queue[1].sequence, degenerate);
  EXPECT_EQ(result.queue[1].matchScore.ANS, 100);
}

TEST(PcrSearch, ReportsProgressPerPrimerAndAnswersCancel) {
  const std::string target = targetWith(kBackground, kPrimer, 101);
  TaskProgress progress;
  PcrSearchResult result =
      search(target, {primerRow(kPrimer, "P")}, standardSettings(kSmart), &progress);
  EXPECT_EQ(progress.done(), 1);
  EXPECT_EQ(progress.total(), 1);

  for (const std::int64_t threads : {1, 2}) {
    TaskProgress cancelled;
    cancelled.requestCancel();
    PcrSearchSettings settings = standardSettings(kSmart);
    settings.threads = threads;
    result =
        search(target, {primerRow(kPrimer, "P"), primerRow(kPrimer, "Q")}, settings, &cancelled);
    EXPECT_EQ(result.stop, SearchStop::Cancelled);
    EXPECT_EQ(result.queue.recordCount(), 0);
    EXPECT_TRUE(result.queue.complete());
  }
}

// A primer whose site on the target has exact stretches of at most 9 bases (two mismatches
// cut it), planted at position 1002 of a random target just over 70 kb.
struct WeakSiteTarget {
  std::string primer = randomBases(20, 21);
  std::string target = randomBases(70001, 22);
  WeakSiteTarget() {
    std::string site = primer;
    for (const std::size_t at : {1u, 10u}) site[at] = site[at] == 'A' ? 'C' : 'A';
    target.replace(1001, site.size(), site);
  }
};

bool findsStart(const PcrSearchResult& result, std::int64_t start) {
  for (const PrimerMatchQueueElement& record : result.queue.records()) {
    if (record.targetStartMatch == start) return true;
  }
  return false;
}

TEST(PcrSearch, KeepsThePresetSeedForAnyListAndTargetSize) {
  for (const int preset : {kSmart, kClassic, testing::kFastAndFurious}) {
    const PcrSearchSettings settings = standardSettings(preset);
    EXPECT_EQ(effectiveSeedSize(settings), settings.preset.SeedSize) << settings.preset.Name;
    EXPECT_EQ(coarseSeedNotice(settings), "") << settings.preset.Name;
  }

  // The weak site is found by the 9-base seeds of the preset in a list far above 2,000
  // primers on a target above 70 kb, and the run reports the preset's seed with no notice.
  const WeakSiteTarget weak;
  PcrSearchSettings settings = standardSettings(testing::kFastAndFurious);
  settings.preset.WeakCutOff = 0;
  CheckedPrimers primers(2001, primerRow("ACGT", "short"));
  primers.push_back(primerRow(weak.primer, "P"));
  IndexedTarget indexed(weak.target);
  const PcrSearchResult many = RunPCR_Thread(indexed, primers, settings);
  EXPECT_EQ(many.seedSize, 9);
  EXPECT_EQ(many.seedNotice, "");
  EXPECT_TRUE(findsStart(many, 1002));
}

TEST(PcrSearch, CoarseSeedsAreAChoiceOfTheRunThatItsResultNames) {
  const struct {
    std::int64_t presetSeed;
    std::int64_t used;
  } cases[] = {{6, 10}, {9, 10}, {10, 10}, {12, 12}};
  for (const auto& c : cases) {
    PcrSearchSettings settings = standardSettings(kSmart);
    settings.coarseSeeds = true;
    settings.preset.SeedSize = c.presetSeed;
    EXPECT_EQ(effectiveSeedSize(settings), c.used) << c.presetSeed;
    const std::string notice = coarseSeedNotice(settings);
    EXPECT_NE(notice.find("seeds of " + std::to_string(c.used) + " bases"), std::string::npos)
        << notice;
    EXPECT_NE(notice.find("names " + std::to_string(c.presetSeed) + ")"), std::string::npos)
        << notice;
    EXPECT_EQ(notice.find("not reported") != std::string::npos, c.used != c.presetSeed) << notice;
  }

  // With coarse seeds the weak site is lost, the run says so, and the preset is left as it
  // was: the next run without them finds the site again.
  const WeakSiteTarget weak;
  PcrSearchSettings settings = standardSettings(testing::kFastAndFurious);
  settings.preset.WeakCutOff = 0;
  settings.coarseSeeds = true;
  IndexedTarget indexed(weak.target);
  const PcrSearchResult coarse = RunPCR_Thread(indexed, {primerRow(weak.primer, "P")}, settings);
  EXPECT_EQ(coarse.seedSize, 10);
  EXPECT_NE(coarse.seedNotice, "");
  EXPECT_FALSE(findsStart(coarse, 1002));
  EXPECT_EQ(settings.preset.SeedSize, 9);
  settings.coarseSeeds = false;
  const PcrSearchResult fine = RunPCR_Thread(indexed, {primerRow(weak.primer, "P")}, settings);
  EXPECT_EQ(fine.seedSize, 9);
  EXPECT_TRUE(findsStart(fine, 1002));
}

// The sites of the first primers of a list are the same whether they are searched alone or at
// the head of a list that is long enough, on a target long enough, to have once made the
// search lengthen its seeds for the whole run.
TEST(PcrSearch, TheFirstPrimersHaveTheSameSitesAloneAndInALongList) {
  const WeakSiteTarget weak;
  CheckedPrimers head{primerRow(weak.primer, "weak")};
  for (int p = 0; p < 24; ++p) {
    const std::size_t at = static_cast<std::size_t>(997 * p + 5000);
    std::string primer = weak.target.substr(at, static_cast<std::size_t>(18 + p % 6));
    // Every third primer mismatches 6 bases from its 3' end, a site that only short seeds find.
    if (p % 3 == 0) primer[primer.size() - 7] = primer[primer.size() - 7] == 'A' ? 'G' : 'A';
    head.push_back(primerRow(primer, "head" + std::to_string(p)));
  }
  CheckedPrimers list = head;
  for (int p = 0; list.size() <= 2500; ++p) {
    const std::size_t at = static_cast<std::size_t>(23 * p % 69000);
    list.push_back(primerRow(weak.target.substr(at, 20), "tail" + std::to_string(p)));
  }
  IndexedTarget indexed(weak.target);
  for (const int preset : {kSmart, kClassic, testing::kFastAndFurious}) {
    PcrSearchSettings settings = standardSettings(preset);
    settings.MatchMaxNumber = 0;
    settings.threads = 2;
    SCOPED_TRACE(settings.preset.Name);
    const PcrSearchResult alone = RunPCR_Thread(indexed, head, settings);
    const PcrSearchResult inList = RunPCR_Thread(indexed, list, settings);
    ASSERT_EQ(alone.stop, SearchStop::Finished);
    ASSERT_EQ(inList.stop, SearchStop::Finished);
    EXPECT_EQ(inList.seedSize, alone.seedSize);
    const auto aloneRecords = alone.queue.records();
    ASSERT_GE(inList.queue.recordCount(), alone.queue.recordCount());
    EXPECT_GE(alone.queue.recordCount(), 10);
    const auto headOfList = inList.queue.records().first(aloneRecords.size());
    EXPECT_TRUE(std::equal(aloneRecords.begin(), aloneRecords.end(), headOfList.begin()));
    // The record after them is no longer one of the head's primers.
    if (inList.queue.recordCount() > alone.queue.recordCount()) {
      EXPECT_EQ(inList.queue.records()[aloneRecords.size()].PrimerID.rfind("tail", 0), 0u);
    }
  }
}

TEST(PcrSearch, RefusesUnusableSettingsBeforeAnyWork) {
  const auto refused = [](auto change) {
    PcrSearchSettings settings = standardSettings(kSmart);
    change(settings);
    IndexedTarget target("ACGT");
    EXPECT_THROW(RunPCR_Thread(target, {primerRow("ACGT", "P")}, settings), UserError);
  };
  refused([](PcrSearchSettings& s) { s.preset.SeedSize = 0; });
  refused([](PcrSearchSettings& s) { s.preset.SeedSlide = -1; });
  refused([](PcrSearchSettings& s) { s.DegAnalysisLimit = 0; });
  refused([](PcrSearchSettings& s) { s.MatchMaxNumber = -1; });
  refused([](PcrSearchSettings& s) { s.threads = -2; });
}

TEST(FindThisPrimerMatch, SearchesOnePrimerUnderTheImposedIDIntoANewQueue) {
  const std::string target = targetWith(kBackground, kPrimer, 101);
  IndexedTarget indexed(target);
  const MATCH_preset preset = standardMatchPresets()[kSmart];
  const ScoringTables tables(preset);
  const PrimerSearchContext context{*indexed.seedIndex(6), preset.SeedSlide, preset.WeakCutOff,
                                    tables};
  const CheckedPrimer row0{"", "", "61(66)", "0000042", "2"};
  const MatchQueue queue = FindThisPrimerMatch(kPrimer, true, row0, context);
  ASSERT_EQ(queue.recordCount(), 1);
  EXPECT_TRUE(queue.complete());
  EXPECT_EQ(queue[1].PrimerID, "ImposedForwardPrimer");
  EXPECT_EQ(queue[1].TM, 61.0f);
  EXPECT_EQ(queue[1].PrimerUID, "0000042");
  EXPECT_EQ(queue[1].MatchColorAsText, "2");
  EXPECT_EQ(queue[1].brothers, (BrotherRange{1, 1}));
  EXPECT_EQ(FindThisPrimerMatch(kPrimer, false, row0, context)[1].PrimerID, "ImposedReversePrimer");
}

}  // namespace
}  // namespace quillon
