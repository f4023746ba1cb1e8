#include <iostream>
#include <memory>
#include <string>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "engine/targets/target_file_reader.h"

namespace quillon::cli {
namespace {

constexpr std::size_t kFastaLineWidth = 60;

void printAsFasta(const TargetReading& target) {
  std::string out = ">" + target.name + "\n";
  for (std::size_t at = 0; at < target.sequence.size(); at += kFastaLineWidth) {
    out.append(target.sequence, at, kFastaLineWidth);
    out += '\n';
  }
  std::cout << out << std::flush;
}

void convertTarget(const std::string& file) {
  const TargetReading target = readTargetFile(file);
  if (target.refusal == TargetRefusal::Unreadable) failWith(target.message);
  if (!target.accepted()) failWith(file + ": " + target.message);
  printAsFasta(target);
}

}  // namespace

void addConvertCommand(CLI::App& app) {
  auto* command = app.add_subcommand("convert", "Read a file and write it in a plain format");
  auto target = std::make_shared<std::string>();
  command->add_option("--target", *target, "Target sequence file to print as FASTA")->required();
  command->callback([target] { convertTarget(*target); });
}

}  // namespace quillon::cli
