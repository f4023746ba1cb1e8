#include "engine/pcr/amplicon.h"

#include <algorithm>
#include <cmath>

#include "engine/analysis/amplicon_penalty.h"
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
  std::vector<ReverseStart> reverses;
  for (std::size_t j = 0; j < matches.size(); ++j) {
    if (matches[j].direction == kBackward) {
      reverses.push_back({matches[j].targetStartMatch, static_cast<std::int64_t>(j) + 1});
    }
  }
  std::sort(reverses.begin(), reverses.end(), [](const ReverseStart& x, const ReverseStart& y) {
    return x.start != y.start ? x.start < y.start : x.index < y.index;
  });

  std::vector<AmplificationClass> amplicons;
  std::vector<std::int64_t> partners;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (matches[i].direction != kForward) continue;
    const std::int64_t a = matches[i].targetStartMatch;
    // Reverse starts L with a < L and L - a <= limit, taken back into queue order.
    const auto first = std::partition_point(reverses.begin(), reverses.end(),
                                            [&](const ReverseStart& r) { return r.start <= a; });
    const auto last = std::partition_point(
        first, reverses.end(), [&](const ReverseStart& r) { return r.start - a <= limit; });
    partners.clear();
    for (auto r = first; r != last; ++r) partners.push_back(r->index);
    std::sort(partners.begin(), partners.end());
    for (const std::int64_t j : partners) {
      const PrimerMatchQueueElement& reverse = matches[static_cast<std::size_t>(j - 1)];
      AmplificationClass amplicon;
      amplicon.PrimerF = static_cast<std::int64_t>(i) + 1;
      amplicon.PrimerB = j;
      amplicon.MatchStart = a;
      amplicon.MatchEnd = reverse.targetStartMatch + std::ssize(reverse.sequence);
      amplicon.GCpercent = GCpercentOf(productGC(target, amplicon),
                                       std::ssize(ampliconProduct(target.sequence(), amplicon)));
      amplicons.push_back(amplicon);
    }
  }
  return amplicons;
}

float TAcalculation(AmplificationClass& amplicon, const PrimerMatchQueueElement& forward,
                    const PrimerMatchQueueElement& reverse, const IndexedTarget& target) {
  if (amplicon.TA > 0.0f) return amplicon.TA;
  const std::int64_t lowerPrimerTm = std::min(wholeDegrees(forward), wholeDegrees(reverse));
  // The product's Tm: nearest-neighbour up to 100 nucleotides, the GC formula above, which
  // only needs the product's G and C.
  const std::string_view product = ampliconProduct(target.sequence(), amplicon);
  const auto productTm = static_cast<std::int64_t>(
      std::ssize(product) > kLongestNearestNeighbour
          ? gcFormulaTm(productGC(target, amplicon), std::ssize(product))
          : TMmethodNN(product, false, QualitySettings{}.DegAnalysisLimit));
  amplicon.TA = static_cast<float>(std::round(0.34 * static_cast<double>(lowerPrimerTm) +
                                              0.46 * static_cast<double>(productTm)));
  return amplicon.TA;
}

std::int64_t AmpliconScore(AmplificationClass& amplicon, const PrimerMatchQueueElement& forward,
                           const PrimerMatchQueueElement& reverse,
                           const TargetCompositionProfile& profile,
                           const QualitySettings& settings, const ScoringTables& tables) {
  const PrimerClass f = reducedMatch(forward);
  const PrimerClass b = reducedMatch(reverse);
  const AmpliconCorrection correction =
      PrimerPairAmpliconCorrectionScore(f, b, profile, settings, tables);
  amplicon.AmpliconScore = (f.Quality + b.Quality - correction.score) / 2;
  return amplicon.AmpliconScore;
}

}  // namespace quillon
