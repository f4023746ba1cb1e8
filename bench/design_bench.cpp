#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/analysis/target_profile.h"
#include "engine/design/design_search.h"
#include "engine/design/imposed_primer_search.h"
#include "engine/hybridisation/match_preset.h"
#include "peak_memory.h"

namespace quillon {
namespace {

// A 3 kb target of evenly drawn bases, the same at every run.
const std::string& threeKilobaseTarget() {
  static const std::string target = [] {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> base(0, 3);
    std::string bases(3000, 'A');
    for (char& b : bases) b = "ACGT"[base(random)];
    return bases;
  }();
  return target;
}

struct DesignBench {
  TargetCompositionProfile profile;
  QualitySettings settings;
  ScoringTables tables{standardMatchPresets()[0]};

  DesignBench() {
    TaskProgress progress;
    profile = buildTargetCompositionProfile(threeKilobaseTarget(), progress).value();
  }
  DesignContext context() const {
    return {threeKilobaseTarget(), profile, settings, tables, LocalizedTexts::englishDefaults()};
  }
};

void runDesign(benchmark::State& state, const DesignParameters& parameters) {
  static const DesignBench bench;
  const DesignContext context = bench.context();
  DesignRunOptions options;
  options.threads = static_cast<unsigned>(state.range(0));
  std::size_t forwards = 0;
  std::size_t reverses = 0;
  for (auto _ : state) {
    const DesignSearchPlan plan = prepareDesignSearch(parameters, context, {}, {});
    TaskProgress progress;
    const auto result = runDesignSearch(plan, context, progress, options);
    forwards = result->PrimerF.size();
    reverses = result->PrimerB.size();
    benchmark::DoNotOptimize(result->FoundPrimers.data());
  }
  state.counters["forward_candidates"] = static_cast<double>(forwards);
  state.counters["reverse_candidates"] = static_cast<double>(reverses);
}

// Every field as a fresh design window leaves it: both zones span the target.
void BM_DesignDefaults3kb(benchmark::State& state) { runDesign(state, DesignParameters{}); }
BENCHMARK(BM_DesignDefaults3kb)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The common use: amplify a selected 500-base region with 200 bases of margin on each side.
void BM_DesignSelectedRegion3kb(benchmark::State& state) {
  DesignParameters p;
  p.xFmin = 801;
  p.xFmax = 1001;
  p.xBmin = 1500;
  p.xBmax = 1700;
  p.LAmpMin = 500;
  p.LAmpMax = 900;
  runDesign(state, p);
}
BENCHMARK(BM_DesignSelectedRegion3kb)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The check of an imposed primer of 30 N on a 6 kb target with the preset fresh preferences
// choose: it faces every start of both strands, so every site of the target is a site of the
// primer (about 12,000), each knowing all the others. peak_MB is the process's peak during the
// check.
void BM_ImposedPrimerOf30NOn6kb(benchmark::State& state) {
  std::mt19937 random(6000);
  std::string bases(6000, 'A');
  for (char& b : bases) b = "ACGT"[random() % 4];
  IndexedTarget target(bases);
  const MATCH_preset preset = standardMatchPresets()[kStandardChosenPreset];
  const ScoringTables tables(preset);
  const ImposedPrimerMatchFinder find = imposedPrimerSearch(target, preset, tables);
  const std::string primer(30, 'N');
  target.seedIndex(static_cast<int>(preset.SeedSize));
  std::size_t sites = 0;
  bench::resetPeakMemory();
  for (auto _ : state) sites = find(primer, true).size();
  state.counters["sites"] = static_cast<double>(sites);
  state.counters["peak_MB"] = bench::peakMemoryMegabytes();
}
BENCHMARK(BM_ImposedPrimerOf30NOn6kb)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillon
