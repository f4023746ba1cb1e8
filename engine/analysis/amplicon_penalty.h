#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/analysis/quality_settings.h"
#include "engine/analysis/target_profile.h"
#include "engine/pcr/scoring_tables.h"
#include "engine/primers/primer_class.h"

namespace quillon {

// The penalty that lowers an amplicon's score, with the end-dimer report of its primers.
struct AmpliconCorrection {
  std::int64_t score = 0;
  std::string report;
};

// Penalises a primer pair for unequal Tm (5 points per degree), for end dimers between
// the two primers, and for a product of poor composition: GC above GCmax, complexity
// below 60 and windows with GC under 20 or over 80 or complexity under 20, read from
// the target profile every 21 bases from the forward primer to 10 bases before the
// reverse one. Only profile entries that exist are read; with none (a short product, a
// primer hanging off the target, a profile not built yet) composition costs nothing.
// nameF and nameB name the primers in the report.
AmpliconCorrection PrimerPairAmpliconCorrectionScore(
    const PrimerClass& forward, const PrimerClass& reverse, const TargetCompositionProfile& profile,
    const QualitySettings& settings, const ScoringTables& tables, std::string_view nameF = {},
    std::string_view nameB = {});

}  // namespace quillon
