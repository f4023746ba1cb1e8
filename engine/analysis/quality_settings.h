#pragma once

#include <cstdint>

#include "engine/analysis/reaction_conditions.h"
#include "engine/texts/quality_texts.h"

namespace quillon {

// The thresholds of primer analysis and the reaction the melting temperatures are given for.
// The preferences give the ranges, the degeneracy limit and the conditions; the two cut-offs
// are fixed. Defaults are those of fresh preferences.
struct QualitySettings {
  std::int64_t GCmin = 40;  // percent
  std::int64_t GCmax = 60;
  std::int64_t TMmin = 50;  // degrees Celsius
  std::int64_t TMmax = 68;
  // Largest number of plain variants for which a degenerate primer is analysed.
  std::int64_t DegAnalysisLimit = 256;
  // End-dimer score that costs nothing; lowest score of a pairing that counts as a dimer.
  std::int64_t EndPrimerCutOffScore = 10;
  std::int64_t PrimerDimerCutOffScore = 16;
  ReactionConditions conditions;
  QualityTexts texts;
};

// The largest degeneracy limit: the variants of a degenerate primer are expanded one by one,
// four times more for every further N, so the preferences stop there.
inline constexpr std::int64_t kLargestDegAnalysisLimit = 2048;

// Throws UserError naming the first setting that cannot be used: an empty or reversed
// range, a GC range outside 0-100 %, a degeneracy limit below 1 (which would leave every
// primer unanalysed) or above kLargestDegAnalysisLimit, or unusable reaction conditions.
void checkQualitySettings(const QualitySettings& settings);

}  // namespace quillon
