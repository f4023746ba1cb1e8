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

// The plain bases each place of a strand of the primer matches in a seed, as the seed index
// answers a seed: a bit per code (A, C, G, T) of the bases its letter stands for, none for a
// letter that is no nucleotide code (a seed holding it finds nothing).
std::vector<std::uint8_t> placesOf(std::string_view strand) {
  std::vector<std::uint8_t> places(strand.size(), 0);
  for (std::size_t p = 0; p < strand.size(); ++p) {
    const int code = iupacIndex(strand[p]);
    if (code < 0) continue;
    for (char base : IUPAC_equiv[static_cast<std::size_t>(code)]) {
      places[p] = static_cast<std::uint8_t>(places[p] | (1u << plainBaseCode(base)));
    }
  }
  return places;
}

// True when the seed of `seedSize` letters from `seedStart` (1-based) of the strand has a
// variant at the 0-based `offset` of the target.
bool seedOccursAt(const std::vector<std::uint8_t>& places, std::string_view target,
                  std::int64_t offset, std::int64_t seedStart, std::int64_t seedSize) {
  if (offset < 0 || offset + seedSize > std::ssize(target)) return false;
  for (std::int64_t j = 0; j < seedSize; ++j) {
    const int code = SiteCutOff::codeOf(target[static_cast<std::size_t>(offset + j)]);
    if (code == SiteCutOff::kNoBase) return false;
    if ((places[static_cast<std::size_t>(seedStart - 1 + j)] & (1u << code)) == 0) return false;
  }
  return true;
}

bool isCancelled(const TaskProgress* progress) {
  return progress != nullptr && progress->cancelled();
}

}  // namespace

PrimerSeedLists::PrimerSeedLists(std::string_view primer, const PrimerSearchContext& context)
    : primer_(primer),
      context_(context),
      cutOff_(primer, kPresetPrimingLength, context.tables, context.WeakCutOff),
      packedBound_(cutOff_.packedBound()) {
  const std::int64_t length = std::ssize(primer);
  const std::int64_t seedSize = context.seeds.seedSize;
  const std::int64_t slide = context.SeedSlide;
  const auto addSeed = [&](std::string_view strand, std::int64_t seedStart, bool backward) {
    const std::string_view seed =
        strand.substr(static_cast<std::size_t>(seedStart - 1), static_cast<std::size_t>(seedSize));
    forEachSeedHit(
        context.seeds, seed,
        [&](std::span<const std::uint32_t> hits, std::optional<std::uint32_t> code) {
          // One variant's hits: the index's own, or none yet when a scan will find them.
          if (code || (context.seeds.index != nullptr && context.seeds.index->holds(hits))) {
            lists_.push_back({hits, seedStart, backward, code});
            return true;
          }
          // A scanned seed's hits live only for this call, in variant order: kept here, as lists
          // that each ascend, so that list and offset still give the order of the search.
          const std::vector<std::uint32_t>& kept = held_.emplace_back(hits.begin(), hits.end());
          for (std::size_t first = 0, last = 1; first < kept.size(); first = last++) {
            while (last < kept.size() && kept[last - 1] < kept[last]) ++last;
            lists_.push_back(
                {std::span(kept).subspan(first, last - first), seedStart, backward, std::nullopt});
          }
          return true;
        });
  };
  // Forward: slide + 1 seeds, the last one the primer's 3'-terminal bases.
  firstForward_ = std::max<std::int64_t>(1, length - seedSize - slide + 1);
  forwardPlaces_ = placesOf(primer);
  for (std::int64_t i = firstForward_; i <= length - seedSize + 1; ++i) addSeed(primer, i, false);
  // Backward: the reverse complement's seeds, the first one facing the primer's 3' end.
  const std::string reversed = partnerStrand(primer);
  backwardPlaces_ = placesOf(reversed);
  for (std::int64_t k = 1; k <= std::min(slide, length - seedSize); ++k) addSeed(reversed, k, true);
  // The sites whose bytes read eight at a time lie inside the target (see mayReachCutOff).
  const std::int64_t read = cutOff_.bytesRead();
  const std::int64_t targetLength = std::ssize(context.seeds.target);
  for (HitList& list : lists_) {
    list.shift = 2 - list.seedStart;
    list.lowest = list.backward ? 1 : std::max<std::int64_t>(1, read - length + 1);
    list.highest = targetLength - (list.backward ? std::max(length, read) : length) + 1;
  }
}

std::int64_t PrimerSeedLists::siteStart(SeedCandidate candidate) const {
  // The primer's first base sits seedStart - 1 positions before the seed's (1-based start).
  return static_cast<std::int64_t>(candidate.hit) + 2 - lists_[candidate.list].seedStart;
}

bool PrimerSeedLists::mayReachCutOffNearEnds(SeedCandidate candidate) const {
  const std::string_view target = context_.seeds.target;
  const std::int64_t start = siteStart(candidate);
  const auto length = std::ssize(primer_);
  // Sites running off the target's ends, a handful, are left to the full scoring.
  if (start < 1 || start + length - 1 > std::ssize(target)) return true;
  const char* first = target.data() + (start - 1);
  const char* end = first + length;
  // Eight letters at a time where the bytes read stay inside the target.
  const std::int64_t read = cutOff_.bytesRead();
  if (lists_[candidate.list].backward) {
    if (start - 1 + read <= std::ssize(target)) return cutOff_.reachesBackward(first);
    // The partner of the target letter f - 1 from the site's left end faces the primer's
    // f-th base from its 3' end; on codes 0 to 3 (A, C, G, T) the partner is 3 - code.
    return cutOff_.reaches([first](std::int64_t f) {
      const int code = SiteCutOff::codeOf(first[f - 1]);
      return code == SiteCutOff::kNoBase ? code : 3 - code;
    });
  }
  if (start - 1 + length - read >= 0) return cutOff_.reachesForward(end);
  return cutOff_.reaches([end](std::int64_t f) { return SiteCutOff::codeOf(end[-f]); });
}

void PrimerSeedLists::keepReaching(std::uint32_t list, std::span<const std::uint32_t> hits,
                                   std::vector<SeedCandidate>& passed) const {
  const char* letters = context_.seeds.target.data();
  for (std::size_t h = 0; h < hits.size(); ++h) {
    // Hits lie scattered over the target: ask for the site of a later hit now, so that it is
    // in the cache by the time it is tried.
    if (h + kPrefetchDistance < hits.size())
      __builtin_prefetch(letters + hits[h + kPrefetchDistance]);
    const SeedCandidate candidate{list, hits[h]};
    if (mayReachCutOff(candidate)) passed.push_back(candidate);
  }
}

std::optional<PrimerSeedLists::ListSeed> PrimerSeedLists::seedOf(std::size_t list) const {
  const HitList& of = lists_[list];
  if (!of.code) return std::nullopt;
  return ListSeed{*of.code, of.seedStart, of.backward};
}

bool PrimerSeedLists::foundByEarlierSeed(std::int64_t start, const HitList& list) const {
  // Whether a seed of the same strand before this list's also hits the site: the site is
  // then scored as that seed's candidate.
  const std::int64_t seedSize = context_.seeds.seedSize;
  const std::int64_t firstSeed = list.backward ? 1 : firstForward_;
  const StrandPlaces& places = list.backward ? backwardPlaces_ : forwardPlaces_;
  for (std::int64_t earlier = firstSeed; earlier < list.seedStart; ++earlier) {
    // The inverse of siteStart.
    const std::int64_t offset = start - 2 + earlier;
    if (seedOccursAt(places, context_.seeds.target, offset, earlier, seedSize)) return true;
  }
  return false;
}

void PrimerSeedLists::scoreStart(std::int64_t start, bool backward, std::string_view ID,
                                 const CheckedPrimer& row, std::string& buffer,
                                 PrimerSites& sites) const {
  const std::string_view target = context_.seeds.target;
  const auto length = std::ssize(primer_);
  std::string_view site;
  if (!backward && start >= 1 && start + length - 1 <= std::ssize(target)) {
    site = target.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
  } else {
    scoredSiteInto(target, start, length, backward, buffer);
    site = buffer;
  }
  ScoreClass score = matchQuality_v5(primer_, site, kPresetPrimingLength, context_.tables);
  if (score.ANS < context_.WeakCutOff) return;
  sites.records.push_back(NewMatchQueue(backward ? kBackward : kForward, ID, primer_,
                                        displayedSite(target, start, length), std::move(score),
                                        start, row));
}

PrimerSites PrimerSeedLists::sitesOf(std::vector<SeedCandidate> passed, std::string_view ID,
                                     const CheckedPrimer& row, const TaskProgress* progress) const {
  PrimerSites sites;
  if (!std::is_sorted(passed.begin(), passed.end())) std::sort(passed.begin(), passed.end());
  std::string buffer;
  std::int64_t tried = 0;
  for (const SeedCandidate candidate : passed) {
    if (++tried % kCandidatesBetweenCancelChecks == 0 && isCancelled(progress)) {
      sites.cancelled = true;
      return sites;
    }
    // A site that several seeds find is scored once, by the first of them.
    const HitList& list = lists_[candidate.list];
    const std::int64_t start = siteStart(candidate);
    if (foundByEarlierSeed(start, list)) continue;
    scoreStart(start, list.backward, ID, row, buffer, sites);
  }
  return sites;
}

PrimerSites searchPrimerSites(std::string_view primer, std::string_view ID,
                              const CheckedPrimer& row, const PrimerSearchContext& context,
                              const TaskProgress* progress) {
  const PrimerSeedLists lists(primer, context);
  std::vector<SeedCandidate> passed;
  for (std::size_t l = 0; l < lists.size(); ++l) {
    const std::span<const std::uint32_t> hits = lists.hits(l);
    // Most candidates are no match: the cut-off turns them down after a few bases.
    std::size_t from = 0;
    do {
      if (isCancelled(progress)) return {{}, true};
      const std::size_t count =
          std::min<std::size_t>(kCandidatesBetweenCancelChecks, hits.size() - from);
      lists.keepReaching(static_cast<std::uint32_t>(l), hits.subspan(from, count), passed);
      from += count;
    } while (from < hits.size());
  }
  return lists.sitesOf(std::move(passed), ID, row, progress);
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
