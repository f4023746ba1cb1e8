// The specificity check of designed pairs against the synthetic 5 Mb genome, read from a FASTA
// file as a user's genome is: reading, the index and the search of the pairs' primers all
// counted, as a design run pays them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/sequence/sequence_ops.h"
#include "engine/session/pair_specificity.h"
#include "engine/session/workspace.h"
#include "peak_memory.h"
#include "synthetic_genome.h"

namespace quillon::bench {
namespace {

constexpr std::int64_t kGenomeLength = 5'000'000;
constexpr std::uint64_t kGenomeSeed = 42;
constexpr std::uint64_t kPairSeed = 11;
constexpr std::int64_t kPrimerLength = 20;

// `count` pairs as a design gives them: two 20-base primers 150 to 1,000 bases apart, cut
// from the genome (stretches holding N passed over).
std::vector<DesignedPair> designedPairs(const std::string& genome, std::int64_t count) {
  std::mt19937_64 random(kPairSeed);
  std::uniform_int_distribution<std::int64_t> length(150, 1000);
  std::uniform_int_distribution<std::int64_t> start(1, std::ssize(genome) - 1000);
  std::vector<DesignedPair> pairs;
  while (std::ssize(pairs) < count) {
    DesignedPair pair;
    pair.forward.pos = start(random);
    pair.length = length(random);
    pair.reverse.pos = pair.forward.pos + pair.length - 1;
    const std::string amplicon = genome.substr(static_cast<std::size_t>(pair.forward.pos - 1),
                                               static_cast<std::size_t>(pair.length));
    if (amplicon.find('N') != std::string::npos) continue;
    pair.forward.seq = amplicon.substr(0, kPrimerLength);
    pair.reverse.seq = complement(amplicon.substr(amplicon.size() - kPrimerLength));
    pairs.push_back(pair);
  }
  return pairs;
}

struct SpecificityBench {
  Workspace workspace;
  std::filesystem::path genomeFile;

  SpecificityBench() {
    const std::string genome = syntheticGenome(kGenomeLength, kGenomeSeed);
    genomeFile = std::filesystem::temp_directory_path() / "quillon-specificity-bench.fa";
    std::ofstream(genomeFile) << asFasta("synthetic", genome);
    workspace.setTarget("synthetic", genome);
  }
  ~SpecificityBench() { std::filesystem::remove(genomeFile); }
};

// Argument: the number of pairs checked.
void BM_SpecificityOnGenomeFile(benchmark::State& state) {
  static SpecificityBench bench;
  const std::vector<DesignedPair> pairs =
      designedPairs(std::string(bench.workspace.target()->text), state.range(0));
  SpecificitySettings settings;
  settings.check = true;
  settings.genome = bench.genomeFile;
  const JobInputs inputs = bench.workspace.jobInputs();
  std::int64_t specific = 0;
  std::int64_t offTargetProducts = 0;
  resetPeakMemory();
  for (auto _ : state) {
    TaskProgress progress;
    const auto checked = checkPairSpecificity(pairs, inputs, settings, 0, progress);
    specific = 0;
    offTargetProducts = 0;
    for (const PairSpecificity& pair : *checked) {
      specific += pair.specific ? 1 : 0;
      offTargetProducts += pair.offTargetProducts;
    }
  }
  state.counters["specific"] = static_cast<double>(specific);
  state.counters["off_target_products"] = static_cast<double>(offTargetProducts);
  state.counters["peak_MB"] = peakMemoryMegabytes();
}
BENCHMARK(BM_SpecificityOnGenomeFile)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillon::bench
