/*
 * Turns the command-line choices for a primer file into the engine's PrimerFileRequest, registers
 * the options for delimited files, and prints reader notices on standard error.
 */
#include "cli/primer_files.h"

#include "cli/cli_error.h"

namespace quillon::cli {

PrimerFileRequest PrimerFileOptions::request() const {
  PrimerFileRequest request;
  request.file = file;
  request.skipTitle = skipTitle;
  // With no --columns given, the request's own column choice stands.
  if (columns.empty()) return request;
  request.columnsChosen = true;
  // The request's preset columns are cleared so that the given names alone set the order. An
  // unknown name throws UserError from primerColumnNamed.
  request.columns.clear();
  for (const std::string& name : columns) request.columns.push_back(primerColumnNamed(name));
  return request;
}

void addDelimitedOptions(CLI::App& command, PrimerFileOptions& options) {
  command
      .add_option(
          "--columns", options.columns,
          "Columns of a delimited file, in order: sequence, id, name, owner, tm, "
          "quality, length, family, comments (default: sequence,id, or id,sequence when the "
          "sequences stand in the first column)")
      ->delimiter(',');
  command.add_flag("--skip-title", options.skipTitle,
                   "The first line of a delimited file holds titles");
}

void printNotices(const std::vector<std::string>& notices) {
  for (const std::string& notice : notices) printNotice(notice);
}

}  // namespace quillon::cli
