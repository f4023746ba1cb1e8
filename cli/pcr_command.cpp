#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/primer_files.h"
#include "cli/table_output.h"
#include "cli/task_runner.h"
#include "engine/session/option_numbers.h"
#include "engine/session/pcr_run.h"

namespace quillon::cli {
namespace {

struct PcrOptions {
  std::string target;
  PrimerFileOptions primers;
  std::string preset;  // empty: the one fresh preferences choose
  std::string limit = "0";
  std::string maxMatches = "0";
  std::string threads = "0";
  bool matches = false;
  bool coarseSeeds = false;
};

std::string oneDecimal(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", std::round(value * 10.0) / 10.0);
  return text;
}

void printMatches(const PcrRunResult& result) {
  TableOutput out{"id", "direction", "start", "score", "site", "alignment"};
  for (const PrimerMatchQueueElement& match : result.matches()) {
    out.cell(match.PrimerID)
        .cell(match.direction)
        .cell(match.targetStartMatch)
        .cell(match.matchScore.ANS)
        .cell(match.targetSequence)
        .cell(match.matchScore.identitySequence)
        .endRow();
  }
}

void printAmplicons(const PcrRunResult& result) {
  TableOutput out{"forward_id", "reverse_id", "start", "end", "size", "gc", "ta", "score"};
  for (const PcrAmplicon& amplicon : result.amplicons) {
    out.cell(amplicon.forwardId)
        .cell(amplicon.reverseId)
        .cell(amplicon.start)
        .cell(amplicon.end)
        .cell(amplicon.size)
        .cell(oneDecimal(amplicon.gcPercent))
        .cell(amplicon.annealingTm)
        .cell(amplicon.score)
        .endRow();
  }
}

void runPcrCommand(const PcrOptions& options) {
  PcrRunSettings settings;
  settings.primers = options.primers.request();
  settings.ampliconLimit = readWholeNumber(options.limit, "--limit", kAmpliconLimitRange);
  settings.maxMatches = readWholeNumber(options.maxMatches, "--max-matches", kMatchCountRange);
  settings.threads = readWholeNumber(options.threads, "--threads", kThreadCountRange);
  settings.matchesOnly = options.matches;
  settings.coarseSeeds = options.coarseSeeds;
  checkPcrRun(settings);

  Workspace workspace;
  workspace.setPreset(standardPresetNamed(options.preset));
  workspace.loadTarget(options.target);
  const PcrJob job = preparePcrRun(workspace, settings);
  const PcrRunResult result =
      runJob<PcrRunResult>([&job](TaskProgress& progress) { return runPcr(job, progress); });
  printNotices(result.warnings);
  if (options.matches) {
    printMatches(result);
  } else {
    printAmplicons(result);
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
  command->add_option("--max-matches", options->maxMatches,
                      "Stop after the primer that brings the matches above this number; 0 for "
                      "no limit (default)");
  command->add_option("--threads", options->threads,
                      "Worker threads, at most one per core; 0 for one per core (default). The "
                      "output is the same for any number");
  command->add_flag("--matches", options->matches,
                    "Print the primer sites instead of the amplicons");
  command->add_flag("--coarse-seeds", options->coarseSeeds,
                    "Search with seeds of at least 10 bases instead of the preset's: faster on "
                    "long targets, but sites without an exact stretch of 10 bases near the "
                    "primer's 3' end are missed (the output names the choice)");
  command->callback([options] { runPcrCommand(*options); });
}

}  // namespace quillon::cli
