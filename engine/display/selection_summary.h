#pragma once

#include <string>
#include <string_view>

#include "engine/analysis/quality_settings.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/targets/target_search.h"
#include "engine/texts/localized_texts.h"

namespace quillon {

// Shortest and longest selections rated as a primer on both strands. The rating's triplet
// complexity divides by the length less two, so one or two bases have none; longer stretches
// show their GC content instead.
inline constexpr std::int64_t kShortestRatedSelection = 3;
inline constexpr std::int64_t kLongestRatedSelection = 59;

// The one-line summary of the target editor's selection shown above the map, for example
// "25 selected nucleotides (From: 101 to 125) TM: 58 Quality: Forward=87 - Reverse=80".
// A selection reaching past the end of `target` is read up to its end.
std::string selectionSummary(std::string_view target, const TargetSelection& selection,
                             const LocalizedTexts& texts, const QualitySettings& settings,
                             const ScoringTables& tables);

}  // namespace quillon
