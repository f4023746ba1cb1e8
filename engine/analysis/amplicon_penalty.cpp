#include "engine/analysis/amplicon_penalty.h"

#include <algorithm>
#include <cstdlib>

#include "engine/analysis/end_dimers.h"

namespace quillon {
namespace {

constexpr std::int64_t kPointsPerUnit = 5;
constexpr std::int64_t kWindowStep = 21;
constexpr std::int64_t kStopBeforeReverse = 10;
constexpr int kPoorGCLow = 20;
constexpr int kPoorGCHigh = 80;
constexpr int kPoorComplexity = 20;
constexpr std::int64_t kWantedMeanComplexity = 60;

std::int64_t compositionPenalty(std::int64_t from, std::int64_t to,
                                const TargetCompositionProfile& profile,
                                const QualitySettings& settings) {
  std::int64_t windows = 0;
  std::int64_t gcSum = 0;
  std::int64_t complexitySum = 0;
  std::int64_t poor = 0;
  // A forward match hanging off the start of the target begins before the first entry:
  // skip ahead along the same 21-base steps, and stop at the last entry.
  if (from < 1) from += (1 - from + kWindowStep - 1) / kWindowStep * kWindowStep;
  to = std::min(to, profile.lastPosition());
  for (std::int64_t position = from; position <= to; position += kWindowStep) {
    const int gc = profile.TargetGCcompositionArray[static_cast<std::size_t>(position)];
    const int complexity = profile.TargetComplexityArray[static_cast<std::size_t>(position)];
    ++windows;
    gcSum += gc;
    complexitySum += complexity;
    if (gc < kPoorGCLow || gc > kPoorGCHigh || complexity < kPoorComplexity) ++poor;
  }
  if (windows == 0) return 0;
  const std::int64_t meanGC = gcSum / windows;
  const std::int64_t meanComplexity = complexitySum / windows;
  return kPointsPerUnit * std::max<std::int64_t>(0, meanGC - settings.GCmax) +
         kPointsPerUnit * std::max<std::int64_t>(0, kWantedMeanComplexity - meanComplexity) +
         kPointsPerUnit * poor;
}

}  // namespace

AmpliconCorrection PrimerPairAmpliconCorrectionScore(
    const PrimerClass& forward, const PrimerClass& reverse, const TargetCompositionProfile& profile,
    const QualitySettings& settings, const ScoringTables& tables, std::string_view nameF,
    std::string_view nameB) {
  EndDimerResult dimers =
      EndPrimerDimerMatch(forward.seq, reverse.seq, nameF, nameB, settings, tables);
  std::int64_t penalty = kPointsPerUnit * std::abs(forward.TM - reverse.TM) + dimers.score;
  penalty += compositionPenalty(forward.pos, reverse.pos - kStopBeforeReverse, profile, settings);
  return {penalty, std::move(dimers.report)};
}

}  // namespace quillon
