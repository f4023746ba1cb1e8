/*
 * Registers the "tm" subcommand, which prints each primer's melting temperature with two decimals.
 * Only the reaction-condition options are added, so the Tm range, GC range and degeneracy limit
 * come from the defaults behind QualityOptions::settings(). The callback reads the settings,
 * cleans and checks every primer, and then writes a two-column table.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/quality_options.h"
#include "cli/sequence_args.h"
#include "cli/table_output.h"
#include "engine/analysis/melting_temperature.h"

namespace quillon::cli {

namespace {

struct TmOptions {
  std::vector<std::string> sequences;
  QualityOptions quality;  // only the reaction conditions are offered
};

}  // namespace

void addTmCommand(CLI::App& app) {
  auto options = std::make_shared<TmOptions>();
  CLI::App* command = app.add_subcommand(
      "tm",
      "Print the melting temperature of each sequence (nearest-neighbour model, degenerate "
      "primers averaged over their variants, -1.00 beyond 256 variants)");
  command->add_option("SEQ", options->sequences, "primer sequences, 5' to 3'")->required();
  addConditionOptions(*command, options->quality);
  command->callback([options] {
    // The settings are read before the primers are cleaned, so a bad condition value is reported
    // before any note about a primer's spelling.
    const QualitySettings settings = options->quality.settings();
    const std::vector<std::string> primers = primerArguments(options->sequences, "sequence");
    for (const std::string& sequence : primers) checkTmSequence(sequence);
    TableOutput out{"sequence", "tm"};
    for (const std::string& sequence : primers) {
      char tm[32];
      // With two decimals, a result of -1 is printed as -1.00.
      std::snprintf(tm, sizeof tm, "%.2f",
                    static_cast<double>(TMmethodNN(sequence, true, settings.DegAnalysisLimit,
                                                   settings.conditions)));
      out.cell(sequence).cell(tm).endRow();
    }
  });
}

}  // namespace quillon::cli
