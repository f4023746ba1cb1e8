#pragma once

#include "engine/analysis/quality_settings.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/primers/primer_record.h"

namespace quillon {

// The rating that primer lists apply when a primer must be rated again (a list saved under
// other quality ranges, an import): UpdateQuality with these settings and tables. The rater
// keeps its own copies, so it stays valid after the caller's settings change and may be
// handed to a worker.
PrimerRater makePrimerRater(QualitySettings settings, ScoringTables tables);

}  // namespace quillon
