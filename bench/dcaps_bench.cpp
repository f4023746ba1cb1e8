#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/dcaps/dcaps_analysis.h"
#include "engine/dcaps/dcaps_site_search.h"
#include "engine/enzymes/enzyme_database_init.h"
#include "engine/enzymes/rebase_file.h"
#include "engine/hybridisation/match_preset.h"

namespace quillon {
namespace {

// The longest target the marker search takes, the SNP in its middle.
std::string threeKilobaseTarget() {
  std::mt19937 random(42);
  std::string bases;
  for (int i = 0; i < 3000; ++i) bases += "ACGT"[random() % 4];
  bases[1499] = 'a';
  return bases;
}

const std::vector<RestrictionEnzyme>& shippedEnzymes() {
  static const std::vector<RestrictionEnzyme> enzymes = [] {
    x_REBase_MAIN rebase(findRebaseFile().value_or(std::filesystem::path()));
    return enzymesFromRebase(rebase).database.REArray;
  }();
  return enzymes;
}

// The search over every commercial enzyme of the shipped REBASE file, with the rows (next
// sites and suggested primers) of its results.
void BM_dCAPSSearchOf3kbTargetWithShippedEnzymes(benchmark::State& state) {
  const std::string target = threeKilobaseTarget();
  const ScoringTables tables(standardMatchPresets()[kStandardChosenPreset]);
  const std::vector<RestrictionEnzyme>& enzymes = shippedEnzymes();
  std::size_t rows = 0;
  for (auto _ : state) {
    const dCAPSAnalysis analysis = rundCAPSSearch(target, {1500, 'a'}, 'g', enzymes, tables);
    rows = analysis.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["enzymes"] = static_cast<double>(enzymes.size());
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_dCAPSSearchOf3kbTargetWithShippedEnzymes)->Unit(benchmark::kMillisecond);

// Enzymes of 4 to 10 bases whose sites are mostly N: each fits nearly every window over the
// SNP in both versions, so the search finds several sites per enzyme and most of them are
// removed in pairs (a site both versions carry tells them apart no better than none).
std::vector<RestrictionEnzyme> degenerateEnzymes(std::int64_t count) {
  std::mt19937 random(8000);
  std::vector<RestrictionEnzyme> enzymes;
  for (std::int64_t i = 0; i < count; ++i) {
    RestrictionEnzyme enzyme;
    enzyme.Name = "Deg" + std::to_string(i);
    const std::size_t length = 4 + random() % 7;
    for (std::size_t b = 0; b < length; ++b) {
      enzyme.recognition_sequence += random() % 4 == 0 ? "ACGTRYSWKM"[random() % 10] : 'N';
    }
    enzymes.push_back(std::move(enzyme));
  }
  return enzymes;
}

void BM_dCAPSSearchWithDegenerateEnzymes(benchmark::State& state) {
  const std::string target = threeKilobaseTarget();
  const ScoringTables tables(standardMatchPresets()[kStandardChosenPreset]);
  const std::vector<RestrictionEnzyme> enzymes = degenerateEnzymes(state.range(0));
  const std::size_t sites = enumeratedCAPSSites(target, {1500, 'a'}, 'g', enzymes, tables).size();
  std::size_t rows = 0;
  for (auto _ : state) {
    const dCAPSAnalysis analysis = rundCAPSSearch(target, {1500, 'a'}, 'g', enzymes, tables);
    rows = analysis.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["sites"] = static_cast<double>(sites);
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_dCAPSSearchWithDegenerateEnzymes)
    ->Arg(1000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quillon
