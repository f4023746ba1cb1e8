#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/primer_files.h"
#include "cli/table_output.h"
#include "cli/task_runner.h"
#include "engine/io/input_stream.h"
#include "engine/session/genome_pcr.h"
#include "engine/session/option_numbers.h"
#include "engine/session/pcr_run.h"
#include "engine/targets/target_records.h"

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

// What one record gave, kept until the whole file has been read: a record further on that
// cannot be read must leave nothing on standard output that a script could take for a result.
struct RecordRows {
  std::string record;
  std::vector<PrimerMatchQueueElement> matches;
  std::vector<PcrAmplicon> amplicons;
};

void printMatches(const std::vector<RecordRows>& results) {
  TableOutput out{"record", "id", "direction", "start", "score", "site", "alignment"};
  for (const RecordRows& rows : results) {
    for (const PrimerMatchQueueElement& match : rows.matches) {
      out.cell(rows.record)
          .cell(match.PrimerID)
          .cell(match.direction)
          .cell(match.targetStartMatch)
          .cell(match.matchScore.ANS)
          .cell(match.targetSequence)
          .cell(match.matchScore.identitySequence)
          .endRow();
    }
  }
}

void printAmplicons(const std::vector<RecordRows>& results) {
  TableOutput out{"record", "forward_id", "reverse_id", "start", "end",
                  "size",   "gc",         "ta",         "score"};
  for (const RecordRows& rows : results) {
    for (const PcrAmplicon& amplicon : rows.amplicons) {
      out.cell(rows.record)
          .cell(amplicon.forwardId)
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
  if (isStandardInput(options.target) && isStandardInput(settings.primers.file)) {
    failWith("standard input (\"-\") can feed --target or --primers, not both.");
  }

  Workspace workspace;
  workspace.setPreset(standardPresetNamed(options.preset));
  const PcrJob job = prepareGenomePcrRun(workspace, settings);
  TargetRecordReader records(options.target);
  std::vector<RecordRows> results;
  const auto keep = [&](const TargetRecord& record, const PcrRunResult& result) {
    RecordRows& rows = results.emplace_back();
    rows.record = record.name;
    if (options.matches) {
      const auto matches = result.matches();
      rows.matches.assign(matches.begin(), matches.end());
    } else {
      rows.amplicons = result.amplicons;
    }
  };
  const GenomePcrSummary summary = runJob<GenomePcrSummary>(
      [&](TaskProgress& progress) { return runGenomePcr(job, records, keep, progress); });
  printNotices(summary.warnings);
  if (options.matches) {
    printMatches(results);
  } else {
    printAmplicons(results);
  }
}

}  // namespace

void addPcrCommand(CLI::App& app) {
  auto options = std::make_shared<PcrOptions>();
  CLI::App* command = app.add_subcommand(
      "pcr",
      "In-silico PCR: search every primer of a primer file on both strands of each record of "
      "the target file and print the amplicons (or, with --matches, the primer sites), "
      "tab-separated, each row led by its record's name");
  command
      ->add_option("--target", options->target,
                   "Target sequence file, every record of it (a genome's chromosomes); \"-\" "
                   "reads standard input, gzip-compressed files are read as they are")
      ->required();
  command
      ->add_option(
          "--primers", options->primers.file,
          "Primer list (.qpl), tab- or semicolon-separated file, or FASTA file; \"-\" reads "
          "standard input, a name ending in .gz a gzip-compressed file")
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
