#include "engine/session/design_run.h"

#include <algorithm>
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
  const std::int64_t position = std::max(low, high);
  if (position > targetLength) {
    throw UserError(std::string(what) + ": position " + std::to_string(position) +
                    " is past the end of the " + std::to_string(targetLength) + "-base target.");
  }
}

}  // namespace

void checkDesignRun(const DesignRunSettings& settings, const QualitySettings& quality,
                    std::int64_t targetLength) {
  // The rating of every candidate depends on these: checked as a rating checks them.
  checkQualitySettings(quality);
  const DesignParameters& p = settings.parameters;
  requireSettingWithin(p.Lmin, kPrimerLengthRange, "The shortest primer length");
  requireSettingWithin(p.Lmax, kPrimerLengthRange, "The longest primer length");
  if (p.Lmin > p.Lmax) throw UserError("The primer lengths end before they start.");
  requireSettingWithin(p.Qmin, kDesignQualityRange, "The lowest primer quality");
  requireSettingWithin(p.dTM, kTmDifferenceRange, "The Tm difference");
  requireSettingWithin(p.Npairs, kKeptPairsRange, "The number of pairs kept");
  requireSettingWithin(p.GCclamp, kGCClampRange, "The GC clamp");
  requireSettingWithin(p.minThreePrimeDistance, kThreePrimeDistanceRange,
                       "The distance between the pairs' 3' ends");
  if (p.OnlyLowercaseAttheEndOption) {
    requireSettingWithin(p.LowerCaseAtEndXvalue, kLowerCaseEndRange, "The lower-case 3' end");
  }
  if (p.noLowerCaseOption && p.OnlyLowercaseAttheEndOption) {
    throw UserError("Avoid lower case or aim the 3' ends at it, not both.");
  }
  for (const auto& [what, zoneMin, zoneMax] : {std::tuple{"The forward zone", p.xFmin, p.xFmax},
                                               std::tuple{"The reverse zone", p.xBmin, p.xBmax}}) {
    if (zoneMin < 0 || zoneMax < 0) throw UserError(std::string(what) + " cannot be negative.");
    requireOnTarget(zoneMin, zoneMax, what, targetLength);
  }
  if (p.LAmpMin < 0 || p.LAmpMax < 0) throw UserError("The amplicon length cannot be negative.");
  if (p.imposedFprim) requireSequence(*p.imposedFprim, "The imposed forward primer");
  if (p.imposedBprim) requireSequence(*p.imposedBprim, "The imposed reverse primer");
  requireSettingWithin(settings.threads, kThreadCountRange, "The number of threads");
}

DesignJob prepareDesignRun(const Workspace& workspace, DesignRunSettings settings) {
  JobInputs inputs = workspace.jobInputs();
  checkDesignRun(settings, inputs.quality, inputs.target->length());
  return {std::move(inputs), std::move(settings)};
}

DesignSearchPlan checkImposedPrimer(const DesignJob& job, const ShowCustomDialog& askToContinue) {
  const DesignParameters& parameters = job.settings.parameters;
  if (!parameters.imposedFprim && !parameters.imposedBprim) return {};
  // The imposed primer's checks read no composition: an empty profile spares building one
  // on the interface thread.
  const TargetCompositionProfile noProfile;
  const DesignContext context{job.target->text, noProfile, job.quality, *job.tables,
                              LocalizedTexts::englishDefaults()};
  return prepareDesignSearch(parameters, context,
                             imposedPrimerSearch(*job.target->indexed, job.preset, *job.tables),
                             askToContinue);
}

TaskOutcome<DesignRunResult> runDesign(const DesignJob& job, TaskProgress& progress) {
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  const TargetCompositionProfile profile = compositionProfileOf(*job.target, progress);
  if (progress.cancelled()) return TaskOutcome<DesignRunResult>::cancelled();
  const DesignContext context{job.target->text, profile, job.quality, *job.tables, texts};
  const DesignSearchPlan plan = prepareDesignSearch(
      job.settings.parameters, context,
      imposedPrimerSearch(*job.target->indexed, job.preset, *job.tables), ShowCustomDialog{});
  if (plan.outcome != DesignStartOutcome::Ready) throw UserError(plan.message);

  DesignRunOptions options;
  options.threads = static_cast<unsigned>(job.settings.threads);
  options.onPhase = [&progress, &texts](DesignPhase phase, std::string_view) {
    progress.startPhase(designPhaseLabel(phase, texts), 0);
  };
  std::optional<DesignSearchResult> found = runDesignSearch(plan, context, progress, options);
  if (!found) return TaskOutcome<DesignRunResult>::cancelled();
  DesignRunResult result;
  result.completed = plan.parameters;
  result.pairs = std::move(found->pairs);
  result.rows = std::move(found->FoundPrimers);
  result.summary = std::move(found->SearchPrimersInfosContent);
  return TaskOutcome<DesignRunResult>::done(std::move(result));
}

}  // namespace quillon
