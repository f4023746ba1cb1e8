#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/primer_files.h"
#include "cli/table_output.h"
#include "engine/session/job_primers.h"

namespace quillon::cli {
namespace {

void runList(const PrimerFileOptions& options) {
  // Every primer is rated afresh with the standard quality settings and the standard
  // preset's tables, whatever a file says, so the output depends on the sequences alone.
  const JobPrimers primers =
      readJobPrimers(options.request(), QualitySettings{}, standardScoringTables());
  printNotices(primers.notices);
  TableOutput out{"id", "sequence", "length", "quality", "tm"};
  for (const PrimerRecord& record : primers.store.primers()) {
    out.cell(record[kIDColumn])
        .cell(record[kSequenceColumn])
        .cell(record[kLengthColumn])
        .cell(record[kQualityColumn])
        .cell(record[kTMColumn])
        .endRow();
  }
}

}  // namespace

void addListCommand(CLI::App& app) {
  auto options = std::make_shared<PrimerFileOptions>();
  CLI::App* command = app.add_subcommand(
      "list",
      "Print the primers of a primer list (.qpl), a tab- or semicolon-separated file or a FASTA "
      "file as ID, sequence, length, quality note and Tm text, one primer per line, rated with "
      "the standard quality settings (GC 40-60 %, Tm 50-68 °C, degeneracy limit 256)");
  command->add_option("FILE", options->file, "The primer file")->required();
  addDelimitedOptions(*command, *options);
  command->callback([options] { runList(*options); });
}

}  // namespace quillon::cli
