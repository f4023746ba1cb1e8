#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/pcr/primer_match_search.h"
#include "engine/tasks/task_progress.h"
#include "engine/tasks/worker_team.h"

namespace quillon {

// How sweepCandidates tries the candidates: Blocks reads every primer's hit lists block by
// block of the target; Scan reads the target once (TargetScan) and needs no index.
enum class SweepWay { Blocks, Scan };

// The candidates of many primers that may reach their cut-off, found by sweeping the target
// in blocks small enough for a core's cache and trying every primer's candidates in a block
// before the next: on a long target, where one primer after the other fetches each candidate's
// site from memory scattered over the whole target, the sites are read from the cache instead.
// Pieces of the target are shared out over `team`. Null entries of `primers` are passed
// over; with Blocks, a primer must hold no hits of its own (PrimerSeedLists::holdsHits). Returns,
// per primer, its candidates that passed PrimerSeedLists::mayReachCutOff, in no set order;
// nothing when `progress` (may be null) asks for cancellation, which is polled between blocks.
// `progress` is set to the part of `progressSpan` swept so far.
std::optional<std::vector<std::vector<SeedCandidate>>> sweepCandidates(
    const std::vector<const PrimerSeedLists*>& primers, const SeedSource& seeds, SweepWay way,
    WorkerTeam& team, TaskProgress* progress, std::int64_t progressSpan);

}  // namespace quillon
