#include "engine/pcr/amplicon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/analysis/amplicon_penalty.h"
#include "engine/analysis/composition_chains.h"
#include "engine/analysis/melting_temperature.h"
#include "engine/primers/primer_class.h"
#include "engine/sequence/number_text.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

// A match view shows its Tm with one decimal; the figures take the whole degrees of that text.
std::int64_t wholeDegrees(const PrimerMatchQueueElement& match) {
  return textToInteger(match.GetTMasString());
}

PrimerClass reducedMatch(const PrimerMatchQueueElement& match) {
  return PrimerClass{match.sequence, match.targetStartMatch, match.matchScore.ANS,
                     wholeDegrees(match)};
}

// G or C of the product's part inside the target.
std::int64_t productGC(const IndexedTarget& target, const AmplificationClass& amplicon) {
  const CutRange cut = clampCut(amplicon.MatchStart, amplicon.size(), target.length());
  return target.gcCount(cut.offset, cut.count);
}

struct ReverseStart {
  std::int64_t start = 0;
  std::int64_t index = 0;  // queue index
};

// The reverse matches sorted by start, so that the partners of a forward match are found by
// bisection: the work follows the amplicons found, not F x B.
class ReversePartners {
 public:
  explicit ReversePartners(std::span<const PrimerMatchQueueElement> matches) {
    for (std::size_t j = 0; j < matches.size(); ++j) {
      if (matches[j].direction == kBackward) {
        reverses_.push_back({matches[j].targetStartMatch, static_cast<std::int64_t>(j) + 1});
      }
    }
    std::sort(reverses_.begin(), reverses_.end(), [](const ReverseStart& x, const ReverseStart& y) {
      return x.start != y.start ? x.start < y.start : x.index < y.index;
    });
  }

  // Reverse starts L with a < L and L - a <= limit, in order of start.
  std::span<const ReverseStart> facing(std::int64_t a, std::int64_t limit) const {
    const auto first = std::partition_point(reverses_.begin(), reverses_.end(),
                                            [&](const ReverseStart& r) { return r.start <= a; });
    const auto last = std::partition_point(
        first, reverses_.end(), [&](const ReverseStart& r) { return r.start - a <= limit; });
    return {first, last};
  }

  // The queue indexes of those, in queue order, into `partners`.
  void partnersOf(std::int64_t a, std::int64_t limit, std::vector<std::int64_t>& partners) const {
    partners.clear();
    for (const ReverseStart& r : facing(a, limit)) partners.push_back(r.index);
    std::sort(partners.begin(), partners.end());
  }

 private:
  std::vector<ReverseStart> reverses_;
};

// The amplicon of the forward match `f` and the reverse match `b` (queue indexes), with
// MatchStart, MatchEnd and GCpercent.
AmplificationClass pairedAmplicon(std::span<const PrimerMatchQueueElement> matches, std::int64_t f,
                                  std::int64_t b, const IndexedTarget& target) {
  const PrimerMatchQueueElement& reverse = matches[static_cast<std::size_t>(b - 1)];
  AmplificationClass amplicon;
  amplicon.PrimerF = f;
  amplicon.PrimerB = b;
  amplicon.MatchStart = matches[static_cast<std::size_t>(f - 1)].targetStartMatch;
  amplicon.MatchEnd = reverse.targetStartMatch + std::ssize(reverse.sequence);
  const CutRange cut = clampCut(amplicon.MatchStart, amplicon.size(), target.length());
  amplicon.GCpercent = GCpercentOf(target.gcCount(cut.offset, cut.count), cut.count);
  return amplicon;
}

// Hands each amplicon of the pairing to `take`.
template <typename Take>
void pairMatches(std::span<const PrimerMatchQueueElement> matches, const ReversePartners& reverses,
                 std::int64_t limit, const IndexedTarget& target, Take&& take) {
  std::vector<std::int64_t> partners;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (matches[i].direction != kForward) continue;
    reverses.partnersOf(matches[i].targetStartMatch, limit, partners);
    const auto f = static_cast<std::int64_t>(i) + 1;
    for (const std::int64_t b : partners) take(pairedAmplicon(matches, f, b, target));
  }
}

}  // namespace

std::int64_t AmpliconLimitSize(std::string_view field, std::int64_t targetLength) {
  if (field == "0") return targetLength;
  return textToInteger(field);
}

std::string_view ampliconProduct(std::string_view target, const AmplificationClass& amplicon) {
  const CutRange cut = clampCut(amplicon.MatchStart, amplicon.size(), std::ssize(target));
  return target.substr(static_cast<std::size_t>(cut.offset), static_cast<std::size_t>(cut.count));
}

std::vector<AmplificationClass> CreateAmplifiedSequence(
    std::span<const PrimerMatchQueueElement> matches, std::int64_t limit,
    const IndexedTarget& target) {
  std::vector<AmplificationClass> amplicons;
  pairMatches(matches, ReversePartners(matches), limit, target,
              [&](const AmplificationClass& amplicon) { amplicons.push_back(amplicon); });
  return amplicons;
}

float TAcalculation(AmplificationClass& amplicon, const PrimerMatchQueueElement& forward,
                    const PrimerMatchQueueElement& reverse, const IndexedTarget& target,
                    const ReactionConditions& conditions) {
  if (amplicon.TA > 0.0f) return amplicon.TA;
  return annealingTemperature(amplicon, std::min(wholeDegrees(forward), wholeDegrees(reverse)),
                              target, conditions);
}

std::int64_t matchTmDegrees(const PrimerMatchQueueElement& match) { return wholeDegrees(match); }

float annealingTemperature(AmplificationClass& amplicon, std::int64_t lowerPrimerTm,
                           const IndexedTarget& target, const ReactionConditions& conditions) {
  if (amplicon.TA > 0.0f) return amplicon.TA;
  // The product's Tm: nearest-neighbour up to 100 nucleotides, the GC formula above, which
  // only needs the product's G and C.
  const std::string_view product = ampliconProduct(target.sequence(), amplicon);
  const auto productTm = static_cast<std::int64_t>(
      std::ssize(product) > kLongestNearestNeighbour
          ? gcFormulaTm(productGC(target, amplicon), std::ssize(product), conditions)
          : TMmethodNN(product, false, QualitySettings{}.DegAnalysisLimit, conditions));
  amplicon.TA = static_cast<float>(std::round(0.34 * static_cast<double>(lowerPrimerTm) +
                                              0.46 * static_cast<double>(productTm)));
  return amplicon.TA;
}

std::int64_t AmpliconScore(AmplificationClass& amplicon, const PrimerMatchQueueElement& forward,
                           const PrimerMatchQueueElement& reverse,
                           const TargetCompositionProfile& profile, const QualitySettings& settings,
                           const ScoringTables& tables) {
  const PrimerClass f = reducedMatch(forward);
  const PrimerClass b = reducedMatch(reverse);
  const AmpliconCorrection correction =
      PrimerPairAmpliconCorrectionScore(f, b, profile, settings, tables);
  amplicon.AmpliconScore = (f.Quality + b.Quality - correction.score) / 2;
  return amplicon.AmpliconScore;
}

namespace {

// Running composition sums along the 21-base chain of one forward match: entry k holds the sums
// of its first k windows.
class CompositionChain {
 public:
  CompositionChain(std::int64_t forwardStart, const TargetCompositionProfile& profile)
      : first_(firstCompositionWindow(forwardStart)), profile_(profile), sums_(1) {}

  // The sums of the windows up to `last` (see PrimerPairAmpliconCorrectionScore).
  const CompositionSums& upTo(std::int64_t last) {
    last = std::min(last, profile_.lastPosition());
    const std::int64_t count = last < first_ ? 0 : (last - first_) / kCompositionWindowStep + 1;
    while (std::ssize(sums_) <= count) {
      const auto position =
          static_cast<std::size_t>(first_ + (std::ssize(sums_) - 1) * kCompositionWindowStep);
      CompositionSums next = sums_.back();
      next.add(profile_.TargetGCcompositionArray[position],
               profile_.TargetComplexityArray[position]);
      sums_.push_back(next);
    }
    return sums_[static_cast<std::size_t>(count)];
  }

 private:
  std::int64_t first_;
  const TargetCompositionProfile& profile_;
  std::vector<CompositionSums> sums_;
};

}  // namespace

void scoreAmplicons(std::span<AmplificationClass> amplicons,
                    std::span<const PrimerMatchQueueElement> matches,
                    const TargetCompositionProfile& profile, const QualitySettings& settings,
                    const ScoringTables& tables) {
  using PairKey = std::tuple<std::string, std::string, std::int64_t, std::int64_t>;
  std::map<PairKey, std::int64_t> pairPenalties;
  PrimerPairJudge judge(settings, tables);
  std::size_t runStart = 0;
  while (runStart < amplicons.size()) {
    const std::int64_t forwardIndex = amplicons[runStart].PrimerF;
    const PrimerClass f = reducedMatch(matches[static_cast<std::size_t>(forwardIndex - 1)]);
    CompositionChain chain(f.pos, profile);
    std::size_t a = runStart;
    for (; a < amplicons.size() && amplicons[a].PrimerF == forwardIndex; ++a) {
      const PrimerClass b =
          reducedMatch(matches[static_cast<std::size_t>(amplicons[a].PrimerB - 1)]);
      const PairKey key{f.seq, b.seq, f.TM, b.TM};
      auto known = pairPenalties.find(key);
      if (known == pairPenalties.end()) {
        known = pairPenalties.emplace(key, judge.penalty(f, b)).first;
      }
      const std::int64_t penalty =
          known->second +
          compositionPenalty(chain.upTo(b.pos - kCompositionStopBeforeReverse), settings);
      amplicons[a].AmpliconScore = (f.Quality + b.Quality - penalty) / 2;
    }
    runStart = a;
  }
}

namespace {

// What the score reads of each match, worked out once per match rather than per amplicon: the
// Tm text and the primer's letters are the costly parts.
struct MatchFigures {
  std::int64_t quality = 0;
  std::int64_t kind = 0;  // the same for matches of the same primer letters and Tm
};

struct PrimerKinds {
  std::vector<MatchFigures> byMatch;  // by queue index - 1
  std::vector<PrimerClass> kinds;     // a representative of each kind, position aside
};

PrimerKinds primerKindsOf(std::span<const PrimerMatchQueueElement> matches) {
  PrimerKinds found;
  std::map<std::pair<std::string_view, std::int64_t>, std::int64_t> kindOf;
  found.byMatch.reserve(matches.size());
  for (const PrimerMatchQueueElement& match : matches) {
    const std::int64_t degrees = wholeDegrees(match);
    const auto [known, added] =
        kindOf.try_emplace({match.sequence, degrees}, std::ssize(found.kinds));
    if (added) found.kinds.push_back(reducedMatch(match));
    found.byMatch.push_back({match.matchScore.ANS, known->second});
  }
  return found;
}

// The reverse start of the furthest partner of forward match `f` (a queue index) that `wanted`
// keeps, if any: asked from the furthest partner on, so that without a filter, or a filter
// that keeps most products, one question settles it.
std::optional<std::int64_t> furthestWantedPartner(std::span<const PrimerMatchQueueElement> matches,
                                                  std::int64_t f,
                                                  std::span<const ReverseStart> facing,
                                                  const IndexedTarget& target,
                                                  const AmpliconFilter& wanted) {
  for (auto r = facing.rbegin(); r != facing.rend(); ++r) {
    if (!wanted || wanted(pairedAmplicon(matches, f, r->index, target))) return r->start;
  }
  return std::nullopt;
}

// The stretch of windows that the wanted products of each forward match may read: from its
// start to 10 bases before its furthest wanted reverse partner. A pair file's rule keeps few
// of the products a forward match could make: the windows of the others are never measured.
std::vector<CompositionChains::Stretch> stretchesOf(
    std::span<const PrimerMatchQueueElement> matches, const ReversePartners& reverses,
    std::int64_t limit, const IndexedTarget& target, const AmpliconFilter& wanted) {
  std::vector<CompositionChains::Stretch> stretches;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (matches[i].direction != kForward) continue;
    const std::int64_t a = matches[i].targetStartMatch;
    const std::optional<std::int64_t> furthest = furthestWantedPartner(
        matches, static_cast<std::int64_t>(i) + 1, reverses.facing(a, limit), target, wanted);
    if (!furthest) continue;
    stretches.push_back({firstCompositionWindow(a), *furthest - kCompositionStopBeforeReverse});
  }
  return stretches;
}

}  // namespace

void forEachScoredAmplicon(std::span<const PrimerMatchQueueElement> matches, std::int64_t limit,
                           const IndexedTarget& target, const QualitySettings& settings,
                           const ScoringTables& tables, const ScoredAmpliconSink& sink,
                           const AmpliconFilter& wanted, TaskProgress* progress, WorkerTeam* team) {
  const ReversePartners reverses(matches);
  const CompositionChains chains(target.sequence(),
                                 stretchesOf(matches, reverses, limit, target, wanted), team);
  const PrimerKinds primers = primerKindsOf(matches);
  const auto kindCount = static_cast<std::uint64_t>(primers.kinds.size());
  std::unordered_map<std::uint64_t, std::int64_t> pairPenalties;
  PrimerPairJudge judge(settings, tables);
  pairMatches(matches, reverses, limit, target, [&](AmplificationClass amplicon) {
    if (progress != nullptr) progress->set(amplicon.PrimerF);
    if (wanted && !wanted(amplicon)) return;
    const MatchFigures& f = primers.byMatch[static_cast<std::size_t>(amplicon.PrimerF - 1)];
    const MatchFigures& b = primers.byMatch[static_cast<std::size_t>(amplicon.PrimerB - 1)];
    const std::uint64_t key =
        static_cast<std::uint64_t>(f.kind) * kindCount + static_cast<std::uint64_t>(b.kind);
    auto known = pairPenalties.find(key);
    if (known == pairPenalties.end()) {
      const PrimerClass& forward = primers.kinds[static_cast<std::size_t>(f.kind)];
      const PrimerClass& reverse = primers.kinds[static_cast<std::size_t>(b.kind)];
      known = pairPenalties.emplace(key, judge.penalty(forward, reverse)).first;
    }
    const std::int64_t reverseStart =
        matches[static_cast<std::size_t>(amplicon.PrimerB - 1)].targetStartMatch;
    const CompositionSums composition = chains.sums(firstCompositionWindow(amplicon.MatchStart),
                                                    reverseStart - kCompositionStopBeforeReverse);
    const std::int64_t penalty = known->second + compositionPenalty(composition, settings);
    amplicon.AmpliconScore = (f.quality + b.quality - penalty) / 2;
    sink(amplicon);
  });
}

}  // namespace quillon
