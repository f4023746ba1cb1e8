#include "engine/dcaps/dcaps_primer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/hybridisation/match_quality.h"
#include "engine/sequence/iupac.h"
#include "engine/sequence/plain_bases.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

// The target stretch a primer anneals to, written as the primer reads, and the primer's
// part that copies it (all but its last site letters).
struct PrimerFrame {
  std::string head;
  std::string templateStretch;
};

std::string_view bases(std::string_view target, std::int64_t first, std::int64_t last) {
  if (last < first) return {};
  return target.substr(static_cast<std::size_t>(first - 1),
                       static_cast<std::size_t>(last - first + 1));
}

std::optional<PrimerFrame> primerFrame(std::int64_t siteLetters, std::int64_t position,
                                       bool forward, std::string_view target) {
  const auto length = static_cast<std::int64_t>(target.size());
  if (forward) {
    const std::int64_t first =
        std::max<std::int64_t>(1, position + siteLetters - kdCAPSPrimerLength);
    const std::int64_t last = position + siteLetters - 1;
    if (last < first || last > length) return std::nullopt;
    return PrimerFrame{std::string(bases(target, first, position - 1)),
                       std::string(bases(target, first, last))};
  }
  const std::int64_t last = std::min(length, position + kdCAPSPrimerLength - 1);
  if (position < 1 || last < position) return std::nullopt;
  return PrimerFrame{complement(bases(target, position + siteLetters, last)),
                     complement(bases(target, position, last))};
}

std::string_view readingsOf(const char& letter) {
  const int code = iupacIndex(letter);
  return code < 0 ? std::string_view(&letter, 1) : IUPAC_equiv[static_cast<std::size_t>(code)];
}

// For one site letter, the indexes of its plain readings that score best against the
// template base. Inside the scored 3' window a reading changes the score only through its
// mismatch class at that place, a lower class always costing less (a pair nothing), whatever
// the other places hold; so the best primer takes a best reading at every place without
// trying their combinations. Outside the window, or facing no base, every reading scores the
// same.
std::vector<std::size_t> bestReadings(std::string_view readings, std::size_t templateIndex,
                                      std::int64_t distanceFrom3Prime, const PrimerFrame& frame,
                                      const ScoringTables& tables) {
  std::vector<std::size_t> best;
  const bool scored =
      templateIndex < frame.templateStretch.size() && distanceFrom3Prime <= tables.PrimingLength();
  int bestClass = ScoringTables::kUnpaired + 1;
  for (std::size_t r = 0; r < readings.size(); ++r) {
    const int matchClass =
        scored ? tables.StadhoudersMatchPairs(readings[r], frame.templateStretch[templateIndex])
               : 0;
    if (matchClass < bestClass) best.clear();
    if (matchClass <= bestClass) {
      bestClass = matchClass;
      best.push_back(r);
    }
  }
  return best;
}

// ResolveDegeneratePrimer numbers the plain readings from 1 in a mixed radix whose lowest
// digit is the first letter; the reading made of every letter's first choice gets the number
// of readings, so it comes last. Of the readings made of best choices only, this gives the
// first listed: the lowest choices when one of them is not a first choice, else the reading
// that leaves the first choices at the first letter that has another best choice.
std::vector<std::size_t> firstListedReading(const std::vector<std::vector<std::size_t>>& best) {
  std::vector<std::size_t> chosen;
  for (const auto& choices : best) chosen.push_back(choices.front());
  if (std::any_of(chosen.begin(), chosen.end(), [](std::size_t c) { return c > 0; })) return chosen;
  for (std::size_t i = 0; i < best.size(); ++i) {
    if (best[i].size() > 1) {
      chosen[i] = best[i][1];
      break;
    }
  }
  return chosen;
}

}  // namespace

std::string SETdCAPSprimer(std::string_view siteStart, std::int64_t position, bool forward,
                           std::string_view upperTarget, const ScoringTables& tables) {
  const auto siteLetters = static_cast<std::int64_t>(siteStart.size());
  const std::optional<PrimerFrame> frame = primerFrame(siteLetters, position, forward, upperTarget);
  if (!frame) return {};

  std::vector<std::vector<std::size_t>> best;
  for (std::size_t i = 0; i < siteStart.size(); ++i) {
    best.push_back(bestReadings(readingsOf(siteStart[i]), frame->head.size() + i,
                                siteLetters - static_cast<std::int64_t>(i), *frame, tables));
  }
  const std::vector<std::size_t> chosen = firstListedReading(best);
  std::string candidate = frame->head;
  for (std::size_t i = 0; i < siteStart.size(); ++i)
    candidate += readingsOf(siteStart[i])[chosen[i]];
  // The head copies the target: over an unknown base or an ambiguity code of the target there
  // is no primer to order, however well its 3' end scores.
  if (!isPlainDNA(candidate)) return {};

  const ScoreClass score =
      matchQuality_v5(candidate, frame->templateStretch, kPresetPrimingLength, tables);
  if (score.ANS <= 0 || score.ANS <= tables.preset().WeakCutOff) return {};
  return candidate;
}

std::string suggesteddCAPSPrimer(const dCAPS_result& result, std::string_view upperTarget,
                                 const ScoringTables& tables) {
  if (result.Score == 0 || result.deltaEditedNuclPos < 1) return {};
  const std::int64_t siteLetters = result.deltaEditedNuclPos - 1;
  const std::string_view siteStart =
      std::string_view(result.EnzSite).substr(0, static_cast<std::size_t>(siteLetters));
  if (result.ForwardStrand)
    return SETdCAPSprimer(siteStart, result.position, true, upperTarget, tables);
  const auto siteLength = static_cast<std::int64_t>(result.EnzSite.size());
  return SETdCAPSprimer(siteStart, result.position + siteLength - result.deltaEditedNuclPos + 1,
                        false, upperTarget, tables);
}

}  // namespace quillon
