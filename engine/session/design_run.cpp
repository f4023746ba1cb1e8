/*
 * Runs primer design as a task. checkDesignRun validates the settings against the target, and
 * prepareDesignRun pairs them with the workspace's inputs in a DesignJob. checkImposedPrimer lets
 * the interface settle imposed primers before the run. runDesign builds the composition profile,
 * plans and runs the search, and then attaches specificity figures. A SpecificityRecord local to
 * each runDesign call keeps every figure computed while pairs are ranked or after they are found,
 * so the rows and the summary read the same results. Cancellation at any stage gives a cancelled
 * outcome, not a partial result.
 */
#include "engine/session/design_run.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/design/design_start.h"
#include "engine/design/imposed_primer_search.h"
#include "engine/session/option_numbers.h"
#include "engine/session/sequence_input.h"
#include "engine/texts/localized_texts.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

void requireOnTarget(std::int64_t low, std::int64_t high, const char* what,
                     std::int64_t targetLength) {
  // Only the larger end can pass the target's end, so only it is tested, and a position equal to
  // the length is allowed. For a 500-base target and a zone of 100..600, the message names 600.
  const std::int64_t position = std::max(low, high);
  if (position > targetLength) {
    throw UserError(std::string(what) + ": position " + std::to_string(position) +
                    " is past the end of the " + std::to_string(targetLength) + "-base target.");
  }
}

// The two columns a checked pair's row ends with.
std::string specificityFields(const PairSpecificity& checked) {
  // Trace: 3 off-target products with a best site at 1234 give "\t3\t1234"; with no best site the
  // last column stays empty, as in "\t2\t".
  std::string fields = "\t" + std::to_string(checked.offTargetProducts) + "\t";
  if (checked.bestOffTargetSite) fields += std::to_string(*checked.bestOffTargetSite);
  return fields;
}

// The specificity of every pair checked during a run, found again by its primers' places.
class SpecificityRecord {
 public:
  // Checks `pairs` and tells which are specific; nothing when cancelled.
  std::optional<std::vector<bool>> judge(const std::vector<DesignedPair>& pairs,
                                         const JobInputs& inputs,
                                         const SpecificitySettings& settings, std::int64_t threads,
                                         TaskProgress& progress) {
    std::optional<std::vector<PairSpecificity>> checked =
        checkPairSpecificity(pairs, inputs, settings, threads, progress);
    // A cancelled check returns before anything is recorded, so the record only ever holds
    // complete results.
    if (!checked) return std::nullopt;
    std::vector<bool> verdicts;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      verdicts.push_back((*checked)[i].specific);
      // emplace leaves an existing key untouched, so a pair judged twice keeps the figures from
      // its first check.
      byPair_.emplace(keyOf(pairs[i]), (*checked)[i]);
    }
    return verdicts;
  }

  // std::map::at throws std::out_of_range for a pair that never went through judge, so this may
  // only be asked for judged pairs.
  const PairSpecificity& of(const DesignedPair& pair) const { return byPair_.at(keyOf(pair)); }

  // "Specificity on NAME: S specific pairs of the C checked", and how many pairs the genome
  // holds no product of, since their figures then rest on each primer's best site.
  std::string summary(const SpecificitySettings& settings, const std::string& targetName,
                      const LocalizedTexts& texts) const {
    std::int64_t specific = 0;
    std::int64_t withoutOwn = 0;
    // The counts cover every distinct pair recorded, including pairs judged during ranking that
    // were not kept, so "C checked" can exceed the number of rows.
    for (const auto& [pair, checked] : byPair_) {
      specific += checked.specific ? 1 : 0;
      withoutOwn += checked.ownProductFound ? 0 : 1;
    }
    // A typed or pasted target has no name: it is "the target" then.
    const std::string target =
        targetName.empty() ? texts.Mulltilinguisme("TTheTarget") : targetName;
    // An empty genome path means the target itself was searched, "-" means the genome came from
    // standard input, and otherwise only the file's name is shown, without its directories.
    const std::string where = settings.genome.empty()  ? target
                              : settings.genome == "-" ? std::string("standard input")
                                                       : settings.genome.filename().string();
    std::string summary = texts.Mulltilinguisme("TSpecificityOn") + where + ": " +
                          std::to_string(specific) + texts.Mulltilinguisme("TSpecificPairsOf") +
                          std::to_string(byPair_.size()) + texts.Mulltilinguisme("TPairsChecked") +
                          "\n";
    if (withoutOwn > 0) {
      summary +=
          std::to_string(withoutOwn) + texts.Mulltilinguisme("TPairsWithoutOwnProduct") + "\n";
    }
    return summary;
  }

 private:
  using PairKey = std::tuple<std::int64_t, std::string, std::int64_t, std::string>;
  // Both primers' positions and sequences form the key, so the same sequences at other places
  // count as different pairs.
  static PairKey keyOf(const DesignedPair& pair) {
    return {pair.forward.pos, pair.forward.seq, pair.reverse.pos, pair.reverse.seq};
  }

  std::map<PairKey, PairSpecificity> byPair_;
};

}  // namespace

void checkDesignRun(const DesignRunSettings& settings, const QualitySettings& quality,
                    std::int64_t targetLength) {
  // The rating of every candidate depends on these: checked as a rating checks them.
  checkQualitySettings(quality);
  const DesignParameters& p = settings.parameters;
  requireSettingWithin(p.Lmin, kPrimerLengthRange, "The shortest primer length");
  requireSettingWithin(p.Lmax, kPrimerLengthRange, "The longest primer length");
  // For example, a shortest length of 25 with a longest of 20 is refused, even though each value
  // lies in its range.
  if (p.Lmin > p.Lmax) throw UserError("The primer lengths end before they start.");
  requireSettingWithin(p.Qmin, kDesignQualityRange, "The lowest primer quality");
  requireSettingWithin(p.dTM, kTmDifferenceRange, "The Tm difference");
  requireSettingWithin(p.Npairs, kKeptPairsRange, "The number of pairs kept");
  requireSettingWithin(p.GCclamp, kGCClampRange, "The GC clamp");
  requireSettingWithin(p.minThreePrimeDistance, kThreePrimeDistanceRange,
                       "The distance between the pairs' 3' ends");
  // The lower-case end value is checked only when that option is on, so an unused value never
  // blocks a run.
  if (p.OnlyLowercaseAttheEndOption) {
    requireSettingWithin(p.LowerCaseAtEndXvalue, kLowerCaseEndRange, "The lower-case 3' end");
  }
  if (p.noLowerCaseOption && p.OnlyLowercaseAttheEndOption) {
    throw UserError("Avoid lower case or aim the 3' ends at it, not both.");
  }
  // Both zones go through the same checks. Negative values are refused first, so they get that
  // message before any past-the-end check.
  for (const auto& [what, zoneMin, zoneMax] : {std::tuple{"The forward zone", p.xFmin, p.xFmax},
                                               std::tuple{"The reverse zone", p.xBmin, p.xBmax}}) {
    if (zoneMin < 0 || zoneMax < 0) throw UserError(std::string(what) + " cannot be negative.");
    requireOnTarget(zoneMin, zoneMax, what, targetLength);
  }
  // The amplicon lengths are checked here only for sign.
  if (p.LAmpMin < 0 || p.LAmpMax < 0) throw UserError("The amplicon length cannot be negative.");
  if (p.imposedFprim) requireSequence(*p.imposedFprim, "The imposed forward primer");
  if (p.imposedBprim) requireSequence(*p.imposedBprim, "The imposed reverse primer");
  requireSettingWithin(settings.threads, kThreadCountRange, "The number of threads");
  checkSpecificitySettings(settings.specificity);
}

DesignJob prepareDesignRun(const Workspace& workspace, DesignRunSettings settings) {
  // The settings are checked against the inputs' own quality settings and target length before the
  // job is built, so a DesignJob is only ever made from settings that passed. The settings are
  // taken by value and moved into the job.
  JobInputs inputs = workspace.jobInputs();
  checkDesignRun(settings, inputs.quality, inputs.target->length());
  return {std::move(inputs), std::move(settings)};
}

DesignSearchPlan checkImposedPrimer(const DesignJob& job, const ShowCustomDialog& askToContinue) {
  const DesignParameters& parameters = job.settings.parameters;
  // Without an imposed primer there is nothing to ask about, so a default plan is returned.
  if (!parameters.imposedFprim && !parameters.imposedBprim) return {};
  // The imposed primer's checks read no composition: an empty profile spares building one
  // on the interface thread.
  const TargetCompositionProfile noProfile;
  // The English default texts are used, and the target's text is read through the job.
  const DesignContext context{job.target->text, noProfile, job.quality, *job.tables,
                              LocalizedTexts::englishDefaults()};
  return prepareDesignSearch(parameters, context,
                             imposedPrimerSearch(*job.target->indexed, job.preset, *job.tables),
                             askToContinue);
}

TaskOutcome<DesignRunResult> runDesign(const DesignJob& job, TaskProgress& progress) {
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  // The profile is built on the task thread, under its progress, and cancellation is tested right
  // after, before any search work starts.
  const TargetCompositionProfile profile = compositionProfileOf(*job.target, progress);
  if (progress.cancelled()) return TaskOutcome<DesignRunResult>::cancelled();
  const DesignContext context{job.target->text, profile, job.quality, *job.tables, texts};
  const DesignSearchPlan plan = prepareDesignSearch(
      job.settings.parameters, context,
      imposedPrimerSearch(*job.target->indexed, job.preset, *job.tables), ShowCustomDialog{});
  if (plan.outcome != DesignStartOutcome::Ready) throw UserError(plan.message);

  DesignRunOptions options;
  options.threads = static_cast<unsigned>(job.settings.threads);
  // Each phase restarts the progress under its localized label with a total of 0, and the phase's
  // text argument is ignored.
  options.onPhase = [&progress, &texts](DesignPhase phase, std::string_view) {
    progress.startPhase(designPhaseLabel(phase, texts), 0);
  };
  const SpecificitySettings& specificity = job.settings.specificity;
  SpecificityRecord checked;
  // A pair the user imposed is reported whatever its specificity.
  const bool bothImposed = plan.imposedForward && plan.imposedReverse;
  // The pairs are judged during ranking only when the check is on, only specific pairs are wanted,
  // and the pair is not fully imposed. The lambda holds references to checked and progress, which
  // stay valid because runDesignSearch returns before this function does.
  if (specificity.check && specificity.specificOnly && !bothImposed) {
    options.judge =
        [&](const std::vector<DesignedPair>& pairs) -> std::optional<std::vector<bool>> {
      return checked.judge(pairs, job, specificity, job.settings.threads, progress);
    };
  }
  std::optional<DesignSearchResult> found = runDesignSearch(plan, context, progress, options);
  // A cancelled search returns nothing, so no partial pairs are reported.
  if (!found) return TaskOutcome<DesignRunResult>::cancelled();
  DesignRunResult result;
  result.completed = plan.parameters;
  result.pairs = std::move(found->pairs);
  result.rows = std::move(found->FoundPrimers);
  result.summary = std::move(found->SearchPrimersInfosContent);
  // Without a specificity check, the rows keep their own columns and the summary gets no
  // specificity lines.
  if (!specificity.check) return TaskOutcome<DesignRunResult>::done(std::move(result));
  // Pairs only marked are checked once found; pairs kept for their specificity were checked
  // while they were ranked.
  if (!options.judge &&
      !checked.judge(result.pairs, job, specificity, job.settings.threads, progress)) {
    // A check cancelled after the search discards the pairs already found as well.
    return TaskOutcome<DesignRunResult>::cancelled();
  }
  // Rows run parallel to pairs, so row i gets the two columns of pair i. of() finds every pair
  // here because each kept pair went through judge, either during ranking or just above.
  for (std::size_t i = 0; i < result.pairs.size(); ++i) {
    result.specificity.push_back(checked.of(result.pairs[i]));
    result.rows[i] += specificityFields(result.specificity.back());
  }
  // The specificity summary is appended after the search's own summary.
  result.summary += checked.summary(specificity, job.target->name, texts);
  return TaskOutcome<DesignRunResult>::done(std::move(result));
}

}  // namespace quillon
