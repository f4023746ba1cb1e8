#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/display/map_view.h"
#include "engine/display/match_symbols.h"
#include "engine/pcr/amplicon.h"

namespace quillon {
namespace {

constexpr std::int64_t kTargetLength = 1'000'000;
constexpr std::int64_t kMapWidth = 813;

// 100 matches spread over a 1 Mb target, half of them forward, paired without a limit: the
// 2,500 amplicons of the worst run the window allows.
struct LargeRun {
  std::vector<SymbolSite> sites;
  std::vector<AmplificationClass> amplicons;

  LargeRun() {
    std::mt19937 random(7);
    for (int i = 0; i < 100; ++i) {
      sites.push_back({i % 2 == 0, static_cast<std::int64_t>(random() % kTargetLength) + 1, 20});
    }
    for (std::size_t f = 0; f < sites.size(); ++f) {
      if (!sites[f].forward) continue;
      for (std::size_t b = 0; b < sites.size(); ++b) {
        if (sites[b].forward) continue;
        AmplificationClass amplicon;
        amplicon.PrimerF = static_cast<std::int64_t>(f) + 1;
        amplicon.PrimerB = static_cast<std::int64_t>(b) + 1;
        amplicon.MatchStart = sites[f].targetStartMatch;
        amplicon.MatchEnd = sites[b].targetStartMatch + 20;
        amplicons.push_back(amplicon);
      }
    }
  }
};

// What one zoom step costs the symbols and the bars: every symbol placed, every bar's bounds.
void BM_LayoutOfSymbolsAndBarsAfterAZoom(benchmark::State& state) {
  const LargeRun run;
  MapView view(kMapWidth, kTargetLength);
  view.zoom(ZoomMode::In);
  for (auto _ : state) {
    std::vector<SymbolPlacement> symbols;
    for (const SymbolSite& site : run.sites) {
      symbols.push_back(placeMatchSymbol(view, 33, 0, 60, site));
    }
    std::int64_t width = 0;
    for (const AmplificationClass& amplicon : run.amplicons) {
      const auto& f = symbols[static_cast<std::size_t>(amplicon.PrimerF - 1)];
      const auto& b = symbols[static_cast<std::size_t>(amplicon.PrimerB - 1)];
      width += ampliconBarBounds(f.origin, b.origin, 33, kMapWidth, 1, 0).width;
    }
    benchmark::DoNotOptimize(width);
  }
  state.counters["amplicons"] = static_cast<double>(run.amplicons.size());
}
BENCHMARK(BM_LayoutOfSymbolsAndBarsAfterAZoom);

// The regrouping of the bars when a primer's symbol is hovered.
void BM_RegroupBarsForAHoveredMatch(benchmark::State& state) {
  const LargeRun run;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ampliconRowOrder(run.amplicons, HoveredMatch{1, true}));
  }
}
BENCHMARK(BM_RegroupBarsForAHoveredMatch);

}  // namespace
}  // namespace quillon
