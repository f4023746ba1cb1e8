#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "engine/primers/primer_file_reader.h"

namespace quillon::cli {

// A primer file named on the command line: a primer list (.qpl), a FASTA file, or a tab- or
// semicolon-separated file whose columns are given in order.
struct PrimerFileOptions {
  std::string file;
  std::vector<std::string> columns;  // none given: sequence and id, wherever they stand
  bool skipTitle = false;

  // The engine's request; throws UserError for an unknown column name.
  PrimerFileRequest request() const;
};

// The --columns and --skip-title options of delimited files.
void addDelimitedOptions(CLI::App& command, PrimerFileOptions& options);

// Prints each notice on standard error, one line each.
void printNotices(const std::vector<std::string>& notices);

}  // namespace quillon::cli
