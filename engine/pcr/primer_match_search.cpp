#include "engine/pcr/primer_match_search.h"

#include <algorithm>
#include <array>

#include "engine/pcr/primer_site.h"
#include "engine/pcr/seed_hits.h"
#include "engine/sequence/iupac.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

// How many candidates are scored between two looks at the Cancel request.
constexpr std::int64_t kCandidatesBetweenCancelChecks = 4096;

// Hits ahead of the one being scored whose target stretch is fetched into the cache.
constexpr std::size_t kPrefetchDistance = 8;

// The primer as its partner strand reads it, 5' to 3'. A character that is no nucleotide code
// stays in its place: seeds holding it find nothing, and the other seeds keep their offsets.
std::string partnerStrand(std::string_view primer) {
  std::string partner(primer.rbegin(), primer.rend());
  for (char& letter : partner) {
    const std::string paired = complement(std::string_view(&letter, 1));
    if (!paired.empty()) letter = paired.front();
  }
  return partner;
}

// Which target letters each place of a strand of the primer matches in a seed, as the seed
// index answers a seed: the plain bases its letter stands for, none for a letter that is no
// nucleotide code (a seed holding it finds nothing).
class SeedPlaces {
 public:
  explicit SeedPlaces(std::string_view strand) : accepts_(strand.size()) {
    for (std::size_t p = 0; p < strand.size(); ++p) {
      accepts_[p].fill(false);
      const int code = iupacIndex(strand[p]);
      if (code < 0) continue;
      for (char base : IUPAC_equiv[static_cast<std::size_t>(code)]) {
        accepts_[p][static_cast<unsigned char>(base)] = true;
      }
    }
  }

  // True when the seed of `seedSize` letters from `seedStart` (1-based) of the strand has a
  // variant at the 0-based `offset` of the target.
  bool occursAt(std::string_view target, std::int64_t offset, std::int64_t seedStart,
                std::int64_t seedSize) const {
    if (offset < 0 || offset + seedSize > std::ssize(target)) return false;
    for (std::int64_t j = 0; j < seedSize; ++j) {
      const auto letter = static_cast<unsigned char>(target[static_cast<std::size_t>(offset + j)]);
      if (!accepts_[static_cast<std::size_t>(seedStart - 1 + j)][letter]) return false;
    }
    return true;
  }

 private:
  std::vector<std::array<bool, 256>> accepts_;
};

// One strand of one primer: the seeds, their hits, the scoring of each new start.
class StrandSearch {
 public:
  // `strand` is the primer or its partner strand, whose seeds are searched in turn, from
  // `firstSeed` (1-based) on.
  StrandSearch(std::string_view primer, std::string_view strand, std::int64_t firstSeed,
               std::string_view ID, const CheckedPrimer& row, bool backward,
               const PrimerSearchContext& context, const SiteCutOff& cutOff,
               const TaskProgress* progress, PrimerSites& sites)
      : primer_(primer),
        strand_(strand),
        places_(strand),
        firstSeed_(firstSeed),
        ID_(ID),
        row_(row),
        backward_(backward),
        context_(context),
        progress_(progress),
        cutOff_(cutOff),
        sites_(sites) {}

  // Every hit of every variant of the seed that starts at `seedStart` (1-based) in the
  // strand; the seeds must come in ascending order of their start. False once cancelled.
  bool searchSeed(std::int64_t seedStart) {
    const auto seedSize = static_cast<std::size_t>(context_.seeds.seedSize());
    const std::string_view seed = strand_.substr(static_cast<std::size_t>(seedStart - 1), seedSize);
    return forEachSeedHit(context_.seeds, seed, [&](std::span<const std::uint32_t> hits) {
      return scoreHits(hits, seedStart);
    });
  }

 private:
  // False once cancelled.
  bool scoreHits(std::span<const std::uint32_t> hits, std::int64_t seedStart) {
    if (cancelled()) return false;
    for (std::size_t h = 0; h < hits.size(); ++h) {
      // Hits lie scattered over the target: ask for the site of a later hit now, so that it
      // is in the cache by the time it is scored.
      if (h + kPrefetchDistance < hits.size()) {
        __builtin_prefetch(context_.seeds.target().data() + hits[h + kPrefetchDistance]);
      }
      // The primer's first base sits seedStart - 1 positions before the seed's.
      const std::int64_t start = static_cast<std::int64_t>(hits[h]) + 1 - seedStart + 1;
      if (++candidates_ % kCandidatesBetweenCancelChecks == 0 && cancelled()) return false;
      // Most candidates are no match: the cut-off turns them down after a few bases. The
      // few that pass are scored once, by the first seed that finds them.
      if (!mayReachCutOff(start)) continue;
      if (foundByEarlierSeed(start, seedStart)) continue;
      scoreStart(start);
    }
    return true;
  }

  // False only for a site that scores below the cut-off. Sites running off the target's
  // ends, a handful, are left to the full scoring.
  bool mayReachCutOff(std::int64_t start) const {
    const std::string_view target = context_.seeds.target();
    const auto length = std::ssize(primer_);
    if (start < 1 || start + length - 1 > std::ssize(target)) return true;
    const char* first = target.data() + (start - 1);
    if (backward_) {
      // The partner of the target letter f - 1 from the site's left end faces the primer's
      // f-th base from its 3' end; on codes 0 to 3 (A, C, G, T) the partner is 3 - code.
      return cutOff_.reaches([first](std::int64_t f) {
        const int code = SiteCutOff::codeOf(first[f - 1]);
        return code == SiteCutOff::kNoBase ? code : 3 - code;
      });
    }
    const char* end = first + length;
    return cutOff_.reaches([end](std::int64_t f) { return SiteCutOff::codeOf(end[-f]); });
  }

  // Whether a seed searched before the one at `seedStart` also hits the site at `start`:
  // the site was then scored when that seed found it.
  bool foundByEarlierSeed(std::int64_t start, std::int64_t seedStart) const {
    const std::int64_t seedSize = context_.seeds.seedSize();
    for (std::int64_t earlier = firstSeed_; earlier < seedStart; ++earlier) {
      // The inverse of the start a hit implies (see scoreHits).
      const std::int64_t offset = start - 2 + earlier;
      if (places_.occursAt(context_.seeds.target(), offset, earlier, seedSize)) return true;
    }
    return false;
  }

  bool cancelled() const { return progress_ != nullptr && progress_->cancelled(); }

  void scoreStart(std::int64_t start) {
    const std::string_view target = context_.seeds.target();
    const auto length = std::ssize(primer_);
    std::string_view site;
    if (!backward_ && start >= 1 && start + length - 1 <= std::ssize(target)) {
      site = target.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
    } else {
      scoredSiteInto(target, start, length, backward_, siteBuffer_);
      site = siteBuffer_;
    }
    ScoreClass score = matchQuality_v5(primer_, site, kPresetPrimingLength, context_.tables);
    if (score.ANS < context_.WeakCutOff) return;
    sites_.records.push_back(NewMatchQueue(backward_ ? kBackward : kForward, ID_, primer_,
                                           displayedSite(target, start, length), std::move(score),
                                           start, row_));
  }

  std::string_view primer_;
  std::string_view strand_;
  SeedPlaces places_;
  std::int64_t firstSeed_;
  std::string_view ID_;
  const CheckedPrimer& row_;
  bool backward_;
  const PrimerSearchContext& context_;
  const TaskProgress* progress_;
  const SiteCutOff& cutOff_;
  PrimerSites& sites_;
  std::string siteBuffer_;
  std::int64_t candidates_ = 0;
};

}  // namespace

PrimerSites searchPrimerSites(std::string_view primer, std::string_view ID,
                              const CheckedPrimer& row, const PrimerSearchContext& context,
                              const TaskProgress* progress) {
  PrimerSites sites;
  const std::int64_t length = std::ssize(primer);
  const std::int64_t seedSize = context.seeds.seedSize();
  const std::int64_t slide = context.SeedSlide;

  const SiteCutOff cutOff(primer, kPresetPrimingLength, context.tables, context.WeakCutOff);

  // Forward: slide + 1 seeds, the last one the primer's 3'-terminal bases.
  const std::int64_t firstForward = std::max<std::int64_t>(1, length - seedSize - slide + 1);
  StrandSearch forward(primer, primer, firstForward, ID, row, false, context, cutOff, progress,
                       sites);
  for (std::int64_t i = firstForward; i <= length - seedSize + 1; ++i) {
    if (!forward.searchSeed(i)) {
      sites.cancelled = true;
      return sites;
    }
  }
  // Backward: the reverse complement's seeds, the first one facing the primer's 3' end.
  const std::string reversed = partnerStrand(primer);
  StrandSearch backward(primer, reversed, 1, ID, row, true, context, cutOff, progress, sites);
  for (std::int64_t k = 1; k <= std::min(slide, length - seedSize); ++k) {
    if (!backward.searchSeed(k)) {
      sites.cancelled = true;
      return sites;
    }
  }
  return sites;
}

MatchQueue FindThisPrimerMatch(std::string_view primer, bool forward, const CheckedPrimer& row0,
                               const PrimerSearchContext& context) {
  MatchQueue queue;
  PrimerSites sites = searchPrimerSites(
      primer, forward ? kImposedForwardPrimer : kImposedReversePrimer, row0, context);
  queue.appendPrimerSites(std::move(sites.records));
  queue.appendEndMarker();
  return queue;
}

}  // namespace quillon
