#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "engine/primers/primer_store.h"

namespace quillon::cli {

// A primer file named on the command line: a primer list (.qpl), a FASTA file, or a tab- or
// semicolon-separated file whose columns are given in order.
struct PrimerFileOptions {
  std::string file;
  std::vector<std::string> columns{"sequence", "id"};
  bool skipTitle = false;
};

// The --columns and --skip-title options of delimited files.
void addDelimitedOptions(CLI::App& command, PrimerFileOptions& options);

// The primers read, with the problems that still let the readable ones through.
struct ReadPrimers {
  PrimerStore store;
  std::vector<std::string> problems;
};

// Reads the file as its content calls for; a file that cannot be read ends the run with a
// line naming it and status 2.
ReadPrimers readPrimerFile(const PrimerFileOptions& options);

// A cell on one output line: tabs and line ends would break the columns.
std::string oneLine(std::string text);

}  // namespace quillon::cli
