/*
 * Registers the "score" subcommand, which scores one primer against one site and prints the score
 * and the alignment line. The callback cleans the primer, validates the site with the space
 * allowed, checks the priming length against the primer, then calls matchQuality_v5 with the
 * standard scoring tables. The arguments sit in a shared object kept alive by the callback.
 */
#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/sequence_args.h"
#include "engine/hybridisation/match_quality.h"

namespace quillon::cli {
namespace {

struct ScoreArguments {
  std::string primer;
  std::string site;
  // Used when --priming is left out.
  std::int64_t priming = kPresetPrimingLength;
};

}  // namespace

void addScoreCommand(CLI::App& app) {
  auto arguments = std::make_shared<ScoreArguments>();
  CLI::App* command = app.add_subcommand(
      "score", "Print the hybridisation score of a primer on a site, then its alignment line");
  command->add_option("PRIMER", arguments->primer, "primer, 5' to 3'")->required();
  command
      ->add_option("SITE", arguments->site,
                   "target stretch facing the primer, written as the primer reads when it "
                   "matches; a space stands for a position outside the target")
      ->required();
  command
      ->add_option("--priming", arguments->priming,
                   "3'-terminal positions scored; -1 for the Smart preset's 16")
      ->check(CLI::Range(std::int64_t{-1}, std::int64_t{1000}));
  command->callback([arguments] {
    const std::string primer = primerArgument(arguments->primer, "PRIMER");
    // The site is only validated, not cleaned like the primer, so its spaces keep their meaning as
    // positions outside the target.
    requireSequence(arguments->site, "SITE", " ");
    checkPrimingLength(primer, arguments->priming, standardScoringTables());
    const ScoreClass score =
        matchQuality_v5(primer, arguments->site, arguments->priming, standardScoringTables());
    // The score and identity line are written straight to standard output, not through a
    // TableOutput, so this command prints no header line.
    std::cout << score.ANS << '\t' << score.identitySequence << '\n';
  });
}

}  // namespace quillon::cli
