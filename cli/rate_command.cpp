#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/sequence_args.h"
#include "engine/analysis/melting_temperature.h"
#include "engine/analysis/primer_quality.h"
#include "engine/sequence/number_text.h"
#include "engine/sequence/tagged_text.h"
#include "engine/user_error.h"

namespace quillon::cli {
namespace {

struct RateOptions {
  std::vector<std::string> sequences;
  std::string gcRange;
  std::string tmRange;
  std::int64_t degLimit = QualitySettings{}.DegAnalysisLimit;
};

bool isWholeNumber(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// "MIN-MAX" with two whole numbers.
void readRange(const std::string& text, const char* option, std::int64_t& low, std::int64_t& high) {
  const auto dash = text.find('-');
  if (dash == std::string::npos || !isWholeNumber(text.substr(0, dash)) ||
      !isWholeNumber(text.substr(dash + 1))) {
    failWith(std::string(option) + " expects MIN-MAX with whole numbers, got \"" + text + "\".");
  }
  low = textToInteger(text.substr(0, dash));
  high = textToInteger(text.substr(dash + 1));
}

// Value and class of one criterion of the quality tagged text.
void printCriterion(const std::string& tagged, const char* tag) {
  const std::string criterion = parseXML(tag, tagged);
  std::cout << '\t' << parseXML("Value", criterion) << '\t' << parseXML("Class", criterion);
}

void rate(const RateOptions& options) {
  const std::vector<std::string> primers = primerArguments(options.sequences, "sequence");
  QualitySettings settings;
  if (!options.gcRange.empty()) readRange(options.gcRange, "--gc", settings.GCmin, settings.GCmax);
  if (!options.tmRange.empty()) readRange(options.tmRange, "--tm", settings.TMmin, settings.TMmax);
  settings.DegAnalysisLimit = options.degLimit;
  checkQualitySettings(settings);
  for (const std::string& sequence : primers) checkTmSequence(sequence);

  for (const std::string& sequence : primers) {
    const PrimerQuality quality = NewPrimerQuality(sequence, settings, standardScoringTables());
    std::cout << sequence << '\t' << sequence.size() << '\t' << quality.GlobalNote << '\t'
              << quality.tmText;
    const std::string tmCriterion = parseXML("TM", quality.taggedText);
    std::cout << '\t' << parseXML("Class", tmCriterion);
    for (const char* tag : {"GC", "EndStability", "Complexity", "SelfEndDimer"}) {
      printCriterion(quality.taggedText, tag);
    }
    std::cout << '\n';
  }
}

}  // namespace

void addRateCommand(CLI::App& app) {
  auto options = std::make_shared<RateOptions>();
  CLI::App* command = app.add_subcommand(
      "rate",
      "Rate each primer: length, note, Tm text and class, GC, end stability, complexity and "
      "self end-dimer with their classes, tab-separated");
  command->add_option("SEQ", options->sequences, "primer sequences, 5' to 3'")->required();
  command->add_option("--gc", options->gcRange, "GC range in percent, MIN-MAX (default 40-60)");
  command->add_option("--tm", options->tmRange,
                      "Tm range in degrees Celsius, MIN-MAX (default 50-68)");
  command->add_option("--deg", options->degLimit,
                      "largest number of variants analysed, 1 to 2048 (default 256)");
  command->callback([options] { rate(*options); });
}

}  // namespace quillon::cli
