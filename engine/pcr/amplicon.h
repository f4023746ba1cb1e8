#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/analysis/quality_settings.h"
#include "engine/analysis/target_profile.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/pcr/indexed_target.h"
#include "engine/pcr/match_queue.h"

namespace quillon {

// One product of a PCR run: a forward match and a reverse match that faces it within the
// amplicon limit. Matches are named by their queue index (the match views are numbered alike).
struct AmplificationClass {
  std::int64_t PrimerF = 0;
  std::int64_t PrimerB = 0;
  std::int64_t MatchStart = 0;      // the F match's start: the product's first position
  std::int64_t MatchEnd = 0;        // one past the product: the B match's start + its length
  float GCpercent = 0.0f;           // of the product's part inside the target
  float TA = 0.0f;                  // suggested annealing temperature, 0 until computed
  std::int64_t AmpliconScore = -1;  // -1 until computed

  // Bases of the product, whole primers included, even where a 5' end hangs off the target.
  std::int64_t size() const { return MatchEnd - MatchStart; }

  friend bool operator==(const AmplificationClass&, const AmplificationClass&) = default;
};

// The amplicon limit of the limit field's text: its number, the target length for "0" (no
// limit), and 0 (no amplicon) for a text that is no number.
std::int64_t AmpliconLimitSize(std::string_view field, std::int64_t targetLength);

// The product's letters inside the target, which its figures are computed on.
std::string_view ampliconProduct(std::string_view target, const AmplificationClass& amplicon);

// Pairs every "F" match with every "B" match that starts after it by at most `limit` bases
// (the distance between the two starts, not the product size), whatever their primers: a
// primer matching both strands may amplify with itself. Amplicons come in the order of their F
// match, then of their B match, both in queue order, with MatchStart, MatchEnd and GCpercent.
// `matches` are the queue records (index 0 of the span is queue index 1). Sorting the reverse
// matches by start, and counting G and C from the target's running counts, keeps the work
// proportional to the amplicons found, whatever their size, not to F x B: the amplicons can be
// rebuilt for a new limit at every key stroke.
std::vector<AmplificationClass> CreateAmplifiedSequence(
    std::span<const PrimerMatchQueueElement> matches, std::int64_t limit,
    const IndexedTarget& target);

// The suggested annealing temperature (Chavali et al. 2005): 0.34 x the lower primer Tm +
// 0.46 x the product's Tm under `conditions`, rounded; computed once and kept in TA.
float TAcalculation(AmplificationClass& amplicon, const PrimerMatchQueueElement& forward,
                    const PrimerMatchQueueElement& reverse, const IndexedTarget& target,
                    const ReactionConditions& conditions = {});

// The whole degrees of a match's Tm, as its view shows them, which the figures of its products
// take. Reading them once per match spares a batch run the Tm text of every product.
std::int64_t matchTmDegrees(const PrimerMatchQueueElement& match);

// TAcalculation for a product whose lower primer Tm (matchTmDegrees) is already known.
float annealingTemperature(AmplificationClass& amplicon, std::int64_t lowerPrimerTm,
                           const IndexedTarget& target, const ReactionConditions& conditions = {});

// The amplification score: the mean of the two match scores after the pair's penalty (Tm gap,
// end dimers, product composition), also kept in AmpliconScore. It may fall below 0.
std::int64_t AmpliconScore(AmplificationClass& amplicon, const PrimerMatchQueueElement& forward,
                           const PrimerMatchQueueElement& reverse,
                           const TargetCompositionProfile& profile, const QualitySettings& settings,
                           const ScoringTables& tables);

// AmpliconScore of every amplicon of a pairing (in its order, F by F), for batch output. The
// composition windows of all the products of one forward match lie on one chain of 21-base
// steps, summed once for the longest product; pairs of primers are judged once. So a run
// without limit on a genome costs in proportion to the forward matches times the target, not
// to every product's length.
void scoreAmplicons(std::span<AmplificationClass> amplicons,
                    std::span<const PrimerMatchQueueElement> matches,
                    const TargetCompositionProfile& profile, const QualitySettings& settings,
                    const ScoringTables& tables);

// Receives one scored amplicon; the amplicon lives for the call only.
using ScoredAmpliconSink = std::function<void(const AmplificationClass& amplicon)>;

// Says, before an amplicon is scored, whether it is wanted; it has MatchStart, MatchEnd and
// GCpercent but no score yet.
using AmpliconFilter = std::function<bool(const AmplificationClass& amplicon)>;

// The amplicons of CreateAmplifiedSequence, in its order, each with the AmpliconScore that
// scoreAmplicons gives it, handed to `sink` one by one rather than kept: a genome run without
// limit prints millions of products, in memory that does not grow with their number. The
// composition is measured only over the stretches the products cover (CompositionChains), each
// product is scored in constant time, and each pair of primers is judged once. Given `wanted`,
// only the amplicons it keeps are scored, so that those a run drops (a pair file's rule) cost
// no scoring nor composition; it is asked about every amplicon in order, each kept one reaching
// `sink` before the next is asked about, and may be asked about some of them beforehand, to
// find the stretches to measure: its answers must depend on the amplicon alone. `progress`,
// if given, is set to the queue index of the forward match being scored; `team`, if given,
// shares out the measuring of the composition.
void forEachScoredAmplicon(std::span<const PrimerMatchQueueElement> matches, std::int64_t limit,
                           const IndexedTarget& target, const QualitySettings& settings,
                           const ScoringTables& tables, const ScoredAmpliconSink& sink,
                           const AmpliconFilter& wanted = {}, TaskProgress* progress = nullptr,
                           WorkerTeam* team = nullptr);

}  // namespace quillon
