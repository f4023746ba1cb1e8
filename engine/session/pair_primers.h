#pragma once

#include "engine/analysis/quality_settings.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/pcr/pair_rule.h"
#include "engine/session/job_primers.h"

namespace quillon {

// The primers of a pair file as a job searches them: each sequence once, named by every row
// and place that holds it, rated with the job's quality settings and tables on `threads`
// threads (0: every core).
JobPrimers pairPrimers(const PairRule& rule, const QualitySettings& quality,
                       const ScoringTables& tables, std::int64_t threads = 1);

}  // namespace quillon
