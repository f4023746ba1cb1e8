/*
 * Times four steps for a list of ten thousand rated primers: turning the list into file text,
 * saving it to disk, parsing the text back, and reading a file from disk and parsing it. Every
 * benchmark shares one store, built once on first use by tenThousandPrimers. Each benchmark
 * reports the primers handled per iteration, so that runs compare as items per second. The save
 * and open benchmarks write to a temporary file named after the process and remove it once their
 * loop ends.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/file_io.h"
#include "engine/primers/primer_comment.h"
#include "engine/primers/primer_list_file.h"

namespace quillon {
namespace {

// Each benchmark multiplies its iteration count by this to report items processed, so it must
// match the number of rows the store is built with.
constexpr int kPrimers = 10000;
// Written into the file text and passed back as the load options' quality parameters, so each load
// reads the text under the parameters it was written with.
constexpr std::string_view kParameters = "40/60/50/68";

// Rated rows as a real list holds them: the quality tagged text with its nested TM element,
// an owner, a family and a short comment.
const PrimerStore& tenThousandPrimers() {
  // A function-local static built by a lambda that is called at once, so the store is made only on
  // the first call; each benchmark calls this before its timed loop, which keeps the build out of
  // every timing.
  static const PrimerStore store = [] {
    PrimerStore list;
    list.addOwner("Ann");
    list.addFamily({"200/30/30", "Actin"});
    const std::string bases = "ACGTTGCAAGGCTTAACGGATCCA";
    for (int i = 0; i < kPrimers; ++i) {
      PrimerRecord& record = list.row(list.NewPrimerMethod());
      // Start and length both vary with the row: for i = 7 the sequence starts at offset 2 and
      // takes 18 + 1 = 19 bases, while for i = 29 it starts at 4 and asks for 23 bases, and substr
      // then gives only the 20 bases that are left.
      record[kSequenceColumn] = bases.substr(static_cast<std::size_t>(i % 5), 18 + i % 6);
      record[kNameColumn].append("actin exon ").append(std::to_string(i % 40)).append(" forward");
      record[kOwnerColumn] = "Ann";
      // Taken from the stored sequence rather than from 18 + i % 6, so the length still agrees
      // when substr has cut the sequence short.
      record[kLengthColumn] = std::to_string(record[kSequenceColumn].size());
      record[kQualityColumn] = std::to_string(60 + i % 40);
      record[kTMColumn] = std::to_string(52 + i % 10);
      // Every third row, starting at row 0, joins the one family added above; the other rows leave
      // the column as it was.
      if (i % 3 == 0) record[kFamilyColumn].push_back('1');  // family 1
      record[kDetailsColumn] = DetailsWithComment(
          "<TM><Value>58</Value><Class>Good</Class></TM><GC><Value>50</Value><Class>Good</Class>"
          "</GC><EndStability><Value>3</Value><Class>Good</Class></EndStability><Complexity>"
          "<Value>90</Value><Class>Good</Class></Complexity><SelfEndDimer><Value>8</Value>"
          "<Class>Good</Class></SelfEndDimer><GlobalNote>95</GlobalNote>",
          "ordered 2021\nworks at 58 C");
    }
    return list;
  }();
  return store;
}

// Named with the process ID, so two benchmark processes running at once write separate files in
// the temporary directory.
std::filesystem::path benchFile() {
  return std::filesystem::temp_directory_path() /
         ("quillon-bench-" + std::to_string(::getpid()) + ".qpl");
}

// Times only building the text in memory; the size of the last text becomes the file_bytes
// counter, and DoNotOptimize on its data stops the unused string from being dropped.
void BM_PrimerListFileText(benchmark::State& state) {
  const PrimerStore& store = tenThousandPrimers();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = PrimerListFileText(store, kParameters);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(state.iterations() * kPrimers);
}
BENCHMARK(BM_PrimerListFileText)->Unit(benchmark::kMillisecond);

// Includes the flush to disk and the rename of the atomic save.
void BM_SavePrimerList(benchmark::State& state) {
  const PrimerStore& store = tenThousandPrimers();
  const std::filesystem::path file = benchFile();
  // Every iteration saves to the same path and replaces the file left by the one before; the file
  // is removed only after the loop.
  for (auto _ : state) SavePrimerList(file, store, kParameters);
  std::filesystem::remove(file);
  state.SetItemsProcessed(state.iterations() * kPrimers);
}
BENCHMARK(BM_SavePrimerList)->Unit(benchmark::kMillisecond);

void BM_LoadPrimerList(benchmark::State& state) {
  // The text is built once before the loop, so the timing covers only the parsing into a new
  // store.
  const std::string text = PrimerListFileText(tenThousandPrimers(), kParameters);
  PrimerListLoadOptions options;
  options.qualityParameters = std::string(kParameters);
  for (auto _ : state) {
    PrimerListLoadResult result = LoadPrimerList(text, options);
    // Reading the primer count keeps the parsed result alive, so the parse is not optimized away.
    benchmark::DoNotOptimize(result.store.primerCount());
  }
  state.SetItemsProcessed(state.iterations() * kPrimers);
}
BENCHMARK(BM_LoadPrimerList)->Unit(benchmark::kMillisecond);

// Unlike BM_LoadPrimerList, each iteration reads the whole file from disk before parsing, so the
// gap between the two shows the cost of the read.
void BM_OpenPrimerListFile(benchmark::State& state) {
  const std::filesystem::path file = benchFile();
  SavePrimerList(file, tenThousandPrimers(), kParameters);
  PrimerListLoadOptions options;
  options.qualityParameters = std::string(kParameters);
  for (auto _ : state) {
    PrimerListLoadResult result = LoadPrimerList(readWholeFile(file), options);
    benchmark::DoNotOptimize(result.store.primerCount());
  }
  std::filesystem::remove(file);
  state.SetItemsProcessed(state.iterations() * kPrimers);
}
BENCHMARK(BM_OpenPrimerListFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
