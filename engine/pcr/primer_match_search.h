#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/hybridisation/scoring_tables.h"
#include "engine/pcr/checked_primers.h"
#include "engine/pcr/match_queue.h"
#include "engine/pcr/seed_index.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// What the search of any one primer reads, shared read-only by every worker: the indexed
// upper-case target, the preset's seed slide and weak cut-off and the scoring tables. The
// seed size is the index's.
struct PrimerSearchContext {
  const SeedIndex& seeds;
  std::int64_t SeedSlide = 0;
  std::int64_t WeakCutOff = 0;
  const ScoringTables& tables;
};

// The sites of one primer, on the forward strand then the backward one, in the order the
// seeds find them; `brothers` is left for the queue to fill
// (MatchQueue::appendPrimerSites).
struct PrimerSites {
  std::vector<PrimerMatchQueueElement> records;
  bool cancelled = false;  // the search stopped early; the records are incomplete
};

// Finds the sites of `primer` whose score reaches the weak cut-off. Exact seeds of the index's
// size are taken near the 3' end: SeedSlide + 1 seed positions on the forward strand, ending
// with the 3'-terminal seed, and SeedSlide on the backward strand, starting with it; each
// degenerate seed stands for its plain variants. Every start that a seed hit implies is scored
// once per strand. `progress` (may be null) is asked for cancellation between seeds and every
// few thousand candidates, so that one primer on a large target never holds up a Cancel.
// The records take their ID from `ID` and their Tm, family and UID from `row`.
PrimerSites searchPrimerSites(std::string_view primer, std::string_view ID,
                              const CheckedPrimer& row, const PrimerSearchContext& context,
                              const TaskProgress* progress = nullptr);

// The design window's check of one candidate primer: a new queue with the sites of `primer`
// under the ID "ImposedForwardPrimer" (forward) or "ImposedReversePrimer", taking the Tm,
// family and UID of `row0`; no degeneracy limit and no match limit. Ends with the end marker.
MatchQueue FindThisPrimerMatch(std::string_view primer, bool forward, const CheckedPrimer& row0,
                               const PrimerSearchContext& context);

}  // namespace quillon
