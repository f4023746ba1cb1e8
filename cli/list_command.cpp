#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/primer_files.h"

namespace quillon::cli {
namespace {

void printPrimers(const PrimerStore& store) {
  for (const PrimerRecord& record : store.primers()) {
    std::cout << oneLine(record[kIDColumn]) << '\t' << oneLine(record[kSequenceColumn]) << '\t'
              << record[kSequenceColumn].size() << '\t' << oneLine(record[kQualityColumn]) << '\t'
              << oneLine(record[kTMColumn]) << '\n';
  }
}

void runList(const PrimerFileOptions& options) {
  const ReadPrimers read = readPrimerFile(options);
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
      "file as ID, sequence, length, quality note and Tm text, one primer per line");
  command->add_option("FILE", options->file, "The primer file")->required();
  addDelimitedOptions(*command, *options);
  command->callback([options] { runList(*options); });
}

}  // namespace quillon::cli
