#pragma once

#include "engine/design/design_start.h"
#include "engine/hybridisation/match_preset.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/pcr/indexed_target.h"

namespace quillon {

// The design search's check of an imposed primer, answered by the match search of the PCR
// run: every site of the primer on both strands that reaches the preset's weak cut-off,
// found with the preset's seeds. `target` and `tables` must outlive the function.
ImposedPrimerMatchFinder imposedPrimerSearch(IndexedTarget& target, const MATCH_preset& preset,
                                             const ScoringTables& tables);

}  // namespace quillon
