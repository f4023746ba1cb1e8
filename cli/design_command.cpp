/*
 * Registers the design subcommand and runs it. The text options become design and specificity
 * settings, and a workspace loads the target under the chosen quality settings. The design is then
 * prepared and run with progress, and the filled-in zones, the summary and the table of pairs are
 * printed. Options stay as strings until designSettings reads them: an empty string means the
 * option was not given and keeps the setting's default, while a given one is range-checked. Three
 * specificity columns are printed only when --specificity named a genome, and each row then reads
 * the specificity result at its pair's index.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/quality_options.h"
#include "cli/sequence_args.h"
#include "cli/table_output.h"
#include "cli/task_runner.h"
#include "engine/session/design_run.h"
#include "engine/session/option_numbers.h"

namespace quillon::cli {
namespace {

struct DesignOptions {
  std::string target;
  std::string forwardZone;
  std::string reverseZone;
  std::string amplicon;
  std::string length;
  QualityOptions quality;  // only --tm and the reaction conditions are offered
  std::string dtm;
  std::string qmin;
  std::string pairs;
  std::string gcClamp;
  std::string distinct;
  std::string lowerCaseEnd;
  // The one number read even when not given, so the thread count always passes through its range
  // check.
  std::string threads = "0";
  bool noLowerCase = false;
  std::string forwardPrimer;
  std::string reversePrimer;
  std::string specificityGenome;
  bool specificOnly = false;
  std::string offTargetScore;
  std::string offTargetLimit;
};

void readRangeInto(const std::string& text, const char* option, std::int64_t& low,
                   std::int64_t& high) {
  // An empty option leaves both bounds as the settings had them; a given range may leave either
  // end open and is checked against target positions.
  if (text.empty()) return;
  const NumberRange range = readOpenRange(text, option, kTargetPositionRange);
  low = range.min;
  high = range.max;
}

void readNumberInto(const std::string& text, const char* option, IntegerRange limits,
                    std::int64_t& value) {
  // Only a given number is read and checked against limits; otherwise value keeps its default.
  if (!text.empty()) value = readWholeNumber(text, option, limits);
}

DesignRunSettings designSettings(const DesignOptions& options) {
  DesignRunSettings settings;
  DesignParameters& p = settings.parameters;
  readRangeInto(options.forwardZone, "--forward-zone", p.xFmin, p.xFmax);
  readRangeInto(options.reverseZone, "--reverse-zone", p.xBmin, p.xBmax);
  readRangeInto(options.amplicon, "--amplicon", p.LAmpMin, p.LAmpMax);
  if (!options.length.empty()) {
    // One length for every primer (20-20) is a choice, unlike a Tm range of one degree.
    const NumberRange length =
        readClosedRange(options.length, "--length", kPrimerLengthRange, RangeBounds::MayBeEqual);
    p.Lmin = length.min;
    p.Lmax = length.max;
  }
  readNumberInto(options.dtm, "--dtm", kTmDifferenceRange, p.dTM);
  readNumberInto(options.qmin, "--qmin", kDesignQualityRange, p.Qmin);
  readNumberInto(options.pairs, "--pairs", kKeptPairsRange, p.Npairs);
  readNumberInto(options.gcClamp, "--gc-clamp", kGCClampRange, p.GCclamp);
  readNumberInto(options.distinct, "--distinct", kThreePrimeDistanceRange, p.minThreePrimeDistance);
  p.noLowerCaseOption = options.noLowerCase;
  // Any given --lowercase-end turns the option on before its number is read; CLI11 rejects it
  // together with --no-lowercase, so both never arrive set.
  if (!options.lowerCaseEnd.empty()) {
    p.OnlyLowercaseAttheEndOption = true;
    readNumberInto(options.lowerCaseEnd, "--lowercase-end", kLowerCaseEndRange,
                   p.LowerCaseAtEndXvalue);
  }
  if (!options.forwardPrimer.empty())
    p.imposedFprim = primerArgument(options.forwardPrimer, "--forward");
  if (!options.reversePrimer.empty())
    p.imposedBprim = primerArgument(options.reversePrimer, "--reverse");
  settings.threads = readWholeNumber(options.threads, "--threads", kThreadCountRange);
  SpecificitySettings& specificity = settings.specificity;
  // Specificity is checked exactly when a genome file is named; the options that refine it are
  // refused at parse time without it.
  specificity.check = !options.specificityGenome.empty();
  specificity.genome = options.specificityGenome;
  specificity.specificOnly = options.specificOnly;
  if (!options.offTargetScore.empty()) {
    specificity.siteScoreLimit =
        readWholeNumber(options.offTargetScore, "--off-target-score", kSiteScoreLimitRange);
  }
  readNumberInto(options.offTargetLimit, "--off-target-limit", kAmpliconLimitRange,
                 specificity.productLimit);
  return settings;
}

// Printed from result.completed, the parameters as the run finished with them, so the user sees
// the zones and lengths in use when options left them open.
void printCompletion(const DesignParameters& p) {
  std::cerr << "forward zone: " << p.xFmin << "-" << p.xFmax << "\n"
            << "reverse zone: " << p.xBmin << "-" << p.xBmax << "\n"
            << "amplicon length: " << p.LAmpMin << "-" << p.LAmpMax << "\n";
}

// Ten columns always, plus three after them when specificity was checked; printPairs writes its
// cells in this same order.
std::vector<std::string> columnNames(bool specificityChecked) {
  std::vector<std::string> names{
      "forward",          "forward_position", "forward_tm",      "forward_quality", "reverse",
      "reverse_position", "reverse_tm",       "reverse_quality", "amplicon_length", "pair_score"};
  if (specificityChecked) {
    names.insert(names.end(), {"off_target_products", "best_off_target_site", "specific"});
  }
  return names;
}

void printPairs(const DesignRunResult& result, bool specificityChecked) {
  TableOutput out(columnNames(specificityChecked));
  for (std::size_t i = 0; i < result.pairs.size(); ++i) {
    const DesignedPair& pair = result.pairs[i];
    // The same four cells for each primer, forward first, fill the first eight columns.
    for (const PrimerClass* primer : {&pair.forward, &pair.reverse}) {
      out.cell(primer->seq).cell(primer->pos).cell(primer->TM).cell(primer->Quality);
    }
    out.cell(pair.length).cell(pair.score);
    if (specificityChecked) {
      // The result at index i belongs to pair i, so result.specificity must hold one entry for
      // every printed pair when the check ran.
      const PairSpecificity& checked = result.specificity[i];
      out.cell(checked.offTargetProducts);
      // A pair without any other site has no score to give: "." as in BED's empty fields.
      if (checked.bestOffTargetSite) {
        out.cell(*checked.bestOffTargetSite);
      } else {
        out.cell(".");
      }
      out.cell(checked.specific ? "yes" : "no");
    }
    out.endRow();
  }
}

void runDesignCommand(const DesignOptions& options) {
  // Options are read into settings before the workspace loads the target, so a bad option is
  // reported before any file is read.
  DesignRunSettings settings = designSettings(options);
  Workspace workspace;
  // Set before prepareDesignRun, which takes the workspace as it stands at that point.
  workspace.setQualitySettings(options.quality.settings());
  workspace.loadTarget(options.target);
  const DesignJob job = prepareDesignRun(workspace, std::move(settings));
  const DesignRunResult result =
      runJob<DesignRunResult>([&job](TaskProgress& progress) { return runDesign(job, progress); });
  printCompletion(result.completed);
  std::cerr << result.summary;
  // The flag is read from the prepared job because settings was moved into it above and must not
  // be read again.
  printPairs(result, job.settings.specificity.check);
}

}  // namespace

void addDesignCommand(CLI::App& app) {
  // Shared so the callback, which runs after this function returns, reads the values the parser
  // wrote.
  auto options = std::make_shared<DesignOptions>();
  CLI::App* command = app.add_subcommand(
      "design",
      "Design primer pairs on a target: prints the best pairs one a line (forward primer, "
      "position, Tm, quality, reverse primer, position, Tm, quality, amplicon length, pair "
      "score) under a # line of column names; the completed zones and lengths and the summary "
      "go to standard error");
  command->add_option("--target", options->target, "target sequence file")->required();
  command->add_option("--forward-zone", options->forwardZone,
                      "positions of the forward primer's 5' base, A-B (either may be left out)");
  command->add_option("--reverse-zone", options->reverseZone,
                      "positions of the reverse primer's 5' base, A-B (either may be left out)");
  command->add_option("--amplicon", options->amplicon,
                      "amplicon length, MIN-MAX (either may be left out)");
  command->add_option("--length", options->length, "primer length, MIN-MAX (default 19-24)");
  // --tm fills the quality options directly, and addConditionOptions adds the reaction-condition
  // options to the same struct.
  command->add_option("--tm", options->quality.tmRange,
                      "Tm range in degrees Celsius, MIN-MAX within 40-75 (default 50-68)");
  addConditionOptions(*command, options->quality);
  command->add_option("--dtm", options->dtm,
                      "the primers' Tm must differ by less than this (default 3)");
  command->add_option("--qmin", options->qmin, "a primer must rate above this note (default 90)");
  command->add_option("--pairs", options->pairs, "number of best pairs kept (default 100)");
  command->add_option("--distinct", options->distinct,
                      "keep a pair only when each of its primers' 3' ends lies at least N bases "
                      "from that of every better pair kept, so that the pairs are distinct "
                      "choices (default 0: every pair)");
  command->add_option("--gc-clamp", options->gcClamp,
                      "3'-terminal bases that must all be G or C (default 0)");
  auto* noLowerCase =
      command->add_flag("--no-lowercase", options->noLowerCase,
                        "reject primers that face a lower-case letter of the target");
  auto* lowerCaseEnd = command->add_option(
      "--lowercase-end", options->lowerCaseEnd,
      "the last N bases of a primer must face lower-case letters of the target");
  // CLI11 rejects a command line that gives both, since they set opposite rules for lower-case
  // letters.
  noLowerCase->excludes(lowerCaseEnd);
  command->add_option("--forward", options->forwardPrimer,
                      "impose this forward primer, 5' to 3'; with --reverse, the pair is "
                      "checked as it stands and printed with a designed pair's figures");
  command->add_option("--reverse", options->reversePrimer, "impose this reverse primer, 5' to 3'");
  auto* specificity = command->add_option(
      "--specificity", options->specificityGenome,
      "search the pairs found as a PCR on every record of this genome file (the "
      "target itself to check it alone) and add three columns: the number of "
      "other products, the best score of another site of either primer (. for "
      "none) and whether the pair is specific (no other product, no other site "
      "above the score limit)");
  // needs(specificity) makes CLI11 refuse this option without --specificity; the two options after
  // it are tied to it in the same way.
  command
      ->add_flag("--specific-only", options->specificOnly,
                 "with --specificity, keep only the best specific pairs, checking more of the "
                 "ranked pairs until enough are specific or every pair has been checked")
      ->needs(specificity);
  command
      ->add_option("--off-target-score", options->offTargetScore,
                   "with --specificity, a site elsewhere scoring above this makes its pair "
                   "unspecific, 0-100 (default: the preset's strong cut-off, 80 for Smart)")
      ->needs(specificity);
  command
      ->add_option("--off-target-limit", options->offTargetLimit,
                   "with --specificity, other products up to this many bases count (default "
                   "5000, at least the pair's own amplicon; 0 for any length)")
      ->needs(specificity);
  // Passed through as text and read by designSettings, which applies the range check even to the
  // default 0.
  command->add_option("--threads", options->threads,
                      "worker threads, at most one per core; 0 for one per core (default). The "
                      "output is the same for any number");
  command->callback([options] { runDesignCommand(*options); });
}

}  // namespace quillon::cli
