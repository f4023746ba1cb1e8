#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/analysis/quality_settings.h"
#include "engine/design/design_parameters.h"
#include "engine/design/design_search.h"
#include "engine/design/design_start.h"
#include "engine/hybridisation/match_preset.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/prefs/preference_ranges.h"
#include "engine/session/pair_specificity.h"
#include "engine/session/workspace.h"
#include "engine/tasks/task_outcome.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// What a primer pair design is asked for: the design window's fields, with their defaults.
struct DesignRunSettings {
  DesignParameters parameters;
  // Whether the pairs are checked for other products on the target or a genome.
  SpecificitySettings specificity;
  // Worker threads; 0 for one per core. The result is the same for any number.
  std::int64_t threads = 0;
};

// Limits of the design fields (the Tm range and the degeneracy limit are the quality
// settings', checked as the rating checks them).
inline constexpr IntegerRange kPrimerLengthRange{1, 100};  // the nearest-neighbour Tm stops at 100
inline constexpr IntegerRange kDesignQualityRange{0, 100};
inline constexpr IntegerRange kTmDifferenceRange{0, 100};
// The table of best pairs is kept sorted by insertion: beyond this it would crawl.
inline constexpr IntegerRange kKeptPairsRange{1, 100'000};
inline constexpr IntegerRange kGCClampRange{0, 100};
inline constexpr IntegerRange kThreePrimeDistanceRange{0, 1000};
inline constexpr IntegerRange kLowerCaseEndRange{1, 100};

// Throws UserError naming the first setting that cannot be used, on a target of
// `targetLength` bases, with `quality` as the rating's settings; before any work.
void checkDesignRun(const DesignRunSettings& settings, const QualitySettings& quality,
                    std::int64_t targetLength);

struct DesignRunResult {
  // The zones and lengths completed for the target, as the window writes them back.
  DesignParameters completed;
  // The best pairs, best first, and their rows (forward seq, pos, Tm, quality, reverse seq,
  // pos, Tm, quality, amplicon length, pair score).
  std::vector<DesignedPair> pairs;
  // With a specificity check, what each pair amplifies and binds besides its own product,
  // and its rows end with the number of other products and the best other site's score
  // (empty when there is none).
  std::vector<PairSpecificity> specificity;
  std::vector<std::string> rows;
  // The summary: the cautions continued past, then how many primers and pairs were found.
  std::string summary;
};

struct DesignJob : JobInputs {
  DesignRunSettings settings;
};

// Checks the settings against the workspace's target and quality settings and takes what
// the run needs; throws UserError.
DesignJob prepareDesignRun(const Workspace& workspace, DesignRunSettings settings);

// Checks the imposed primer alone, on the interface thread before the search, so that its
// cautions (Tm out of range, match score below the cut-off) are asked with `askToContinue`:
// Ready when there is none or the user continued, Refused with the message of a primer that
// cannot be used, Stopped when the user answered "Stop". Nothing is searched.
DesignSearchPlan checkImposedPrimer(const DesignJob& job, const ShowCustomDialog& askToContinue);

// Checks an imposed primer on the target, then searches; with a specificity check, the
// pairs found are then searched as a PCR on the target or genome. A caution about the imposed
// primer is answered "Continue" (there is no one to ask) and heads the summary; an imposed
// primer that cannot be used fails the run. Ends as done, cancelled or failed.
TaskOutcome<DesignRunResult> runDesign(const DesignJob& job, TaskProgress& progress);

}  // namespace quillon
