#include "cli/primer_files.h"

#include <filesystem>
#include <map>
#include <random>

#include "cli/cli_error.h"
#include "engine/io/file_io.h"
#include "engine/io/input_limits.h"
#include "engine/primers/delimited_import.h"
#include "engine/primers/fasta_primer_reader.h"
#include "engine/primers/primer_list_file.h"
#include "engine/sequence/text_case.h"
#include "engine/user_error.h"

namespace quillon::cli {
namespace {

// The fields a delimited file's columns may hold, as the import's column chooser offers them.
const std::map<std::string, int>& columnsByName() {
  static const std::map<std::string, int> columns{
      {"sequence", kSequenceColumn}, {"id", kIDColumn},         {"name", kNameColumn},
      {"owner", kOwnerColumn},       {"tm", kTMColumn},         {"quality", kQualityColumn},
      {"length", kLengthColumn},     {"family", kFamilyColumn}, {"comments", kDetailsColumn},
  };
  return columns;
}

DelimitedImportOptions importOptions(const PrimerFileOptions& options) {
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

ReadPrimers readContent(const PrimerFileOptions& options, const std::string& content) {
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

}  // namespace

void addDelimitedOptions(CLI::App& command, PrimerFileOptions& options) {
  command
      .add_option("--columns", options.columns,
                  "Columns of a delimited file, in order: sequence, id, name, owner, tm, "
                  "quality, length, family, comments (default: sequence,id)")
      ->delimiter(',');
  command.add_flag("--skip-title", options.skipTitle,
                   "The first line of a delimited file holds titles");
}

ReadPrimers readPrimerFile(const PrimerFileOptions& options) {
  // Its errors name the file; lists far larger than any real one are refused unread.
  const std::string content = readWholeFile(options.file, kMaxPrimerFileBytes, "a primer file");
  try {
    return readContent(options, content);
  } catch (const UserError& error) {
    failWith(options.file + ": " + error.what());
  }
}

std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace quillon::cli
