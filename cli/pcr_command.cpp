#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/primer_files.h"
#include "engine/analysis/primer_quality.h"
#include "engine/analysis/target_profile.h"
#include "engine/pcr/amplicon.h"
#include "engine/pcr/pcr_search.h"
#include "engine/sequence/text_case.h"
#include "engine/targets/target_file_reader.h"
#include "engine/texts/localized_texts.h"

namespace quillon::cli {
namespace {

struct PcrOptions {
  std::string target;
  PrimerFileOptions primers;
  std::string preset;  // empty: the one fresh preferences choose
  std::string limit = "0";
  std::int64_t maxMatches = 0;
  std::int64_t threads = 0;
  bool matches = false;
};

MATCH_preset presetNamed(const std::string& name) {
  const std::vector<MATCH_preset> presets = standardMatchPresets();
  if (name.empty()) return presets[static_cast<std::size_t>(kStandardChosenPreset)];
  std::string names;
  for (const MATCH_preset& preset : presets) {
    if (equalsIgnoringCase(preset.Name, name)) return preset;
    names += (names.empty() ? "\"" : ", \"") + preset.Name + "\"";
  }
  failWith("unknown preset \"" + name + "\": choose " + names + ".");
}

void checkLimit(const std::string& limit) {
  const bool digits = !limit.empty() && limit.find_first_not_of("0123456789") == std::string::npos;
  if (!digits)
    failWith("--limit expects a whole number of bases (0 for no limit), got \"" + limit + "\".");
}

std::string readTarget(const std::string& file) {
  TargetReading target = readTargetFile(file);
  if (target.refusal == TargetRefusal::Unreadable) failWith(target.message);
  if (!target.accepted()) failWith(file + ": " + target.message);
  if (target.sequence.empty()) failWith(file + ": the file holds no target sequence.");
  return std::move(target.sequence);
}

// Every primer of the file is ticked and rated as the window rates it, so that the Tm behind
// the amplicon figures is the one the window shows.
CheckedPrimers ratedPrimers(const PrimerFileOptions& file, const ScoringTables& tables) {
  ReadPrimers read = readPrimerFile(file);
  for (const std::string& problem : read.problems) {
    std::cerr << "quillon-cli: " << file.file << ": " << problem << "\n";
  }
  if (read.store.primerCount() == 0) {
    failWith(file.file + ": " +
             LocalizedTexts::englishDefaults().Mulltilinguisme("TNoPrimerInList"));
  }
  const QualitySettings quality;
  for (PrimerRecord& record : read.store.primers()) {
    record.cells = UpdateQuality(record.cells, quality, tables);
  }
  return checkedPrimersOf(read.store.primers());
}

// On a terminal the search runs beside a line that shows how far it has come.
PcrSearchResult searchShowingProgress(IndexedTarget& target, const CheckedPrimers& primers,
                                      const PcrSearchSettings& settings) {
  if (!::isatty(STDERR_FILENO)) return RunPCR_Thread(target, primers, settings);
  TaskProgress progress;
  PcrSearchResult result;
  std::exception_ptr error;
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    try {
      result = RunPCR_Thread(target, primers, settings, &progress);
    } catch (...) {
      error = std::current_exception();
    }
    finished = true;
  });
  const std::string label =
      LocalizedTexts::englishDefaults().Mulltilinguisme("TLocateHybridization");
  constexpr auto kStep = std::chrono::milliseconds(20);
  constexpr int kStepsPerUpdate = 10;
  for (int step = 0; !finished; ++step) {
    if (step % kStepsPerUpdate == 0) {
      const std::int64_t total = std::max<std::int64_t>(progress.total(), 1);
      std::fprintf(stderr, "\r%s %3lld%%", label.c_str(),
                   static_cast<long long>(progress.done() * 100 / total));
      std::fflush(stderr);
    }
    std::this_thread::sleep_for(kStep);
  }
  worker.join();
  std::fprintf(stderr, "\r%*s\r", static_cast<int>(label.size() + 5), "");
  if (error) std::rethrow_exception(error);
  return result;
}

std::string oneDecimal(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", std::round(value * 10.0) / 10.0);
  return text;
}

// Output is gathered and written in large pieces: a run may print millions of lines.
class Output {
 public:
  ~Output() { flush(); }
  Output& operator<<(std::string_view text) {
    buffer_ += text;
    if (buffer_.size() > (std::size_t{1} << 20)) flush();
    return *this;
  }
  Output& operator<<(std::int64_t number) {
    return *this << std::string_view(std::to_string(number));
  }
  void flush() {
    std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
    buffer_.clear();
  }

 private:
  std::string buffer_;
};

void printMatches(const MatchQueue& queue) {
  Output out;
  out << "#id\tdirection\tstart\tscore\tsite\talignment\n";
  for (const PrimerMatchQueueElement& match : queue.records()) {
    out << oneLine(match.PrimerID) << "\t" << match.direction << "\t" << match.targetStartMatch
        << "\t" << match.matchScore.ANS << "\t" << match.targetSequence << "\t"
        << match.matchScore.identitySequence << "\n";
  }
}

void printAmplicons(const MatchQueue& queue, const std::string& limitField,
                    const IndexedTarget& target, const ScoringTables& tables) {
  const auto matches = queue.records();
  std::vector<AmplificationClass> amplicons =
      CreateAmplifiedSequence(matches, AmpliconLimitSize(limitField, target.length()), target);
  Output out;
  out << "#forward_id\treverse_id\tstart\tend\tsize\tgc\tta\tscore\n";
  if (amplicons.empty()) return;
  TaskProgress unwatched;
  const TargetCompositionProfile profile =
      buildTargetCompositionProfile(target.sequence(), unwatched)
          .value_or(TargetCompositionProfile{});
  scoreAmplicons(amplicons, matches, profile, QualitySettings{}, tables);
  for (AmplificationClass& amplicon : amplicons) {
    const PrimerMatchQueueElement& forward =
        matches[static_cast<std::size_t>(amplicon.PrimerF - 1)];
    const PrimerMatchQueueElement& reverse =
        matches[static_cast<std::size_t>(amplicon.PrimerB - 1)];
    const float ta = TAcalculation(amplicon, forward, reverse, target);
    const std::int64_t score = amplicon.AmpliconScore;
    out << oneLine(forward.PrimerID) << "\t" << oneLine(reverse.PrimerID) << "\t"
        << amplicon.MatchStart << "\t" << amplicon.MatchEnd - 1 << "\t" << amplicon.size() << "\t"
        << oneDecimal(amplicon.GCpercent) << "\t" << static_cast<std::int64_t>(ta) << "\t" << score
        << "\n";
  }
}

void runPcr(const PcrOptions& options) {
  checkLimit(options.limit);
  PcrSearchSettings settings;
  settings.preset = presetNamed(options.preset);
  settings.MatchMaxNumber = options.maxMatches;
  settings.threads = options.threads;
  settings.DegAnalysisLimit = QualitySettings{}.DegAnalysisLimit;
  checkPcrSearchSettings(settings);
  const ScoringTables tables(settings.preset);

  IndexedTarget target(readTarget(options.target));
  const CheckedPrimers primers = ratedPrimers(options.primers, tables);
  const PcrSearchResult result = searchShowingProgress(target, primers, settings);
  if (result.stop == SearchStop::Error) failWith("the search failed: " + result.errorMessage);
  if (!result.warning.empty()) std::cerr << "quillon-cli: " << result.warning << "\n";
  if (options.matches) {
    printMatches(result.queue);
  } else {
    printAmplicons(result.queue, options.limit, target, tables);
  }
}

}  // namespace

void addPcrCommand(CLI::App& app) {
  auto options = std::make_shared<PcrOptions>();
  CLI::App* command = app.add_subcommand(
      "pcr",
      "In-silico PCR: search every primer of a primer file on both strands of the target and "
      "print the amplicons (or, with --matches, the primer sites), tab-separated");
  command->add_option("--target", options->target, "Target sequence file")->required();
  command
      ->add_option("--primers", options->primers.file,
                   "Primer list (.qpl), tab- or semicolon-separated file, or FASTA file")
      ->required();
  addDelimitedOptions(*command, options->primers);
  command->add_option("--preset", options->preset,
                      "Match preset: \"Smart\" (default), \"Classic\" or \"Fast and furious\"");
  command->add_option("--limit", options->limit,
                      "Largest distance between the starts of the two primers of an amplicon, "
                      "in bases; 0 for no limit (default)");
  // Negative counts are refused with the search settings' own messages.
  command->add_option("--max-matches", options->maxMatches,
                      "Stop after the primer that brings the matches above this number; 0 for "
                      "no limit (default)");
  command->add_option("--threads", options->threads,
                      "Worker threads; 0 for one per core (default)");
  command->add_flag("--matches", options->matches,
                    "Print the primer sites instead of the amplicons");
  command->callback([options] { runPcr(*options); });
}

}  // namespace quillon::cli
