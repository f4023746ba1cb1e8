#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/sequence_args.h"
#include "engine/dcaps/dcaps_analysis.h"
#include "engine/enzymes/enzyme_database_init.h"
#include "engine/enzymes/enzyme_list_file.h"
#include "engine/enzymes/rebase_file.h"
#include "engine/enzymes/rebase_reader.h"
#include "engine/io/file_io.h"
#include "engine/io/input_limits.h"
#include "engine/targets/target_file_reader.h"

namespace quillon::cli {
namespace {

struct DcapsOptions {
  std::string target;
  std::string substitution;
  std::string enzymes;
};

constexpr std::string_view kRebaseSupplierHeader = "REBASE codes for commercial sources of enzymes";

// The enzymes of a file given on the command line: the user's enzyme list, or a REBASE
// data file in the withrefm layout. Anything wrong with it ends the run.
EnzymeDatabase enzymesOfFile(const std::string& file) {
  const std::string text = readWholeFile(file, kMaxEnzymeFileBytes, "an enzyme file");
  const std::string fileName = std::filesystem::path(file).filename().string();
  if (text.starts_with(kEnzymeListTitle)) {
    EnzymeListReading reading = LoadRE_File(text, fileName);
    if (reading.status != EnzymeListStatus::Loaded) failWith(file + ": " + reading.message);
    return std::move(reading.database);
  }
  if (text.find(kRebaseSupplierHeader) != std::string::npos) {
    RebaseReading reading = readRebase(text);
    if (reading.corrupted) failWith(file + ": " + reading.message);
    return std::move(reading.database);
  }
  failWith(file + " is neither an enzyme list file nor a REBASE data file.");
}

EnzymeDatabase shippedEnzymes() {
  x_REBase_MAIN rebase(findRebaseFile().value_or(std::filesystem::path()));
  EnzymeDatabaseLoad load = enzymesFromRebase(rebase);
  if (!load.messages.empty()) failWith(load.messages.front());
  return std::move(load.database);
}

void printRow(const dCAPSRow& row) {
  std::string line;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) line += '\t';
    line += row[i];
  }
  std::cout << line << '\n';
}

void runDcaps(const DcapsOptions& options) {
  const TargetReading target = readTargetFile(options.target);
  if (target.refusal == TargetRefusal::Unreadable) failWith(target.message);
  if (!target.accepted()) failWith(options.target + ": " + target.message);
  const EnzymeDatabase enzymes =
      options.enzymes.empty() ? shippedEnzymes() : enzymesOfFile(options.enzymes);

  const std::string substitution = options.substitution;
  bool asked = false;
  const dCAPSAnalysis analysis = dCAPSAnalyse(
      target.sequence,
      [&substitution, &asked](const dCAPSQuestion&) {
        asked = true;
        return std::optional<std::string>(substitution);
      },
      enzymes.REArray, standardScoringTables());
  // Refused before the substitution was asked for: the target has no usable SNP.
  if (analysis.outcome != dCAPSOutcome::Done && !asked) {
    failWith(options.target + ": " + analysis.message);
  }
  if (analysis.outcome != dCAPSOutcome::Done) failWith(analysis.message);

  dCAPSRow headings = dCAPSColumnHeadings();
  headings[kdCAPSIndexColumn] = "Index";
  printRow(headings);
  for (const dCAPSRow& row : analysis.rows) printRow(row);
  std::cout << std::flush;
}

}  // namespace

void addDcapsCommand(CLI::App& app) {
  auto options = std::make_shared<DcapsOptions>();
  CLI::App* command = app.add_subcommand(
      "dcaps",
      "Find the restriction enzymes that tell apart the two versions of the SNP marked in lower "
      "case in the target (CAPS), or can once a primer brings in a few mismatches (dCAPS)");
  command->add_option("--target", options->target, "Target sequence file, SNP in lower case")
      ->required();
  command
      ->add_option("--subst", options->substitution,
                   "the base that replaces the SNP in the mutant (a, c, g or t)")
      ->required();
  command->add_option("--enzymes", options->enzymes,
                      "enzyme list file (.qrl) or REBASE data file; the shipped REBASE file "
                      "when absent");
  command->callback([options] { runDcaps(*options); });
}

}  // namespace quillon::cli
