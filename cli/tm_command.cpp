#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/sequence_args.h"
#include "cli/table_output.h"
#include "engine/analysis/melting_temperature.h"
#include "engine/analysis/quality_settings.h"

namespace quillon::cli {

void addTmCommand(CLI::App& app) {
  auto sequences = std::make_shared<std::vector<std::string>>();
  CLI::App* command = app.add_subcommand(
      "tm",
      "Print the melting temperature of each sequence (nearest-neighbour model, degenerate "
      "primers averaged over their variants, -1.00 beyond 256 variants)");
  command->add_option("SEQ", *sequences, "primer sequences, 5' to 3'")->required();
  command->callback([sequences] {
    const std::vector<std::string> primers = primerArguments(*sequences, "sequence");
    for (const std::string& sequence : primers) checkTmSequence(sequence);
    const QualitySettings settings;
    TableOutput out{"sequence", "tm"};
    for (const std::string& sequence : primers) {
      char tm[32];
      std::snprintf(tm, sizeof tm, "%.2f",
                    static_cast<double>(TMmethodNN(sequence, true, settings.DegAnalysisLimit)));
      out.cell(sequence).cell(tm).endRow();
    }
  });
}

}  // namespace quillon::cli
