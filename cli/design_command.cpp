#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/sequence_args.h"
#include "engine/analysis/target_profile.h"
#include "engine/design/design_search.h"
#include "engine/design/design_start.h"
#include "engine/design/imposed_primer_search.h"
#include "engine/sequence/number_text.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/targets/target_file_reader.h"
#include "engine/texts/localized_texts.h"

namespace quillon::cli {
namespace {

// Longer texts are no primers: the nearest-neighbour Tm stops at 100 bases.
constexpr std::int64_t kLongestPrimer = 100;
// The table of best pairs is kept sorted by insertion: beyond this it would crawl.
constexpr std::int64_t kMostPairs = 100000;

struct DesignOptions {
  std::string target;
  std::string forwardZone;
  std::string reverseZone;
  std::string amplicon;
  std::string length;
  std::string tm;
  DesignParameters parameters;
  bool noLowerCase = false;
  std::optional<std::int64_t> lowerCaseEnd;
  std::string forwardPrimer;
  std::string reversePrimer;
};

bool isWholeNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "A-B", where either side may be left out like an empty field of the window ("50-",
// "-550"); a side left out reads as 0.
void readOpenRange(const std::string& text, const char* option, std::int64_t& low,
                   std::int64_t& high) {
  const auto dash = text.find('-');
  const std::string left = text.substr(0, dash);
  const std::string right = dash == std::string::npos ? "" : text.substr(dash + 1);
  if (dash == std::string::npos || (left.empty() && right.empty()) ||
      (!left.empty() && !isWholeNumber(left)) || (!right.empty() && !isWholeNumber(right))) {
    failWith(std::string(option) +
             " expects A-B with whole numbers (either may be left out), got \"" + text + "\".");
  }
  low = textToInteger(left);
  high = textToInteger(right);
  if (low != 0 && high != 0 && low > high) {
    failWith(std::string(option) + " " + text + " ends before it starts.");
  }
}

// "MIN-MAX" with both numbers.
void readClosedRange(const std::string& text, const char* option, std::int64_t& low,
                     std::int64_t& high) {
  readOpenRange(text, option, low, high);
  if (text.front() == '-' || text.back() == '-') {
    failWith(std::string(option) + " expects MIN-MAX with both numbers, got \"" + text + "\".");
  }
}

void requireOnTarget(std::int64_t position, const char* option, std::int64_t targetLength) {
  if (position > targetLength) {
    failWith(std::string(option) + ": position " + std::to_string(position) +
             " is past the end of the " + std::to_string(targetLength) + "-base target.");
  }
}

void readZonesAndLengths(const DesignOptions& options, DesignParameters& p,
                         std::int64_t targetLength) {
  if (!options.forwardZone.empty()) {
    readOpenRange(options.forwardZone, "--forward-zone", p.xFmin, p.xFmax);
    requireOnTarget(std::max(p.xFmin, p.xFmax), "--forward-zone", targetLength);
  }
  if (!options.reverseZone.empty()) {
    readOpenRange(options.reverseZone, "--reverse-zone", p.xBmin, p.xBmax);
    requireOnTarget(std::max(p.xBmin, p.xBmax), "--reverse-zone", targetLength);
  }
  if (!options.amplicon.empty())
    readOpenRange(options.amplicon, "--amplicon", p.LAmpMin, p.LAmpMax);
  if (!options.length.empty()) {
    readClosedRange(options.length, "--length", p.Lmin, p.Lmax);
    if (p.Lmin < 1 || p.Lmax > kLongestPrimer) {
      failWith("--length must lie between 1 and " + std::to_string(kLongestPrimer) + " bases.");
    }
  }
}

void printCompletion(const DesignParameters& p) {
  std::cerr << "forward zone: " << p.xFmin << "-" << p.xFmax << "\n"
            << "reverse zone: " << p.xBmin << "-" << p.xBmax << "\n"
            << "amplicon length: " << p.LAmpMin << "-" << p.LAmpMax << "\n";
}

void printRows(const DesignSearchResult& result, const LocalizedTexts& texts) {
  std::cout << texts.Mulltilinguisme("TForwardPrimer") << "\tPos.\tTM\tQ\t"
            << texts.Mulltilinguisme("TReversePrimer") << "\tPos.\tTM\tQ\tLength\tQ\n";
  for (const std::string& row : result.FoundPrimers) std::cout << row << '\n';
  std::cout.flush();
}

void design(DesignOptions& options) {
  const TargetReading reading = readTargetFile(options.target);
  if (!reading.accepted()) failWith(reading.message);
  if (reading.sequence.empty())
    failWith("the target \"" + options.target + "\" holds no sequence.");
  const auto targetLength = static_cast<std::int64_t>(reading.sequence.size());

  DesignParameters& p = options.parameters;
  readZonesAndLengths(options, p, targetLength);
  QualitySettings settings;
  if (!options.tm.empty()) readClosedRange(options.tm, "--tm", settings.TMmin, settings.TMmax);
  p.noLowerCaseOption = options.noLowerCase;
  p.OnlyLowercaseAttheEndOption = options.lowerCaseEnd.has_value();
  if (options.lowerCaseEnd) p.LowerCaseAtEndXvalue = *options.lowerCaseEnd;
  if (!options.forwardPrimer.empty()) {
    requireSequence(options.forwardPrimer, "--forward");
    p.imposedFprim = options.forwardPrimer;
  }
  if (!options.reversePrimer.empty()) {
    requireSequence(options.reversePrimer, "--reverse");
    p.imposedBprim = options.reversePrimer;
  }

  IndexedTarget indexed(reading.sequence);
  TaskProgress progress;
  const TargetCompositionProfile profile =
      buildTargetCompositionProfile(indexed.sequence(), progress)
          .value_or(TargetCompositionProfile{});
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  const MATCH_preset preset = standardMatchPresets()[kStandardChosenPreset];
  const ScoringTables& tables = standardScoringTables();
  const DesignContext context{reading.sequence, profile, settings, tables, texts};

  // No one to ask: a caution about the imposed primer is answered "Continue", and it heads
  // the summary printed below.
  const DesignSearchPlan plan = prepareDesignSearch(
      p, context, imposedPrimerSearch(indexed, preset, tables), ShowCustomDialog{});
  if (plan.outcome != DesignStartOutcome::Ready) failWith(plan.message);
  printCompletion(plan.parameters);
  const auto result = runDesignSearch(plan, context, progress);
  if (!result) failWith(designCancelledMessage(texts));
  std::cerr << result->SearchPrimersInfosContent;
  printRows(*result, texts);
}

}  // namespace

void addDesignCommand(CLI::App& app) {
  auto options = std::make_shared<DesignOptions>();
  CLI::App* command = app.add_subcommand(
      "design",
      "Design primer pairs on a target: prints a header, then the best pairs one a line "
      "(forward primer, position, Tm, quality, reverse primer, position, Tm, quality, amplicon "
      "length, pair score); the completed zones and lengths go to standard error");
  command->add_option("--target", options->target, "target sequence file")->required();
  command->add_option("--forward-zone", options->forwardZone,
                      "positions of the forward primer's 5' base, A-B (either may be left out)");
  command->add_option("--reverse-zone", options->reverseZone,
                      "positions of the reverse primer's 5' base, A-B (either may be left out)");
  command->add_option("--amplicon", options->amplicon,
                      "amplicon length, MIN-MAX (either may be left out)");
  command->add_option("--length", options->length, "primer length, MIN-MAX (default 19-24)");
  command->add_option("--tm", options->tm, "Tm range in degrees Celsius, MIN-MAX (default 50-68)");
  command
      ->add_option("--dtm", options->parameters.dTM,
                   "the primers' Tm must differ by less than this (default 3)")
      ->check(CLI::Range(std::int64_t{0}, std::int64_t{100}));
  command
      ->add_option("--qmin", options->parameters.Qmin,
                   "a primer must rate above this note (default 90)")
      ->check(CLI::Range(std::int64_t{0}, std::int64_t{100}));
  command
      ->add_option("--pairs", options->parameters.Npairs, "number of best pairs kept (default 100)")
      ->check(CLI::Range(std::int64_t{1}, kMostPairs));
  command
      ->add_option("--gc-clamp", options->parameters.GCclamp,
                   "3'-terminal bases that must all be G or C (default 0)")
      ->check(CLI::Range(std::int64_t{0}, kLongestPrimer));
  auto* noLowerCase =
      command->add_flag("--no-lowercase", options->noLowerCase,
                        "reject primers that face a lower-case letter of the target");
  auto* lowerCaseEnd =
      command
          ->add_option("--lowercase-end", options->lowerCaseEnd,
                       "the last N bases of a primer must face lower-case letters of the target")
          ->check(CLI::Range(std::int64_t{1}, kLongestPrimer));
  noLowerCase->excludes(lowerCaseEnd);
  auto* forward = command->add_option("--forward", options->forwardPrimer,
                                      "impose this forward primer, 5' to 3'");
  auto* reverse = command->add_option("--reverse", options->reversePrimer,
                                      "impose this reverse primer, 5' to 3'");
  forward->excludes(reverse);
  command->callback([options] { design(*options); });
}

}  // namespace quillon::cli
