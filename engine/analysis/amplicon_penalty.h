#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/analysis/end_dimers.h"
#include "engine/analysis/quality_settings.h"
#include "engine/analysis/target_profile.h"
#include "engine/hybridisation/scoring_tables.h"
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

// The parts of that penalty, for callers that score many amplicons at once.

// The profile windows a product is judged on: every 21st position from the forward primer's
// start (those before the target skipped along the same steps) up to `last`, the position 10
// bases before the reverse primer's start, and no further than the profile's last entry.
inline constexpr std::int64_t kCompositionWindowStep = 21;
inline constexpr std::int64_t kCompositionStopBeforeReverse = 10;
std::int64_t firstCompositionWindow(std::int64_t forwardStart);

// What the composition penalty reads from a run of windows.
struct CompositionSums {
  std::int64_t windows = 0;
  std::int64_t gcSum = 0;
  std::int64_t complexitySum = 0;
  std::int64_t poor = 0;  // windows of GC under 20 or over 80, or complexity under 20

  void add(int gc, int complexity);
};

// 5 points per percent of mean GC above GCmax, per percent of mean complexity below 60 and per
// poor window; nothing without windows.
std::int64_t compositionPenalty(const CompositionSums& sums, const QualitySettings& settings);

// The penalty without the composition: 5 points per degree between the two Tm and the end-dimer
// score of the pair, with the dimers' report.
AmpliconCorrection primerPairPenalty(const PrimerClass& forward, const PrimerClass& reverse,
                                     const QualitySettings& settings, const ScoringTables& tables,
                                     std::string_view nameF = {}, std::string_view nameB = {});

// primerPairPenalty's score for the many pairs of one PCR run's products: each primer sequence
// is made ready for the end-dimer check once, and each pair of sequences checked once, whatever
// the Tm of its matches. Keeps views of `settings` and `tables`. Not safe to share between
// threads.
class PrimerPairJudge {
 public:
  PrimerPairJudge(const QualitySettings& settings, const ScoringTables& tables)
      : settings_(settings), tables_(tables) {}

  // primerPairPenalty(forward, reverse, settings, tables).score.
  std::int64_t penalty(const PrimerClass& forward, const PrimerClass& reverse);

 private:
  std::size_t primerOf(const std::string& sequence);

  const QualitySettings& settings_;
  const ScoringTables& tables_;
  std::unordered_map<std::string, std::size_t> known_;  // sequence to its place in primers_
  std::vector<DimerPrimer> primers_;
  std::unordered_map<std::uint64_t, std::int64_t> dimerScores_;  // by pair of places
};

}  // namespace quillon
