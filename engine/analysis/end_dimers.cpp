/*
 * Finds end dimers, pairings of a primer's 3' end with another primer or with itself. Letters near
 * the 3' end serve as 4-letter seeds; each place a seed variant appears in the partner's
 * complement sets an alignment, which matchQuality_v5 scores. The best score at or above
 * EndPrimerCutOffScore is the result, and EndPrimerDimerMatch also writes a drawing of each such
 * pairing. DimerPrimer precomputes the per-sequence parts so that endPrimerDimerScore, without a
 * report, can reuse them for many pairs.
 */
#include "engine/analysis/end_dimers.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/hybridisation/match_quality.h"
#include "engine/sequence/iupac.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

// Seeds are 4 letters long.
constexpr std::int64_t kSeedLength = 4;
// Seeds come from this many 3'-terminal letters: a pairing further from the 3' end
// cannot be extended by the polymerase.
constexpr std::int64_t kSeedRegion = 9;
// The priming length passed to matchQuality_v5 for every dimer alignment.
constexpr std::int64_t kDimerPrimingLength = 14;

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return upperCase(a) == upperCase(b);
}

// The part of `partner` facing primer X when X's first letter faces partner position
// `offset` (1-based, may be below 1): spaces stand for positions before the partner,
// and the site stops where the partner ends.
std::string siteAt(std::string_view partner, std::int64_t offset, std::int64_t length) {
  std::string site;
  // For example, offset -2 gives 3 spaces for the primer letters that face nothing before the
  // partner's start.
  if (offset < 1) site.assign(static_cast<std::size_t>(1 - offset), ' ');
  const std::int64_t from = std::max<std::int64_t>(offset, 1);
  const std::int64_t take = length - std::ssize(site);
  // take shrinks by the padding, and substr stops at the partner's end, so the site can be shorter
  // than x.
  if (from <= std::ssize(partner) && take > 0) {
    site += partner.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(take));
  }
  return site;
}

// The three aligned lines of one pairing, then an empty line.
std::string pairingBlock(std::string_view x, std::string_view partner, std::int64_t offset,
                         const std::string& identity) {
  std::string block;
  // Whichever line starts further left is padded: x's lines when it starts inside the partner, the
  // partner's line when x hangs off its start.
  if (offset < 1) {
    const std::string pad(static_cast<std::size_t>(1 - offset), ' ');
    block += "5'" + std::string(x) + " 3'\n";
    block += "  " + identity + "\n";
    block += "3'" + pad + std::string(partner) + " 5'(complement)\n";
  } else {
    const std::string pad(static_cast<std::size_t>(offset - 1), ' ');
    block += "5'" + pad + std::string(x) + " 3'\n";
    block += "  " + pad + identity + "\n";
    block += "3'" + std::string(partner) + " 5'(complement)\n";
  }
  return block + "\n";
}

struct PassContext {
  const QualitySettings& settings;
  const ScoringTables& tables;
  std::int64_t best = 0;
  std::string* report = nullptr;  // null when only the score is wanted
};

// One direction: the 3' end of x against y. Returns false when x has too many variants,
// which ends the whole analysis.
bool runPass(std::string_view x, std::string_view y, std::string_view nameX, std::string_view nameY,
             PassContext& context) {
  const std::int64_t limit = context.settings.DegAnalysisLimit;
  // Too many variants ends this pass, and analyse then skips the other direction too.
  if (getdegeneracy(x, limit) > limit) return false;

  const std::string partner = complement(y);
  // Seeds are searched in an upper-case copy so case does not matter, while the site itself is cut
  // from the complement as produced.
  const std::string partnerUpper = upperCase(partner);
  const auto length = std::ssize(x);
  std::vector<std::int64_t> evaluated;
  std::string blocks;

  // Seeds start from the 9th letter from the 3' end up to the last whole seed. For a 20-letter
  // primer that is starts 12 to 17, covering letters 12 to 20. A primer shorter than 4 letters has
  // no seeds and scores 0.
  for (std::int64_t i = std::max<std::int64_t>(1, length - kSeedRegion + 1);
       i <= length - kSeedLength + 1; ++i) {
    const std::string_view window =
        x.substr(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(kSeedLength));
    const std::vector<std::string> variants = ResolveDegeneratePrimer(window, limit);
    for (std::size_t v = 1; v < variants.size(); ++v) {
      for (auto found = partnerUpper.find(variants[v]); found != std::string::npos;
           found = partnerUpper.find(variants[v], found + 1)) {
        // Seed letter i of x faces partner letter found + 1, so x's first letter faces found + 1 -
        // (i - 1). For example, found 5 and i 12 give -5.
        const std::int64_t offset = static_cast<std::int64_t>(found) + 1 - i + 1;
        // The same alignment, found by several seeds or variants, is scored and drawn only once
        // per pass.
        if (std::find(evaluated.begin(), evaluated.end(), offset) != evaluated.end()) continue;
        evaluated.push_back(offset);
        const ScoreClass score = matchQuality_v5(x, siteAt(partner, offset, length),
                                                 kDimerPrimingLength, context.tables);
        // best starts at 0, so a pair with no pairing at or above the cut-off scores 0.
        if (score.ANS < context.settings.EndPrimerCutOffScore) continue;
        context.best = std::max(context.best, score.ANS);
        if (context.report != nullptr)
          blocks += pairingBlock(x, partner, offset, score.identitySequence);
      }
    }
  }
  // The heading is written only when this pass drew at least one pairing.
  if (context.report != nullptr && !blocks.empty()) {
    *context.report += "End Primer Dimer : " + std::string(nameX) + " versus " +
                       std::string(nameY) + "\n" + blocks;
  }
  return true;
}

void analyse(std::string_view primerA, std::string_view primerB, std::string_view nameA,
             std::string_view nameB, PassContext& context) {
  // A primer with too many variants in its first pass ends the analysis, so the second direction
  // is not tried.
  if (!runPass(primerA, primerB, nameA, nameB, context)) return;
  // A primer paired with itself (compared without regard to case) needs only one pass, since both
  // directions would be the same.
  if (!equalIgnoringCase(primerA, primerB)) runPass(primerB, primerA, nameB, nameA, context);
}

}  // namespace

EndDimerResult EndPrimerDimerMatch(std::string_view primerA, std::string_view primerB,
                                   std::string_view nameA, std::string_view nameB,
                                   const QualitySettings& settings, const ScoringTables& tables) {
  EndDimerResult result;
  PassContext context{settings, tables, 0, &result.report};
  analyse(primerA, primerB, nameA, nameB, context);
  result.score = context.best;
  return result;
}

std::int64_t endPrimerDimerScore(std::string_view primerA, std::string_view primerB,
                                 const QualitySettings& settings, const ScoringTables& tables) {
  const std::int64_t limit = settings.DegAnalysisLimit;
  // Each call builds both DimerPrimers afresh; PrimerPairJudge keeps them instead when many pairs
  // share sequences.
  return endPrimerDimerScore(DimerPrimer(primerA, limit), DimerPrimer(primerB, limit), settings,
                             tables);
}

// Precomputes the upper-case copy, the complement and its upper-case copy, the degeneracy flag and
// the resolved seeds, the parts runPass would otherwise recompute on every call.
DimerPrimer::DimerPrimer(std::string_view sequence, std::int64_t degAnalysisLimit)
    : sequence_(sequence),
      upper_(upperCase(sequence)),
      complement_(complement(sequence)),
      complementUpper_(upperCase(complement_)),
      tooDegenerate_(getdegeneracy(sequence, degAnalysisLimit) > degAnalysisLimit) {
  // A primer with too many variants gets no seeds; endPrimerDimerScore checks the flag before
  // using them.
  if (tooDegenerate_) return;
  const auto length = std::ssize(sequence);
  for (std::int64_t i = std::max<std::int64_t>(1, length - kSeedRegion + 1);
       i <= length - kSeedLength + 1; ++i) {
    seeds_.push_back(
        {i, ResolveDegeneratePrimer(sequence.substr(static_cast<std::size_t>(i - 1),
                                                    static_cast<std::size_t>(kSeedLength)),
                                    degAnalysisLimit)});
  }
}

std::int64_t endPrimerDimerScore(const DimerPrimer& primerA, const DimerPrimer& primerB,
                                 const QualitySettings& settings, const ScoringTables& tables) {
  std::int64_t best = 0;
  // One direction: the 3' end of x against y, as runPass scores it.
  const auto pass = [&](const DimerPrimer& x, const DimerPrimer& y) {
    const auto length = std::ssize(x.sequence_);
    std::vector<std::int64_t> evaluated;
    for (const DimerPrimer::Seed& seed : x.seeds_) {
      for (std::size_t v = 1; v < seed.variants.size(); ++v) {
        const std::string& variant = seed.variants[v];
        for (auto found = y.complementUpper_.find(variant); found != std::string::npos;
             found = y.complementUpper_.find(variant, found + 1)) {
          const std::int64_t offset = static_cast<std::int64_t>(found) + 1 - seed.position + 1;
          if (std::find(evaluated.begin(), evaluated.end(), offset) != evaluated.end()) continue;
          evaluated.push_back(offset);
          const ScoreClass score = matchQuality_v5(
              x.sequence_, siteAt(y.complement_, offset, length), kDimerPrimingLength, tables);
          if (score.ANS >= settings.EndPrimerCutOffScore) best = std::max(best, score.ANS);
        }
      }
    }
  };
  // This follows the same steps as analyse. If A has too many variants, the score is 0 and no pass
  // runs. If B has too many, only A's pass runs. Identical sequences, ignoring case, get only one
  // pass.
  if (primerA.tooDegenerate_) return best;
  pass(primerA, primerB);
  if (primerA.upper_ != primerB.upper_ && !primerB.tooDegenerate_) pass(primerB, primerA);
  return best;
}

std::string CheckDimerMain(std::span<const NamedPrimer> primers, const QualitySettings& settings,
                           const ScoringTables& tables) {
  // The count is checked before any pair is scored, and the message names the limit.
  if (primers.size() > kMaxPrimersForDimerCheck) {
    throw UserError(settings.texts.TooManyPrimersForDimers +
                    std::to_string(kMaxPrimersForDimerCheck));
  }
  std::string report;
  for (std::size_t i = 0; i < primers.size(); ++i) {
    // j starts at i, so each primer is paired with itself and each unordered pair once. For 3
    // primers that is 6 calls, each of which tries both directions.
    for (std::size_t j = i; j < primers.size(); ++j) {
      report += EndPrimerDimerMatch(primers[i].sequence, primers[j].sequence, primers[i].ID,
                                    primers[j].ID, settings, tables)
                    .report;
    }
  }
  return report;
}

}  // namespace quillon
