// The indexed, threaded search against the literal one on random inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/pcr/pcr_search.h"
#include "engine/sequence/sequence_ops.h"
#include "literal_pcr_search.h"
#include "pcr_test_support.h"

namespace quillon {
namespace {

class RandomInputs {
 public:
  explicit RandomInputs(std::uint32_t seed) : random_(seed) {}

  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  bool chance(int percent) { return below(100) < percent; }

  // Random bases in both cases, N runs, ambiguity codes (as a target file keeps them), and
  // copies of earlier stretches (some reverse complemented) so that primers find several
  // sites.
  std::string target() {
    const int length = below(4000);
    std::string text;
    while (std::ssize(text) < length) {
      const int kind = below(40);
      if (kind == 0) {
        // Drawn one after the other: as two arguments of one call, their order would be the
        // compiler's, and gcc and clang builds would test different targets.
        const char unknown = chance(50) ? 'N' : 'n';
        text += std::string(static_cast<std::size_t>(1 + below(25)), unknown);
      } else if (kind == 2 && chance(20)) {
        text += "RYKMSWBDHVrykmswbdhv"[below(20)];
      } else if (kind == 1 && text.size() > 50) {
        const std::size_t from =
            static_cast<std::size_t>(below(static_cast<int>(text.size()) - 40));
        const std::string copy = text.substr(from, static_cast<std::size_t>(10 + below(30)));
        text += chance(50) ? copy : complement(copy);
      } else {
        text += "ACGTacgt"[below(8)];
      }
    }
    return text;
  }

  // Stretches of the target on either strand, possibly hanging over its ends, mutated,
  // degenerate, with lower-case tails; now and then a random or a very degenerate one.
  std::string primer(const std::string& target) {
    const int length = below(31);
    if (chance(5)) return std::string(static_cast<std::size_t>(length), 'N');
    std::string primer;
    const auto size = static_cast<int>(target.size());
    // 0-based, may fall outside the target; one primer in four overlaps one of its ends.
    int start = below(size + 20) - 10;
    if (chance(12)) start = below(12) - 10;
    if (chance(12)) start = size - length + below(12);
    for (int i = 0; i < length; ++i) {
      const int at = start + i;
      primer += (at >= 0 && at < size && !chance(3)) ? target[static_cast<std::size_t>(at)]
                                                     : "ACGT"[below(4)];
    }
    for (char& letter : primer) {
      if (letter == 'N' || letter == 'n') letter = "ACGT"[below(4)];
      if (chance(4)) letter = "ACGTRYKMSWBDHVNI"[below(16)];
      if (chance(10)) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return chance(50) ? primer : complement(primer);
  }

  PcrSearchSettings settings() {
    PcrSearchSettings settings = testing::standardSettings(below(3));
    if (chance(30)) settings.preset.SeedSize = 1 + below(12);
    if (chance(30)) settings.preset.SeedSlide = below(9);
    if (chance(20)) settings.preset.WeakCutOff = below(100) - 20;
    settings.DegAnalysisLimit =
        std::vector<std::int64_t>{1, 16, 256}[static_cast<std::size_t>(below(3))];
    settings.MatchMaxNumber =
        std::vector<std::int64_t>{0, 0, 3, 20, 100}[static_cast<std::size_t>(below(5))];
    return settings;
  }

 private:
  std::mt19937 random_;
};

std::string describe(const PrimerMatchQueueElement& record) {
  return record.direction + " " + record.PrimerID + " " + std::to_string(record.targetStartMatch) +
         " " + std::to_string(record.matchScore.ANS) + " [" + record.targetSequence + "]";
}

void expectSameResult(const PcrSearchResult& indexed, const PcrSearchResult& literal,
                      const std::string& context) {
  ASSERT_EQ(indexed.queue.elements().size(), literal.queue.elements().size()) << context;
  for (std::size_t i = 0; i < literal.queue.elements().size(); ++i) {
    ASSERT_EQ(indexed.queue.elements()[i], literal.queue.elements()[i])
        << context << " record " << i << ": " << describe(indexed.queue.elements()[i]) << " vs "
        << describe(literal.queue.elements()[i]);
  }
  EXPECT_EQ(indexed.stop, literal.stop) << context;
  EXPECT_EQ(indexed.warning, literal.warning) << context;
  EXPECT_EQ(indexed.seedSize, literal.seedSize) << context;
}

TEST(PcrSearchEquivalence, IndexedThreadedSearchEqualsTheLiteralSearchOnRandomInputs) {
  RandomInputs random(20240611);
  std::int64_t records = 0;
  std::int64_t limitStops = 0;
  std::int64_t pastTheStart = 0;  // sites of primers hanging off the start of the target
  std::int64_t pastTheEnd = 0;    // ... and off its end
  std::int64_t degenerate = 0;
  std::int64_t codesInTargets = 0;  // ambiguity codes a target file keeps
  for (int round = 0; round < 120; ++round) {
    const std::string target = random.target();
    codesInTargets += std::count_if(target.begin(), target.end(), [](char c) {
      return std::string_view("RYKMSWBDHVrykmswbdhv").find(c) != std::string_view::npos;
    });
    CheckedPrimers primers;
    const int count = random.below(40);
    for (int p = 0; p < count; ++p) {
      primers.push_back(testing::primerRow(random.primer(target), "P" + std::to_string(p),
                                           std::to_string(50 + random.below(20))));
    }
    PcrSearchSettings settings = random.settings();
    const PcrSearchResult literal = testing::literalPcrSearch(target, primers, settings);
    records += literal.queue.recordCount();
    limitStops += literal.stop == SearchStop::MatchLimit ? 1 : 0;
    for (const PrimerMatchQueueElement& record : literal.queue.records()) {
      pastTheStart += record.targetStartMatch < 1 ? 1 : 0;
      pastTheEnd += record.targetSequence.size() < record.sequence.size() ? 1 : 0;
      degenerate += record.sequence.find_first_not_of("ACGTacgt") != std::string::npos ? 1 : 0;
    }
    IndexedTarget indexed(target);
    using Way = PcrSearchSettings::Candidates;
    for (const auto& [threads, way] : {std::pair{1, Way::Chosen}, std::pair{2, Way::Blocks},
                                       std::pair{3, Way::Scan}, std::pair{8, Way::Blocks}}) {
      settings.threads = threads;
      // Some runs find every primer's candidates at once, by blocks or by a scan.
      settings.candidates = way;
      const std::string context = "round " + std::to_string(round) + ", " + settings.preset.Name +
                                  ", seed " + std::to_string(settings.preset.SeedSize) +
                                  ", threads " + std::to_string(threads);
      expectSameResult(RunPCR_Thread(indexed, primers, settings), literal, context);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  // The inputs must reach the cases that matter for the comparison to mean anything.
  EXPECT_GT(records, 300);
  EXPECT_GT(limitStops, 5);
  EXPECT_GT(pastTheStart, 5);
  EXPECT_GT(pastTheEnd, 5);
  EXPECT_GT(degenerate, 20);
  EXPECT_GT(codesInTargets, 100);
  std::cout << records << " records, " << limitStops << " stops on the limit, " << pastTheStart
            << " before the start, " << pastTheEnd << " past the end, " << degenerate
            << " degenerate\n";
}

TEST(PcrSearchEquivalence, SeedsOfMoreVariantsThanTargetWindowsEqualTheLiteralSearch) {
  // Short targets and primers with N runs near their 3' end under a high degeneracy limit:
  // their seeds stand for more variants than the target has windows, which the search
  // answers by a pass over the target instead of a look-up per variant.
  RandomInputs random(4096);
  std::int64_t records = 0;
  for (int round = 0; round < 40; ++round) {
    std::string target = random.target();
    target.resize(std::min<std::size_t>(target.size(), 1200));
    CheckedPrimers primers;
    for (int p = 0; p < 8; ++p) {
      std::string primer = random.primer(target);
      const auto run = std::min<std::size_t>(primer.size(), random.below(9));
      // The run ends at most four bases before the 3' end, where the seeds are.
      const std::size_t room = primer.size() - run;
      const std::size_t at = room - std::min<std::size_t>(room, random.below(5));
      primer.replace(at, run, std::string(run, 'N'));
      primers.push_back(testing::primerRow(primer, "P" + std::to_string(p)));
    }
    PcrSearchSettings settings = testing::standardSettings(random.below(3));
    settings.preset.SeedSize = 4 + random.below(3);
    settings.DegAnalysisLimit = std::int64_t{1} << 40;
    const PcrSearchResult literal = testing::literalPcrSearch(target, primers, settings);
    records += literal.queue.recordCount();
    IndexedTarget indexed(target);
    using Way = PcrSearchSettings::Candidates;
    for (const auto& [threads, way] :
         {std::pair{1, Way::PrimerByPrimer}, std::pair{2, Way::Blocks}, std::pair{2, Way::Scan}}) {
      settings.threads = threads;
      settings.candidates = way;
      expectSameResult(RunPCR_Thread(indexed, primers, settings), literal,
                       "round " + std::to_string(round) + ", threads " + std::to_string(threads));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  EXPECT_GT(records, 300);
}

TEST(PcrSearchEquivalence, EqualsTheLiteralSearchWithCoarseSeeds) {
  RandomInputs random(77);
  std::string target;
  while (target.size() <= 70000) target += random.target();
  CheckedPrimers primers;
  for (int p = 0; p < 2001; ++p) primers.push_back(testing::primerRow(random.primer(target), "P"));
  for (const int preset : {testing::kSmart, testing::kFastAndFurious}) {
    PcrSearchSettings settings = testing::standardSettings(preset);
    settings.coarseSeeds = true;
    const PcrSearchResult literal = testing::literalPcrSearch(target, primers, settings);
    EXPECT_EQ(literal.seedSize, 10);
    EXPECT_GT(literal.queue.recordCount(), 200);
    settings.threads = 2;
    IndexedTarget indexed(target);
    for (const auto way :
         {PcrSearchSettings::Candidates::Scan, PcrSearchSettings::Candidates::PrimerByPrimer}) {
      settings.candidates = way;
      expectSameResult(RunPCR_Thread(indexed, primers, settings), literal, settings.preset.Name);
    }
  }
}

// Enough primers that most windows of the target are a seed of one of them: the search reads
// the target once and builds no index, for the same queue.
TEST(PcrSearchEquivalence, ManyPrimersAreSearchedByOneReadOfTheTargetWithoutIndex) {
  RandomInputs random(2024);
  std::string target;
  while (target.size() <= 30000) target += random.target();
  CheckedPrimers primers;
  for (int p = 0; p < 400; ++p) primers.push_back(testing::primerRow(random.primer(target), "P"));
  PcrSearchSettings settings = testing::standardSettings(testing::kClassic);
  settings.MatchMaxNumber = 0;
  settings.threads = 2;
  const PcrSearchResult literal = testing::literalPcrSearch(target, primers, settings);
  EXPECT_GT(literal.queue.recordCount(), 50);
  IndexedTarget scanned(target);
  expectSameResult(RunPCR_Thread(scanned, primers, settings), literal, "chosen");
  EXPECT_EQ(scanned.indexBytes(), 0u);
  settings.MatchMaxNumber = 100'000;  // a limit leaves only the search primer by primer
  IndexedTarget indexed(target);
  expectSameResult(RunPCR_Thread(indexed, primers, settings), literal, "with a limit");
  EXPECT_GT(indexed.indexBytes(), 0u);
}

// A target of several sweep pieces, each of more than one block, with an element planted every
// 100 kb so that primers from it have sites in every piece and across their boundaries: the
// sweep and the scan give the queue of the search primer by primer.
TEST(PcrSearchEquivalence, SweepOfALongTargetEqualsTheSearchPrimerByPrimer) {
  RandomInputs random(5150);
  const std::string element = random.target().substr(0, 300) + std::string(300, 'A');
  std::string target;
  while (target.size() < 2'200'000) {
    target += random.target();
    if (target.size() / 100'000 != (target.size() + element.size()) / 100'000) target += element;
  }
  CheckedPrimers primers;
  for (int p = 0; p < 30; ++p) {
    primers.push_back(testing::primerRow(random.primer(target), "P" + std::to_string(p)));
    const std::string fromElement = random.primer(element.substr(0, 300));
    primers.push_back(testing::primerRow(fromElement, "E" + std::to_string(p)));
  }
  IndexedTarget indexed(target);
  PcrSearchSettings settings = testing::standardSettings(testing::kSmart);
  settings.threads = 1;
  using Way = PcrSearchSettings::Candidates;
  settings.candidates = Way::PrimerByPrimer;
  const PcrSearchResult byPrimer = RunPCR_Thread(indexed, primers, settings);
  EXPECT_GT(byPrimer.queue.recordCount(), 200);
  for (const auto& [threads, way] : {std::pair{1, Way::Blocks}, std::pair{2, Way::Blocks},
                                     std::pair{3, Way::Blocks}, std::pair{2, Way::Scan}}) {
    settings.threads = threads;
    settings.candidates = way;
    // The sweep or scan fills the first half of the progress, the primers' scoring the second.
    TaskProgress progress;
    expectSameResult(RunPCR_Thread(indexed, primers, settings, &progress), byPrimer,
                     "threads " + std::to_string(threads));
    EXPECT_EQ(progress.total(), 2 * std::ssize(primers));
    EXPECT_EQ(progress.done(), progress.total());
  }
}

}  // namespace
}  // namespace quillon
