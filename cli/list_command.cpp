#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/primer_files.h"
#include "cli/sequence_args.h"
#include "engine/analysis/primer_rater.h"

namespace quillon::cli {
namespace {

// Every primer is rated afresh with the standard quality settings and the standard preset's
// tables, whatever a file says, so the output depends on the sequences alone.
void rateAgain(PrimerStore& store) {
  const PrimerRater rater = makePrimerRater(QualitySettings{}, standardScoringTables());
  for (PrimerRecord& record : store.primers()) rater(record);
}

void printPrimers(const PrimerStore& store) {
  for (const PrimerRecord& record : store.primers()) {
    std::cout << oneLine(record[kIDColumn]) << '\t' << oneLine(record[kSequenceColumn]) << '\t'
              << record[kLengthColumn] << '\t' << oneLine(record[kQualityColumn]) << '\t'
              << oneLine(record[kTMColumn]) << '\n';
  }
}

void runList(const PrimerFileOptions& options) {
  ReadPrimers read = readPrimerFile(options);
  rateAgain(read.store);
  printPrimers(read.store);
  std::cout.flush();
  if (!read.problems.empty()) failWith(options.file + ": " + read.problems.front());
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
