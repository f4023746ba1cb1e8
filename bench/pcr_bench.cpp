// In-silico PCR on a synthetic 5 Mb genome: the seed index, the search alone (index built
// once), the literal search it replaces, and whole `quillon-cli pcr` runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/pcr/pcr_search.h"
#include "literal_pcr_search.h"
#include "peak_memory.h"
#include "synthetic_genome.h"

namespace quillon::bench {
namespace {

constexpr std::int64_t kGenomeLength = 5'000'000;
constexpr std::int64_t kSmallGenomeLength = 1'000'000;
constexpr std::uint64_t kGenomeSeed = 42;
constexpr std::uint64_t kPrimerSeed = 7;
const char* const kLimit = "3000";  // amplicon limit of the CLI runs: products reach 3 kb

const std::string& genome(std::int64_t length) {
  static std::map<std::int64_t, std::string> genomes;
  auto found = genomes.find(length);
  if (found == genomes.end())
    found = genomes.emplace(length, syntheticGenome(length, kGenomeSeed)).first;
  return found->second;
}

const std::vector<BenchPrimer>& primers(std::int64_t genomeLength, std::int64_t count) {
  static std::map<std::pair<std::int64_t, std::int64_t>, std::vector<BenchPrimer>> lists;
  const auto key = std::make_pair(genomeLength, count);
  auto found = lists.find(key);
  if (found == lists.end()) {
    found = lists.emplace(key, primerPairsFrom(genome(genomeLength), count / 2, kPrimerSeed)).first;
  }
  return found->second;
}

CheckedPrimers checked(const std::vector<BenchPrimer>& list) {
  CheckedPrimers rows;
  for (const BenchPrimer& primer : list) rows.push_back({primer.sequence, primer.ID, "58", "", ""});
  return rows;
}

PcrSearchSettings settingsFor(std::int64_t preset, std::int64_t threads) {
  PcrSearchSettings settings;
  settings.preset = standardMatchPresets()[static_cast<std::size_t>(preset)];
  settings.MatchMaxNumber = 0;
  settings.threads = threads;
  return settings;
}

// What a search may hold at most: 10 bytes per target base and 100 MB.
double memoryBudgetMegabytes(std::int64_t targetLength) {
  return (10.0 * static_cast<double>(targetLength)) / (1024.0 * 1024.0) + 100.0;
}

void BM_SeedIndex(benchmark::State& state) {
  const std::string& target = genome(state.range(0));
  const auto seedSize = static_cast<int>(state.range(1));
  std::size_t bytes = 0;
  for (auto _ : state) {
    IndexedTarget indexed(target);
    bytes = indexed.seedIndex(seedSize)->memoryBytes();
  }
  state.counters["index_bytes_per_base"] =
      static_cast<double>(bytes) / static_cast<double>(target.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SeedIndex)
    ->ArgNames({"length", "seed"})
    ->Args({kSmallGenomeLength, 6})
    ->Args({kGenomeLength, 6})
    ->Args({kSmallGenomeLength, 10})
    ->Args({kGenomeLength, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The search alone, on two threads, without match limit; the index of the run's seed size is
// built beforehand. peak_MB is the process's peak during the search, genome and index
// included, to be read against budget_MB. With 4,000 primers and "Smart" the repeats give
// primers with thousands of sites each.
void BM_PcrSearch(benchmark::State& state) {
  static IndexedTarget target(genome(kGenomeLength));
  const CheckedPrimers rows = checked(primers(kGenomeLength, state.range(0)));
  const PcrSearchSettings settings = settingsFor(state.range(1), 2);
  const std::int64_t seedSize = effectiveSeedSize(settings);
  target.seedIndex(static_cast<int>(seedSize));
  std::int64_t matches = 0;
  resetPeakMemory();
  for (auto _ : state) matches = RunPCR_Thread(target, rows, settings).queue.recordCount();
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["seed"] = static_cast<double>(seedSize);
  state.counters["peak_MB"] = peakMemoryMegabytes();
  state.counters["budget_MB"] = memoryBudgetMegabytes(target.length());
  state.SetLabel(settings.preset.Name);
}
BENCHMARK(BM_PcrSearch)
    ->ArgNames({"primers", "preset"})
    ->ArgsProduct({{200, 2000, 4000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// A repeat family of 4,700 copies of a 60-base element in the 5 Mb genome, and the 4,000
// primers of the list of which 30 are taken from the element: each of those has about 4,700
// sites, the others their usual few. This is the list that once took 25 s and 5.7 GB, every
// site holding the queue indexes of all its primer's sites.
constexpr std::int64_t kFamilyElementLength = 60;
constexpr std::int64_t kFamilyCopies = 4700;
constexpr std::int64_t kFamilyPrimers = 30;

struct RepeatFamilyRun {
  std::string genome;
  CheckedPrimers primers;
};

const RepeatFamilyRun& repeatFamilyRun() {
  static const RepeatFamilyRun run = [] {
    RepeatFamilyRun made{genome(kGenomeLength), {}};
    const std::string element =
        plantRepeatFamily(made.genome, kFamilyElementLength, kFamilyCopies, kGenomeSeed + 1);
    made.primers = checked(primers(kGenomeLength, 4000 - kFamilyPrimers));
    for (std::int64_t i = 0; i < kFamilyPrimers; ++i) {
      const std::string primer = element.substr(static_cast<std::size_t>(i), 20 + i % 6);
      made.primers.push_back({primer, "family" + std::to_string(i + 1), "58", "", ""});
    }
    return made;
  }();
  return run;
}

void BM_PcrSearchRepeatFamily(benchmark::State& state) {
  const RepeatFamilyRun& run = repeatFamilyRun();
  static IndexedTarget target(run.genome);
  const PcrSearchSettings settings = settingsFor(state.range(0), 2);
  const std::int64_t seedSize = effectiveSeedSize(settings);
  target.seedIndex(static_cast<int>(seedSize));
  std::int64_t matches = 0;
  resetPeakMemory();
  const double before = memoryMegabytes();
  for (auto _ : state) matches = RunPCR_Thread(target, run.primers, settings).queue.recordCount();
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["before_MB"] = before;
  state.counters["peak_MB"] = peakMemoryMegabytes();
  state.counters["budget_MB"] = memoryBudgetMegabytes(target.length());
  state.SetLabel(settings.preset.Name);
}
BENCHMARK(BM_PcrSearchRepeatFamily)
    ->ArgName("preset")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The literal search: a byte search of the whole target for every seed variant of every primer.
void BM_LiteralPcrSearch(benchmark::State& state) {
  const std::string& target = genome(kGenomeLength);
  const CheckedPrimers rows = checked(primers(kGenomeLength, state.range(0)));
  const PcrSearchSettings settings = settingsFor(state.range(1), 1);
  std::int64_t matches = 0;
  for (auto _ : state)
    matches = testing::literalPcrSearch(target, rows, settings).queue.recordCount();
  state.counters["matches"] = static_cast<double>(matches);
  state.SetLabel(settings.preset.Name);
}
BENCHMARK(BM_LiteralPcrSearch)
    ->ArgNames({"primers", "preset"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Args({200, 2})
    ->Args({4000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

std::filesystem::path benchFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("quillon-pcr-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

std::string writtenOnce(const std::string& name, const std::string& content) {
  const std::filesystem::path file = benchFolder() / name;
  if (!std::filesystem::exists(file)) std::ofstream(file, std::ios::binary) << content;
  return file.string();
}

struct ChildRun {
  double peakMegabytes = 0;
  std::int64_t outputLines = 0;
  int status = -1;
};

// The child's peak resident memory, read from /proc while it runs: the peak that wait4 reports
// would include the memory of this process, which the child had before it became quillon-cli.
// Readings taken before the child has become quillon-cli count nothing.
double peakOfChildMegabytes(pid_t child) {
  std::ifstream status("/proc/" + std::to_string(child) + "/status");
  bool isCli = false;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Name:")) isCli = line.find("quillon-cli") != std::string::npos;
    if (line.starts_with("VmHWM:") && isCli) return std::stod(line.substr(6)) / 1024.0;  // kB
  }
  return 0.0;
}

ChildRun runCli(const std::vector<std::string>& arguments) {
  const std::string outFile = (benchFolder() / "out.tsv").string();
  std::vector<char*> argv;
  std::string cli = QUILLON_CLI_PATH;
  argv.push_back(cli.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, STDOUT_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ChildRun run;
  int status = 0;
  // Polled every millisecond until it ends: VmHWM only grows, so the last reading is the peak
  // unless the peak comes in the run's last millisecond.
  while (::waitpid(child, &status, WNOHANG) == 0) {
    const double peak = peakOfChildMegabytes(child);
    if (peak > 0.0 && peak >= run.peakMegabytes) run.peakMegabytes = peak;
    ::usleep(1000);
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream output(outFile);
  for (std::string line; std::getline(output, line);) ++run.outputLines;
  return run;
}

// A whole run, reading, rating, index, search and output included, as a user starts it.
void BM_CliPcr(benchmark::State& state) {
  const std::int64_t length = state.range(0);
  const std::int64_t count = state.range(1);
  const std::string presetName =
      standardMatchPresets()[static_cast<std::size_t>(state.range(2))].Name;
  const std::string target =
      writtenOnce("genome_" + std::to_string(length) + ".fa", asFasta("synthetic", genome(length)));
  const std::string list =
      writtenOnce("primers_" + std::to_string(length) + "_" + std::to_string(count) + ".fa",
                  primersAsFasta(primers(length, count)));
  ChildRun run;
  for (auto _ : state) {
    run = runCli({"pcr", "--target", target, "--primers", list, "--preset", presetName, "--limit",
                  kLimit, "--threads", "2"});
  }
  if (run.status != 0) state.SkipWithError("quillon-cli failed");
  state.counters["amplicons"] = static_cast<double>(run.outputLines - 1);
  state.counters["peak_MB"] = run.peakMegabytes;
  state.counters["budget_MB"] = memoryBudgetMegabytes(length);
  state.SetLabel(presetName);
}
BENCHMARK(BM_CliPcr)
    ->ArgNames({"length", "primers", "preset"})
    ->ArgsProduct({{kGenomeLength}, {200, 4000}, {0, 1, 2}})
    ->Args({kSmallGenomeLength, 100, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// The repeat-family list as a user runs it, listing the matches: Smart, no match limit, two
// threads. (Its amplicons, three million products between the family's copies, are another
// cost.)
void BM_CliPcrRepeatFamily(benchmark::State& state) {
  const RepeatFamilyRun& family = repeatFamilyRun();
  std::vector<BenchPrimer> list;
  for (const CheckedPrimer& row : family.primers) list.push_back({row.ID, row.sequence});
  const std::string target = writtenOnce("family_genome.fa", asFasta("family", family.genome));
  const std::string primerFile = writtenOnce("family_primers.fa", primersAsFasta(list));
  ChildRun run;
  for (auto _ : state) {
    run =
        runCli({"pcr", "--target", target, "--primers", primerFile, "--matches", "--threads", "2"});
  }
  if (run.status != 0) state.SkipWithError("quillon-cli failed");
  state.counters["matches"] = static_cast<double>(run.outputLines - 1);
  state.counters["peak_MB"] = run.peakMegabytes;
  state.counters["budget_MB"] = memoryBudgetMegabytes(kGenomeLength);
}
BENCHMARK(BM_CliPcrRepeatFamily)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace quillon::bench
