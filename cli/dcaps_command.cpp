/*
 * Registers and runs the dcaps subcommand. The parser fills one shared DcapsOptions. The callback
 * then loads the target into a workspace, prepares the marker run with the substitute base and any
 * enzyme file, and runs it through runJob with progress. The run's notices go to standard error
 * before its rows are printed as a table.
 */
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/table_output.h"
#include "cli/task_runner.h"
#include "engine/session/marker_run.h"

namespace quillon::cli {
namespace {

struct DcapsOptions {
  std::string target;
  std::string substitution;
  std::string enzymes;
};

void printRows(const MarkerRunResult& result) {
  // Each row's cells are written in their stored order, so a row must hold its fields in the order
  // of these ten names.
  TableOutput out{"enzyme", "site",   "target",  "analysis",  "version",
                  "strand", "primer", "next_up", "next_down", "index"};
  for (const dCAPSRow& row : result.rows) {
    for (const std::string& cell : row) out.cell(cell);
    out.endRow();
  }
}

void runDcaps(const DcapsOptions& options) {
  Workspace workspace;
  workspace.loadTarget(options.target);
  MarkerRunSettings settings;
  settings.substitution = options.substitution;
  // An empty option leaves enzymeFile as the settings give it.
  if (!options.enzymes.empty()) settings.enzymeFile = options.enzymes;
  const MarkerJob job = prepareMarkerRun(workspace, std::move(settings));
  const MarkerRunResult result =
      runJob<MarkerRunResult>([&job](TaskProgress& progress) { return runMarkers(job, progress); });
  // The notices go to standard error before any row, so standard output holds only the table.
  for (const std::string& notice : result.notices) printNotice(notice);
  printRows(result);
}

}  // namespace

void addDcapsCommand(CLI::App& app) {
  // Shared so that the callback, which runs after this function returns, still finds the values
  // the parser wrote.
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
