// Pairing and scoring the amplicons of a search: the whole-profile path the windows keep
// (profile of the target, pairing, batch scoring) against the streamed one of a batch run, on a
// synthetic 5 Mb genome with 4,000 primers, and a run on 250 Mb in one record with 1,000.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "engine/analysis/target_profile.h"
#include "engine/pcr/amplicon.h"
#include "engine/pcr/pcr_search.h"
#include "peak_memory.h"
#include "synthetic_genome.h"

namespace quillon::bench {
namespace {

constexpr std::uint64_t kGenomeSeed = 42;
constexpr std::uint64_t kPrimerSeed = 7;
constexpr std::int64_t kSmartPreset = 0;

struct SearchedGenome {
  std::string text;
  std::unique_ptr<IndexedTarget> target;
  MatchQueue queue;
};

CheckedPrimers checked(const std::vector<BenchPrimer>& list) {
  CheckedPrimers rows;
  for (const BenchPrimer& primer : list) rows.push_back({primer.sequence, primer.ID, "58", "", ""});
  return rows;
}

PcrSearchSettings smartOnTwoThreads() {
  PcrSearchSettings settings;
  settings.preset = standardMatchPresets()[kSmartPreset];
  settings.MatchMaxNumber = 0;  // every match
  settings.threads = 2;
  return settings;
}

// Searched once per size and primer count, outside the timing.
SearchedGenome& searched(std::int64_t length, std::int64_t primers) {
  static std::map<std::pair<std::int64_t, std::int64_t>, SearchedGenome> runs;
  SearchedGenome& run = runs[{length, primers}];
  if (!run.target) {
    run.text = syntheticGenome(length, kGenomeSeed);
    run.target = std::make_unique<IndexedTarget>(run.text);
    run.queue =
        RunPCR_Thread(*run.target, checked(primerPairsFrom(run.text, primers / 2, kPrimerSeed)),
                      smartOnTwoThreads())
            .queue;
  }
  return run;
}

// What the batch run did before: the whole profile, then the pairing kept and scored.
std::int64_t scoreThroughWholeProfile(const MatchQueue& queue, std::int64_t limit,
                                      const IndexedTarget& target, const ScoringTables& tables) {
  TaskProgress progress;
  const TargetCompositionProfile profile =
      *buildTargetCompositionProfile(target.sequence(), progress);
  std::vector<AmplificationClass> amplicons =
      CreateAmplifiedSequence(queue.records(), limit, target);
  scoreAmplicons(amplicons, queue.records(), profile, QualitySettings{}, tables);
  return std::ssize(amplicons);
}

std::int64_t scoreStreamed(const MatchQueue& queue, std::int64_t limit, const IndexedTarget& target,
                           const ScoringTables& tables) {
  std::int64_t count = 0;
  forEachScoredAmplicon(queue.records(), limit, target, QualitySettings{}, tables,
                        [&](const AmplificationClass&) { ++count; });
  return count;
}

std::int64_t scored(bool streamed, const MatchQueue& queue, std::int64_t limit,
                    const IndexedTarget& target, const ScoringTables& tables) {
  return streamed ? scoreStreamed(queue, limit, target, tables)
                  : scoreThroughWholeProfile(queue, limit, target, tables);
}

// Pairing and scoring alone; the search is done beforehand. peak_MB counts from the start of
// the scoring, genome, index and matches included.
void BM_Amplicons5Mb(benchmark::State& state) {
  SearchedGenome& run = searched(5'000'000, 4000);
  const std::int64_t limit = state.range(0) == 0 ? run.target->length() : state.range(0);
  const bool streamed = state.range(1) != 0;
  const ScoringTables tables(standardMatchPresets()[kSmartPreset]);
  std::int64_t amplicons = 0;
  resetPeakMemory();
  const double before = memoryMegabytes();
  for (auto _ : state) amplicons = scored(streamed, run.queue, limit, *run.target, tables);
  state.counters["amplicons"] = static_cast<double>(amplicons);
  state.counters["matches"] = static_cast<double>(run.queue.recordCount());
  state.counters["extra_MB"] = peakMemoryMegabytes() - before;
  state.SetLabel(streamed ? "streamed" : "whole profile");
}
BENCHMARK(BM_Amplicons5Mb)
    ->ArgNames({"limit", "streamed"})
    ->ArgsProduct({{5000, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Index, search (two threads), pairing and scoring on one 250 Mb record with 1,000 primers,
// limit 5,000. Run each case in a process of its own for a peak that is its own
// (--benchmark_filter).
void BM_Amplicons250Mb(benchmark::State& state) {
  const bool streamed = state.range(0) != 0;
  const std::string text = syntheticGenome(250'000'000, kGenomeSeed);
  const CheckedPrimers primers = checked(primerPairsFrom(text, 500, kPrimerSeed));
  const ScoringTables tables(standardMatchPresets()[kSmartPreset]);
  std::int64_t amplicons = 0;
  std::int64_t matches = 0;
  resetPeakMemory();
  for (auto _ : state) {
    IndexedTarget target(text);  // the search builds its seed index in it
    const MatchQueue queue = RunPCR_Thread(target, primers, smartOnTwoThreads()).queue;
    matches = queue.recordCount();
    amplicons = scored(streamed, queue, 5000, target, tables);
  }
  state.counters["amplicons"] = static_cast<double>(amplicons);
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["peak_MB"] = peakMemoryMegabytes();
  state.SetLabel(streamed ? "streamed" : "whole profile");
}
BENCHMARK(BM_Amplicons250Mb)
    ->ArgNames({"streamed"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace quillon::bench
