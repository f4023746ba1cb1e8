/*
 * Registers the convert subcommand, which reads the file given with --target through
 * readUsableTarget and prints its name and sequence as FASTA on standard output, 60 bases a line.
 */
#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "engine/session/workspace.h"

namespace quillon::cli {
namespace {

constexpr std::size_t kFastaLineWidth = 60;

void printAsFasta(const TargetReading& target) {
  std::string out = ">" + target.name + "\n";
  for (std::size_t at = 0; at < target.sequence.size(); at += kFastaLineWidth) {
    out.append(target.sequence, at, kFastaLineWidth);
    out += '\n';
  }
  std::cout << out;
}

}  // namespace

void addConvertCommand(CLI::App& app) {
  auto* command = app.add_subcommand("convert", "Read a file and write it in a plain format");
  // The callback captures this shared pointer, so the string the parser fills outlives this
  // function and is still there when the command runs.
  auto target = std::make_shared<std::string>();
  command->add_option("--target", *target, "Target sequence file to print as FASTA")->required();
  command->callback([target] { printAsFasta(readUsableTarget(*target)); });
}

}  // namespace quillon::cli
