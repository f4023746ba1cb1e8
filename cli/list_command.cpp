#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "engine/io/file_io.h"
#include "engine/io/input_limits.h"
#include "engine/primers/delimited_import.h"
#include "engine/primers/fasta_primer_reader.h"
#include "engine/primers/primer_list_file.h"
#include "engine/primers/text_case.h"
#include "engine/user_error.h"

namespace quillon::cli {
namespace {

struct ListOptions {
  std::string file;
  std::vector<std::string> columns{"sequence", "id"};
  bool skipTitle = false;
};

// The fields a delimited file's columns may hold, as the import's column chooser offers them.
const std::map<std::string, int>& columnsByName() {
  static const std::map<std::string, int> columns{
      {"sequence", kSequenceColumn}, {"id", kIDColumn},         {"name", kNameColumn},
      {"owner", kOwnerColumn},       {"tm", kTMColumn},         {"quality", kQualityColumn},
      {"length", kLengthColumn},     {"family", kFamilyColumn}, {"comments", kDetailsColumn},
  };
  return columns;
}

DelimitedImportOptions importOptions(const ListOptions& options) {
  DelimitedImportOptions import;
  import.ChoosenColumn.clear();
  import.skipTitleLine = options.skipTitle;
  for (const std::string& name : options.columns) {
    const auto found = columnsByName().find(foldCase(name));
    if (found == columnsByName().end()) failWith("unknown column \"" + name + "\"");
    import.ChoosenColumn.push_back(found->second);
  }
  return import;
}

bool isPrimerListFile(const std::filesystem::path& file, std::string_view content) {
  return equalsIgnoringCase(file.extension().string(), ".qpl") ||
         content.starts_with("// Quillon Primer list");
}

// Problems found while reading that still let the readable primers through.
struct ReadPrimers {
  PrimerStore store;
  std::vector<std::string> problems;
};

ReadPrimers readPrimers(const ListOptions& options, const std::string& content) {
  const std::filesystem::path file(options.file);
  ReadPrimers read;
  if (isPrimerListFile(file, content)) {
    PrimerListLoadOptions load;
    load.fileName = file.filename().string();
    PrimerListLoadResult result = LoadPrimerList(content, load);
    if (result.droppedPrimers > 0 || result.renumberedPrimers > 0) read.problems = result.notices;
    read.store = std::move(result.store);
  } else if (looksLikeFasta(content)) {
    read.store = readFastaPrimers(content);
  } else {
    const DelimitedImportOptions import = importOptions(options);
    std::mt19937 random(1);
    const DelimitedImportSummary summary =
        ImportPrimerList(readDelimitedPrimerFile(content, import), import, read.store, random);
    if (!summary.skippedLines.empty()) read.problems.push_back(skippedLinesNotice(summary));
  }
  return read;
}

// A cell on one output line: tabs and line ends would break the columns.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

void printPrimers(const PrimerStore& store) {
  for (const PrimerRecord& record : store.primers()) {
    std::cout << oneLine(record[kIDColumn]) << '\t' << oneLine(record[kSequenceColumn]) << '\t'
              << record[kSequenceColumn].size() << '\t' << oneLine(record[kQualityColumn]) << '\t'
              << oneLine(record[kTMColumn]) << '\n';
  }
}

void runList(const ListOptions& options) {
  const std::string content = readWholeFile(options.file, kMaxPrimerFileBytes, "a primer file");
  ReadPrimers read;
  try {
    read = readPrimers(options, content);
  } catch (const UserError& error) {
    failWith(options.file + ": " + error.what());
  }
  printPrimers(read.store);
  std::cout.flush();
  if (!read.problems.empty()) failWith(options.file + ": " + read.problems.front());
}

}  // namespace

void addListCommand(CLI::App& app) {
  auto options = std::make_shared<ListOptions>();
  CLI::App* command = app.add_subcommand(
      "list",
      "Print the primers of a primer list (.qpl), a tab- or semicolon-separated file or a FASTA "
      "file as ID, sequence, length, quality note and Tm text, one primer per line");
  command->add_option("FILE", options->file, "The primer file")->required();
  command
      ->add_option("--columns", options->columns,
                   "Columns of a delimited file, in order: sequence, id, name, owner, tm, "
                   "quality, length, family, comments (default: sequence,id)")
      ->delimiter(',');
  command->add_flag("--skip-title", options->skipTitle,
                    "The first line of a delimited file holds titles");
  command->callback([options] { runList(*options); });
}

}  // namespace quillon::cli
