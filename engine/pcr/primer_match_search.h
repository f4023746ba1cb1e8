#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hybridisation/match_quality.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/pcr/checked_primers.h"
#include "engine/pcr/match_queue.h"
#include "engine/pcr/seed_hits.h"
#include "engine/pcr/seed_index.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// What the search of any one primer reads, shared read-only by every worker: the upper-case
// target and where its seeds are found, the preset's seed slide and weak cut-off and the
// scoring tables.
struct PrimerSearchContext {
  SeedSource seeds;
  std::int64_t SeedSlide = 0;
  std::int64_t WeakCutOff = 0;
  const ScoringTables& tables;
};

// The sites of one primer, on the forward strand then the backward one, in the order the
// seeds find them; `brothers` is left for the queue to fill
// (MatchQueue::appendPrimerSites).
struct PrimerSites {
  std::vector<PrimerMatchQueueElement> records;
  bool cancelled = false;  // the search stopped early; the records are incomplete
};

// A target offset where a seed of a primer hits, named by the hit list it comes from.
struct SeedCandidate {
  std::uint32_t list = 0;  // a PrimerSeedLists list number
  std::uint32_t hit = 0;   // 0-based target offset of the seed

  friend auto operator<=>(const SeedCandidate&, const SeedCandidate&) = default;
};

// One primer's search taken apart, so that the candidates of many primers can be tried in
// the order of their place on the target, where a long target is read from the cache rather
// than from scattered memory: the hit lists of its seeds in search order, the cut-off test of
// one candidate and the scoring of those that pass. The records depend only on which
// candidates pass, never on the order they were tried in.
class PrimerSeedLists {
 public:
  PrimerSeedLists(std::string_view primer, const PrimerSearchContext& context);

  // The lists, each ascending: the forward strand's seeds then the backward strand's, each
  // seed's variants in turn (see searchPrimerSites). Made from a source without an index, a
  // variant's list is empty, its hits left to a scan of the target (seedOf).
  std::size_t size() const { return lists_.size(); }
  std::span<const std::uint32_t> hits(std::size_t list) const { return lists_[list].hits; }

  // Whether a list is held here rather than viewed in the index: a seed so degenerate that
  // the target was scanned for it, whose hits may be as many as the target's bases.
  bool holdsHits() const { return !held_.empty(); }

  // False only when the candidate's site scores below the weak cut-off.
  bool mayReachCutOff(SeedCandidate candidate) const {
    const HitList& of = lists_[candidate.list];
    const std::int64_t start = static_cast<std::int64_t>(candidate.hit) + of.shift;
    if (start < of.lowest || start > of.highest) return mayReachCutOffNearEnds(candidate);
    const char* letters = context_.seeds.target.data();
    return of.backward ? cutOff_.reachesBackward(letters + (start - 1))
                       : cutOff_.reachesForward(letters + (start - 1 + std::ssize(primer_)));
  }
  // Appends to `passed` the candidates of `hits` (some of list `list`'s, in its order) that
  // mayReachCutOff lets through.
  void keepReaching(std::uint32_t list, std::span<const std::uint32_t> hits,
                    std::vector<SeedCandidate>& passed) const;

  // What a scan of the target needs to try a list's candidates without its hits: the plain
  // seed the list's hits share, its place and strand, and the cut-off's packed first look.
  struct ListSeed {
    std::uint32_t code = 0;      // the seed's bases as 2-bit codes, its first base highest
    std::int64_t seedStart = 0;  // 1-based, in its strand
    bool backward = false;
  };
  // Null for a list whose hits are held here (see holdsHits) or whose seed has no code.
  std::optional<ListSeed> seedOf(std::size_t list) const;
  std::int64_t primerLength() const { return std::ssize(primer_); }
  const SiteCutOff::PackedBound& packedBound() const { return packedBound_; }

  // The primer's sites among the candidates that passed mayReachCutOff, each given once, in
  // any order: scored once per site, in the order of a search of list after list.
  // `progress` (may be null) is polled for Cancel every few thousand candidates.
  PrimerSites sitesOf(std::vector<SeedCandidate> passed, std::string_view ID,
                      const CheckedPrimer& row, const TaskProgress* progress = nullptr) const;

 private:
  struct HitList {
    std::span<const std::uint32_t> hits;
    std::int64_t seedStart = 0;  // 1-based, in its strand
    bool backward = false;
    std::optional<std::uint32_t> code;  // of a list of one plain variant of at most 16 bases
    // Worked out once per list: the site of hit h starts at h + shift (1-based); from lowest
    // to highest its bytes read eight at a time lie inside the target.
    std::int64_t shift = 0;
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
  };
  // The plain bases each place of a strand stands for, a bit per code (A, C, G, T).
  using StrandPlaces = std::vector<std::uint8_t>;

  std::int64_t siteStart(SeedCandidate candidate) const;
  // Sites running off the target's ends, or so near them that eight bytes would.
  bool mayReachCutOffNearEnds(SeedCandidate candidate) const;
  bool foundByEarlierSeed(std::int64_t start, const HitList& list) const;
  void scoreStart(std::int64_t start, bool backward, std::string_view ID, const CheckedPrimer& row,
                  std::string& buffer, PrimerSites& sites) const;

  std::string_view primer_;
  const PrimerSearchContext& context_;
  SiteCutOff cutOff_;
  SiteCutOff::PackedBound packedBound_;
  std::int64_t firstForward_ = 1;
  StrandPlaces forwardPlaces_;
  StrandPlaces backwardPlaces_;
  std::vector<HitList> lists_;
  std::vector<std::vector<std::uint32_t>> held_;
};

// Finds the sites of `primer` whose score reaches the weak cut-off. Exact seeds of the index's
// size are taken near the 3' end: SeedSlide + 1 seed positions on the forward strand, ending
// with the 3'-terminal seed, and SeedSlide on the backward strand, starting with it; each
// degenerate seed stands for its plain variants. Every start that a seed hit implies is scored
// once per strand. `progress` (may be null) is asked for cancellation between seeds and every
// few thousand candidates, so that one primer on a large target never holds up a Cancel.
// The records take their ID from `ID` and their Tm, family and UID from `row`.
PrimerSites searchPrimerSites(std::string_view primer, std::string_view ID,
                              const CheckedPrimer& row, const PrimerSearchContext& context,
                              const TaskProgress* progress = nullptr);

// The design window's check of one candidate primer: a new queue with the sites of `primer`
// under the ID "ImposedForwardPrimer" (forward) or "ImposedReversePrimer", taking the Tm,
// family and UID of `row0`; no degeneracy limit and no match limit. Ends with the end marker.
MatchQueue FindThisPrimerMatch(std::string_view primer, bool forward, const CheckedPrimer& row0,
                               const PrimerSearchContext& context);

}  // namespace quillon
