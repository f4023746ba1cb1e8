#include "engine/pcr/primer_match_search.h"

#include <algorithm>
#include <limits>

#include "engine/pcr/primer_site.h"
#include "engine/pcr/seed_hits.h"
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

// The starts already scored for one primer on one strand. Open addressing over a table that
// doubles at half load: a primer of the "Smart" preset on a genome tries tens of thousands
// of starts, and a node-based set would allocate for each of them.
class StartSet {
 public:
  // Room for about `expected` starts from the outset: growing a table of tens of thousands
  // of starts by doubling rehashes each of them several times.
  explicit StartSet(std::int64_t expected) {
    std::int64_t slots = 64;
    while (slots < 2 * expected) slots *= 2;
    slots_.assign(static_cast<std::size_t>(slots), kEmpty);
  }

  // True when `start` was not there yet.
  bool insert(std::int64_t start) {
    if (2 * (count_ + 1) > std::ssize(slots_)) grow();
    std::size_t at = slotOf(start);
    while (slots_[at] != kEmpty) {
      if (slots_[at] == start) return false;
      at = (at + 1) & (slots_.size() - 1);
    }
    slots_[at] = start;
    ++count_;
    return true;
  }

 private:
  static constexpr std::int64_t kEmpty = std::numeric_limits<std::int64_t>::min();

  std::size_t slotOf(std::int64_t start) const {
    auto mixed = static_cast<std::uint64_t>(start) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(mixed >> 20) & (slots_.size() - 1);
  }

  void grow() {
    std::vector<std::int64_t> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(64, 2 * old.size()), kEmpty);
    count_ = 0;
    for (std::int64_t start : old) {
      if (start != kEmpty) insert(start);
    }
  }

  std::vector<std::int64_t> slots_;
  std::int64_t count_ = 0;
};

// About how many starts the seeds of one strand of a plain primer imply: each seed of a random
// target hits once in 4^seedSize windows. Capped, so that a table sized from it stays small.
std::int64_t expectedStarts(const PrimerSearchContext& context) {
  constexpr std::int64_t kMostExpected = std::int64_t{1} << 18;
  const std::int64_t seedSize = context.seeds.seedSize();
  const auto windows = static_cast<std::int64_t>(context.seeds.target().size());
  const std::int64_t perSeed = seedSize >= 30 ? 0 : windows >> (2 * seedSize);
  return std::min(kMostExpected, (context.SeedSlide + 1) * (perSeed + 1));
}

// One strand of one primer: the seeds, their hits, the scoring of each new start.
class StrandSearch {
 public:
  StrandSearch(std::string_view primer, std::string_view ID, const CheckedPrimer& row,
               bool backward, const PrimerSearchContext& context, const TaskProgress* progress,
               PrimerSites& sites)
      : primer_(primer),
        ID_(ID),
        row_(row),
        backward_(backward),
        context_(context),
        progress_(progress),
        sites_(sites),
        starts_(expectedStarts(context)) {}

  // Every hit of every variant of the seed that starts at `seedStart` (1-based) in `strand`,
  // the primer or its reverse complement. False once cancelled.
  bool searchSeed(std::string_view strand, std::int64_t seedStart) {
    const auto seedSize = static_cast<std::size_t>(context_.seeds.seedSize());
    const std::string_view seed = strand.substr(static_cast<std::size_t>(seedStart - 1), seedSize);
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
      if (!starts_.insert(start)) continue;
      scoreStart(start);
      if (++candidates_ % kCandidatesBetweenCancelChecks == 0 && cancelled()) return false;
    }
    return true;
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
  std::string_view ID_;
  const CheckedPrimer& row_;
  bool backward_;
  const PrimerSearchContext& context_;
  const TaskProgress* progress_;
  PrimerSites& sites_;
  StartSet starts_;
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

  // Forward: slide + 1 seeds, the last one the primer's 3'-terminal bases.
  StrandSearch forward(primer, ID, row, false, context, progress, sites);
  for (std::int64_t i = std::max<std::int64_t>(1, length - seedSize - slide + 1);
       i <= length - seedSize + 1; ++i) {
    if (!forward.searchSeed(primer, i)) {
      sites.cancelled = true;
      return sites;
    }
  }
  // Backward: the reverse complement's seeds, the first one facing the primer's 3' end.
  const std::string reversed = partnerStrand(primer);
  StrandSearch backward(primer, ID, row, true, context, progress, sites);
  for (std::int64_t k = 1; k <= std::min(slide, length - seedSize); ++k) {
    if (!backward.searchSeed(reversed, k)) {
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
