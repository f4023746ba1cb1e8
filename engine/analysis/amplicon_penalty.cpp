/*
 * Computes the score penalty of an amplicon from its primer pair and its product's composition.
 * The pair part is five points per degree of Tm difference plus the best end-dimer score. The
 * composition part sums every 21st profile window from the forward primer up to ten bases before
 * the reverse primer. PrimerPairJudge gives the pair part for many pairs, preparing each sequence
 * and each ordered pair of sequences for the dimer check only once.
 */
#include "engine/analysis/amplicon_penalty.h"

#include <algorithm>
#include <cstdlib>

#include "engine/analysis/end_dimers.h"

namespace quillon {
namespace {

constexpr std::int64_t kPointsPerUnit = 5;
// A window with GC below 20 or above 80, or complexity below 20, counts as poor.
constexpr int kPoorGCLow = 20;
constexpr int kPoorGCHigh = 80;
constexpr int kPoorComplexity = 20;
constexpr std::int64_t kWantedMeanComplexity = 60;

CompositionSums compositionSums(std::int64_t from, std::int64_t to,
                                const TargetCompositionProfile& profile) {
  CompositionSums sums;
  // The profile arrays are indexed by position directly, so the walk stops at the profile's last
  // entry.
  to = std::min(to, profile.lastPosition());
  for (std::int64_t position = firstCompositionWindow(from); position <= to;
       position += kCompositionWindowStep) {
    sums.add(profile.TargetGCcompositionArray[static_cast<std::size_t>(position)],
             profile.TargetComplexityArray[static_cast<std::size_t>(position)]);
  }
  return sums;
}

}  // namespace

std::int64_t firstCompositionWindow(std::int64_t forwardStart) {
  // A forward match hanging off the start of the target begins before the first entry:
  // skip ahead along the same 21-base steps.
  if (forwardStart >= 1) return forwardStart;
  // The result is the first position of 1 or more on the same 21-step chain. For example, -30
  // gives -30 + (1 + 30 + 20) / 21 * 21 = -30 + 2 * 21 = 12, the same position as -30 + 21 + 21. A
  // start of 0 gives 21.
  return forwardStart + (1 - forwardStart + kCompositionWindowStep - 1) / kCompositionWindowStep *
                            kCompositionWindowStep;
}

void CompositionSums::add(int gc, int complexity) {
  ++windows;
  gcSum += gc;
  complexitySum += complexity;
  // A window that fails on both GC and complexity still counts once.
  if (gc < kPoorGCLow || gc > kPoorGCHigh || complexity < kPoorComplexity) ++poor;
}

std::int64_t compositionPenalty(const CompositionSums& sums, const QualitySettings& settings) {
  // Returning early also avoids dividing by zero below.
  if (sums.windows == 0) return 0;
  // The means are truncated by integer division. For example, gcSum 125 over 2 windows gives 62,
  // which with GCmax 60 costs 5 * 2 = 10 points.
  const std::int64_t meanGC = sums.gcSum / sums.windows;
  const std::int64_t meanComplexity = sums.complexitySum / sums.windows;
  return kPointsPerUnit * std::max<std::int64_t>(0, meanGC - settings.GCmax) +
         kPointsPerUnit * std::max<std::int64_t>(0, kWantedMeanComplexity - meanComplexity) +
         kPointsPerUnit * sums.poor;
}

AmpliconCorrection primerPairPenalty(const PrimerClass& forward, const PrimerClass& reverse,
                                     const QualitySettings& settings, const ScoringTables& tables,
                                     std::string_view nameF, std::string_view nameB) {
  EndDimerResult dimers =
      EndPrimerDimerMatch(forward.seq, reverse.seq, nameF, nameB, settings, tables);
  return {kPointsPerUnit * std::abs(forward.TM - reverse.TM) + dimers.score,
          std::move(dimers.report)};
}

std::size_t PrimerPairJudge::primerOf(const std::string& sequence) {
  // The new index is the current size of primers_, so it matches the DimerPrimer built next; a
  // sequence already known keeps its index and is not rebuilt.
  const auto [known, added] = known_.try_emplace(sequence, primers_.size());
  if (added) primers_.emplace_back(sequence, settings_.DegAnalysisLimit);
  return known->second;
}

std::int64_t PrimerPairJudge::penalty(const PrimerClass& forward, const PrimerClass& reverse) {
  const std::size_t f = primerOf(forward.seq);
  const std::size_t b = primerOf(reverse.seq);
  // The key is ordered, forward index in the high half, so (f, b) and (b, f) are cached
  // separately.
  const std::uint64_t pair = (static_cast<std::uint64_t>(f) << 32) | b;
  auto dimers = dimerScores_.find(pair);
  if (dimers == dimerScores_.end()) {
    dimers = dimerScores_
                 .emplace(pair, endPrimerDimerScore(primers_[f], primers_[b], settings_, tables_))
                 .first;
  }
  // Only the dimer score is cached; the Tm term depends on the matches passed in and is computed
  // on each call.
  return kPointsPerUnit * std::abs(forward.TM - reverse.TM) + dimers->second;
}

AmpliconCorrection PrimerPairAmpliconCorrectionScore(
    const PrimerClass& forward, const PrimerClass& reverse, const TargetCompositionProfile& profile,
    const QualitySettings& settings, const ScoringTables& tables, std::string_view nameF,
    std::string_view nameB) {
  AmpliconCorrection correction =
      primerPairPenalty(forward, reverse, settings, tables, nameF, nameB);
  correction.score += compositionPenalty(
      compositionSums(forward.pos, reverse.pos - kCompositionStopBeforeReverse, profile), settings);
  return correction;
}

}  // namespace quillon
