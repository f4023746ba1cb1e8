/*
 * Registers the `dimers` subcommand, whose callback reads both primers through primerArgument,
 * checks their lengths and prints the end-dimer score on one line followed by the alignment
 * report. The two sequences are read once and passed as both pairs of inputs.
 */
#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/sequence_args.h"
#include "engine/analysis/end_dimers.h"
#include "engine/sequence/primer_sequence.h"

namespace quillon::cli {
namespace {

struct DimerArguments {
  std::string primerA;
  std::string primerB;
};

}  // namespace

void addDimersCommand(CLI::App& app) {
  // The struct is shared with the callback so that the strings the options fill outlive this
  // function and are still there when parsing runs the callback.
  auto arguments = std::make_shared<DimerArguments>();
  CLI::App* command = app.add_subcommand(
      "dimers", "Print the end-dimer score of two primers, then the alignments of their dimers");
  command->add_option("SEQ_A", arguments->primerA, "first primer, 5' to 3'")->required();
  command->add_option("SEQ_B", arguments->primerB, "second primer, 5' to 3'")->required();
  command->callback([arguments] {
    const std::string primerA = primerArgument(arguments->primerA, "SEQ_A");
    const std::string primerB = primerArgument(arguments->primerB, "SEQ_B");
    checkOligoLength(primerA);
    checkOligoLength(primerB);
    const EndDimerResult result = EndPrimerDimerMatch(primerA, primerB, primerA, primerB,
                                                      QualitySettings{}, standardScoringTables());
    std::cout << result.score << '\n' << result.report;
  });
}

}  // namespace quillon::cli
