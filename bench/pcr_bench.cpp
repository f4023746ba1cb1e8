// In-silico PCR on a synthetic 5 Mb genome: the seed index, the search alone (index built
// once), the literal search it replaces, and whole `quillon-cli pcr` runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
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

// `way` of finding the candidates: 0 primer by primer, 1 every primer's at once block by
// block, 2 by one read of the target, -1 the search's own choice.
PcrSearchSettings settingsFor(std::int64_t preset, std::int64_t threads, std::int64_t way = -1) {
  PcrSearchSettings settings;
  settings.preset = standardMatchPresets()[static_cast<std::size_t>(preset)];
  settings.MatchMaxNumber = 0;
  using Way = PcrSearchSettings::Candidates;
  constexpr Way kWays[] = {Way::PrimerByPrimer, Way::Blocks, Way::Scan};
  if (way >= 0) settings.candidates = kWays[way];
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
  const PcrSearchSettings settings = settingsFor(state.range(1), 2, state.range(2));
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
    ->ArgNames({"primers", "preset", "way"})
    ->ArgsProduct({{200, 2000, 4000}, {0, 1, 2}, {-1}})
    ->ArgsProduct({{4000}, {0, 1}, {0, 1, 2}})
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
  double seconds = 0;
  std::int64_t outputLines = 0;
  int status = -1;
};

// The child's peak resident memory, read from /proc while it runs: the peak that wait4 reports
// would include the memory of this process, which the child had before it became quillon-cli.
// Readings taken before the child has become quillon-cli count nothing.
double peakOfChildMegabytes(pid_t child, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(child) + "/status");
  bool isProgram = false;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Name:")) isProgram = line.find(name) != std::string::npos;
    if (line.starts_with("VmHWM:") && isProgram) return std::stod(line.substr(6)) / 1024.0;  // kB
  }
  return 0.0;
}

// Runs `program` with its standard output in `outFile` (the bench folder's out.tsv when
// empty), timing it.
ChildRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                    std::string outFile = {}) {
  if (outFile.empty()) outFile = (benchFolder() / "out.tsv").string();
  std::vector<char*> argv;
  std::string path = program;
  const std::string name = std::filesystem::path(program).filename().string().substr(0, 15);
  argv.push_back(path.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const auto began = std::chrono::steady_clock::now();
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
    const double peak = peakOfChildMegabytes(child, name);
    if (peak > 0.0 && peak >= run.peakMegabytes) run.peakMegabytes = peak;
    ::usleep(1000);
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream output(outFile);
  for (std::string line; std::getline(output, line);) ++run.outputLines;
  return run;
}

ChildRun runCli(const std::vector<std::string>& arguments) {
  return runProgram(QUILLON_CLI_PATH, arguments);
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

// One record the size of a large human chromosome, 1,000 primers from it, "Smart". The genome
// has no repeats, so that the primers have about the sites chance gives them on a chromosome
// and the figures measure the index and the search rather than a repeat's products.
constexpr std::int64_t kChromosomeLength = 250'000'000;
constexpr std::int64_t kChromosomePrimers = 1000;

const std::string& chromosome() {
  static const std::string made = plainGenome(kChromosomeLength, kGenomeSeed);
  return made;
}

const std::vector<BenchPrimer>& chromosomePrimers() {
  static const std::vector<BenchPrimer> made =
      primerPairsFrom(chromosome(), kChromosomePrimers / 2, kPrimerSeed);
  return made;
}

// The index and the search (no amplicons, no output), two threads, every primer's candidates
// found block by block (way 1), by one read of the target without index (way 2, the search's
// choice for this many primers) or primer by primer (way 0): the same records, the last
// fetching each candidate's site from scattered memory.
void BM_PcrSearchChromosome(benchmark::State& state) {
  const CheckedPrimers rows = checked(chromosomePrimers());
  const PcrSearchSettings settings = settingsFor(0, 2, state.range(0));
  std::int64_t matches = 0;
  std::size_t indexBytes = 0;
  resetPeakMemory();
  for (auto _ : state) {
    IndexedTarget target(chromosome());
    matches = RunPCR_Thread(target, rows, settings).queue.recordCount();
    indexBytes = target.indexBytes();
  }
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["index_MB"] = static_cast<double>(indexBytes) / (1024.0 * 1024.0);
  state.counters["peak_MB"] = peakMemoryMegabytes();
  state.SetLabel(settings.preset.Name);
}
BENCHMARK(BM_PcrSearchChromosome)
    ->ArgName("way")
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The whole run as a user starts it: reading, index, search, amplicons and output.
void BM_CliPcrChromosome(benchmark::State& state) {
  const std::string target = writtenOnce("chromosome.fa", asFasta("chr", chromosome()));
  const std::string list =
      writtenOnce("chromosome_primers.fa", primersAsFasta(chromosomePrimers()));
  ChildRun run;
  for (auto _ : state) {
    run = runCli({"pcr", "--target", target, "--primers", list, "--preset", "Smart", "--limit",
                  kLimit, "--threads", "2"});
  }
  if (run.status != 0) state.SkipWithError("quillon-cli failed");
  state.counters["amplicons"] = static_cast<double>(run.outputLines - 1);
  state.counters["peak_MB"] = run.peakMegabytes;
  state.SetLabel("Smart");
}
BENCHMARK(BM_CliPcrChromosome)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Against ipcress on the 5 Mb genome and 2,000 pairs, both reading the same pair file in
// ipcress's five-column form (id, primer A, primer B, smallest and largest product).
// designed_found counts the pairs whose own product was found, and mismatched_found those of
// pairs with a changed primer.
constexpr std::int64_t kPeerPairs = 2000;

enum class Peer { QuillonClassic, QuillonSmart, IpcressExact, IpcressTwoMismatches };

std::string peerPairsFile() {
  const std::vector<BenchPrimer>& list = primers(kGenomeLength, 2 * kPeerPairs);
  std::string text;
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    const std::string id = list[i].ID.substr(0, list[i].ID.size() - 2);  // pairN
    text += id + " " + list[i].sequence + " " + list[i + 1].sequence + " 100 3100\n";
  }
  return writtenOnce("pairs.ipcress", text);
}

std::vector<std::string> cellsOf(const std::string& line) {
  std::istringstream fields(line);
  std::vector<std::string> cells;
  for (std::string cell; fields >> cell;) cells.push_back(cell);
  return cells;
}

// The pairs (pairN) found making their own product, read from the output of either program.
std::set<std::string> pairsFound(const std::string& outFile, Peer peer) {
  std::set<std::string> found;
  std::ifstream output(outFile);
  const bool isIpcress = peer == Peer::IpcressExact || peer == Peer::IpcressTwoMismatches;
  // quillon-cli: a table with a header; a pair's own product has two different primers and
  // names the pair in the pair column (the products of one primer alone name it too).
  std::size_t forwardColumn = 0;
  std::size_t reverseColumn = 0;
  std::size_t pairColumn = 0;
  bool headerRead = false;
  for (std::string line; std::getline(output, line);) {
    const std::vector<std::string> cells = cellsOf(line);
    if (isIpcress) {
      // ipcress: sequence id length A start mismatches B start mismatches description
      if (cells.size() >= 3 && cells[0] == "ipcress:") found.insert(cells[2]);
      continue;
    }
    if (!headerRead) {
      for (std::size_t c = 0; c < cells.size(); ++c) {
        if (cells[c] == "forward_id") forwardColumn = c;
        if (cells[c] == "reverse_id") reverseColumn = c;
        if (cells[c] == "pair") pairColumn = c;
      }
      headerRead = true;
      continue;
    }
    const std::size_t last = std::max({forwardColumn, reverseColumn, pairColumn});
    if (cells.size() <= last) continue;
    if (cells[forwardColumn] != cells[reverseColumn]) found.insert(cells[pairColumn]);
  }
  return found;
}

bool peerMissing(Peer peer) {
  const bool isIpcress = peer == Peer::IpcressExact || peer == Peer::IpcressTwoMismatches;
  return isIpcress && std::system("which ipcress > /dev/null 2>&1") != 0;
}

std::string peerGenome() {
  return writtenOnce("genome_" + std::to_string(kGenomeLength) + ".fa",
                     asFasta("synthetic", genome(kGenomeLength)));
}

ChildRun runPeer(Peer peer, const std::string& target, const std::string& outFile) {
  switch (peer) {
    case Peer::QuillonClassic:
    case Peer::QuillonSmart:
      return runProgram(
          QUILLON_CLI_PATH,
          {"pcr", "--target", target, "--pairs", peerPairsFile(), "--preset",
           peer == Peer::QuillonSmart ? "Smart" : "Classic", "--limit", kLimit, "--threads", "2"},
          outFile);
    case Peer::IpcressExact:
    case Peer::IpcressTwoMismatches:
      break;
  }
  return runProgram("/usr/bin/ipcress",
                    {"--input", peerPairsFile(), "--sequence", target, "--mismatch",
                     peer == Peer::IpcressExact ? "0" : "2", "--pretty", "false"},
                    outFile);
}

void BM_PeerPairs(benchmark::State& state) {
  const auto peer = static_cast<Peer>(state.range(0));
  if (peerMissing(peer)) {
    state.SkipWithError("ipcress is not installed (Debian package exonerate)");
    return;
  }
  const std::string target = peerGenome();
  const std::vector<BenchPrimer>& list = primers(kGenomeLength, 2 * kPeerPairs);
  const std::string outFile = (benchFolder() / "peer.out").string();
  ChildRun run;
  for (auto _ : state) {
    run = runPeer(peer, target, outFile);
    state.SetIterationTime(run.seconds);
  }
  if (run.status != 0) state.SkipWithError("the program failed");
  const std::set<std::string> found = pairsFound(outFile, peer);
  std::int64_t designed = 0;
  std::int64_t mismatched = 0;
  std::int64_t mismatchedFound = 0;
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    const std::string id = list[i].ID.substr(0, list[i].ID.size() - 2);
    const bool isFound = found.contains(id);
    designed += isFound ? 1 : 0;
    if (list[i].mismatches + list[i + 1].mismatches > 0) {
      ++mismatched;
      mismatchedFound += isFound ? 1 : 0;
    }
  }
  state.counters["designed_found"] = static_cast<double>(designed);
  state.counters["mismatched_pairs"] = static_cast<double>(mismatched);
  state.counters["mismatched_found"] = static_cast<double>(mismatchedFound);
  state.counters["peak_MB"] = run.peakMegabytes;
  const char* labels[] = {"quillon-cli Classic", "quillon-cli Smart", "ipcress --mismatch 0",
                          "ipcress --mismatch 2"};
  state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_PeerPairs)
    ->ArgName("peer")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// Classic and ipcress allowing no mismatch run in turn, 15 times each, on the same inputs as
// BM_PeerPairs: a machine whose speed drifts from minute to minute slows both alike, where
// repetitions of one program and then of the other may land in different weather. The time is
// Classic's median; `ratio` divides it by ipcress's median.
void BM_PeerPairsInTurn(benchmark::State& state) {
  if (peerMissing(Peer::IpcressExact)) {
    state.SkipWithError("ipcress is not installed (Debian package exonerate)");
    return;
  }
  const std::string target = peerGenome();
  const std::string outFile = (benchFolder() / "peer.out").string();
  constexpr int kTurns = 15;
  const auto median = [](std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
  };
  for (auto _ : state) {
    std::vector<double> classic;
    std::vector<double> ipcress;
    for (int turn = 0; turn < kTurns; ++turn) {
      classic.push_back(runPeer(Peer::QuillonClassic, target, outFile).seconds);
      ipcress.push_back(runPeer(Peer::IpcressExact, target, outFile).seconds);
    }
    state.SetIterationTime(median(classic));
    state.counters["ipcress_ms"] = 1000.0 * median(ipcress);
    state.counters["ratio"] = median(classic) / median(ipcress);
  }
}
BENCHMARK(BM_PeerPairsInTurn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace quillon::bench
