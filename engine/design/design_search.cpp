#include "engine/design/design_search.h"

#include <algorithm>
#include <cstdlib>

#include "engine/analysis/amplicon_penalty.h"
#include "engine/design/best_pair_table.h"
#include "engine/design/candidate_tests.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/tasks/worker_team.h"

namespace quillon {
namespace {

using Candidates = std::vector<PrimerClass>;

// Work is handed to the threads in blocks, merged in order after each block: small enough
// for the cancel button to answer at once, large enough to keep the threads busy.
constexpr std::int64_t kPositionsPerBlock = 1024;
constexpr std::int64_t kForwardCandidatesPerBlock = 16;
// Points of the amplicon penalty per degree of Tm difference between the two primers.
constexpr std::int64_t kPenaltyPerDegree = 5;

// The lengths tried at one position; an empty candidate has no Tm and is never tried.
std::int64_t shortestLength(const DesignParameters& p) { return std::max<std::int64_t>(1, p.Lmin); }

// Forward candidates whose 5' base is at `pos`, shortest first: the target's own letters.
Candidates forwardCandidatesAt(std::int64_t pos, const DesignParameters& p,
                               const DesignContext& context) {
  Candidates found;
  const std::string_view target = context.TargetText;
  const auto targetLength = std::ssize(target);
  for (std::int64_t length = shortestLength(p); length <= p.Lmax; ++length) {
    if (pos + length - 1 > targetLength) break;  // it would run past the end of the target
    const auto seq =
        target.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(length));
    if (auto candidate = rateCandidate(seq, pos, p, context.settings, context.tables)) {
      found.push_back(std::move(*candidate));
    }
  }
  return found;
}

// Reverse candidates whose 5' base is at `pos`, shortest first: the reverse complement of
// the letters that end there, so their 3' end comes from the left of the stretch.
Candidates reverseCandidatesAt(std::int64_t pos, const DesignParameters& p,
                               const DesignContext& context) {
  Candidates found;
  const std::string_view target = context.TargetText;
  for (std::int64_t length = shortestLength(p); length <= p.Lmax; ++length) {
    const std::int64_t first = pos - length + 1;
    if (first < 1) break;  // it would run past the start of the target
    const std::string seq = complement(
        target.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(length)));
    if (auto candidate = rateCandidate(seq, pos, p, context.settings, context.tables)) {
      found.push_back(std::move(*candidate));
    }
  }
  return found;
}

// Every candidate of the zone [zoneMin, zoneMax] that lies on the target, in position order,
// or nothing when cancelled.
template <typename CandidatesAt>
std::optional<Candidates> scanZone(std::int64_t zoneMin, std::int64_t zoneMax,
                                   const CandidatesAt& candidatesAt, TaskProgress& progress,
                                   WorkerTeam& team, std::int64_t targetLength) {
  const std::int64_t first = std::max<std::int64_t>(1, zoneMin);
  const std::int64_t last = std::min(zoneMax, targetLength);
  progress.start(std::max<std::int64_t>(0, last - first + 1));
  Candidates kept;
  for (std::int64_t block = first; block <= last; block += kPositionsPerBlock) {
    const std::int64_t count = std::min(kPositionsPerBlock, last - block + 1);
    auto found = mapInOrder(team, count, [&](std::int64_t i) {
      if (progress.cancelled()) return Candidates{};
      Candidates atPosition = candidatesAt(block + i);
      progress.advance();
      return atPosition;
    });
    if (progress.cancelled()) return std::nullopt;
    for (Candidates& atPosition : found) {
      std::move(atPosition.begin(), atPosition.end(), std::back_inserter(kept));
    }
  }
  return kept;
}

// The best score a pair could reach: its penalty is at least the cost of its Tm difference.
std::int64_t scoreCeiling(const PrimerClass& forward, const PrimerClass& reverse) {
  return (forward.Quality + reverse.Quality -
          kPenaltyPerDegree * std::abs(forward.TM - reverse.TM)) /
         2;
}

// The pairs of one forward candidate that pass, in reverse-candidate order, with their
// scores. A pair that cannot beat `lowest` strictly would not enter the table: it is not
// scored, and nothing is when even the best reverse candidate could not lift it there.
std::vector<PairSlot> passingPairs(std::size_t forwardIndex, const Candidates& forwards,
                                   const Candidates& reverses, const DesignParameters& p,
                                   std::optional<std::int64_t> lowest,
                                   std::int64_t bestReverseQuality, const DesignContext& context) {
  const PrimerClass& forward = forwards[forwardIndex];
  if (lowest && (forward.Quality + bestReverseQuality) / 2 <= *lowest) return {};
  // Reverse candidates are in ascending pos order: skip by binary search those too close
  // to give the shortest amplicon, and stop at the first too far for the longest.
  const std::int64_t closest = forward.pos + p.LAmpMin - 1;
  auto reverse = std::partition_point(reverses.begin(), reverses.end(),
                                      [&](const PrimerClass& r) { return r.pos < closest; });
  std::vector<PairSlot> pairs;
  for (; reverse != reverses.end(); ++reverse) {
    const std::int64_t length = reverse->pos - forward.pos + 1;
    if (length > p.LAmpMax) break;
    if (length < p.LAmpMin) continue;
    // Primers that overlap are complementary over the overlap: they anneal to each other
    // and amplify nothing but themselves, whatever the shortest amplicon allowed.
    if (length < std::ssize(forward.seq) + std::ssize(reverse->seq)) continue;
    if (std::abs(forward.TM - reverse->TM) >= p.dTM) continue;
    if (lowest && scoreCeiling(forward, *reverse) <= *lowest) continue;
    const std::int64_t penalty =
        PrimerPairAmpliconCorrectionScore(forward, *reverse, context.profile, context.settings,
                                          context.tables)
            .score;
    const std::int64_t score = (forward.Quality + reverse->Quality - penalty) / 2;
    if (lowest && score <= *lowest) continue;
    pairs.push_back({score, forwardIndex, static_cast<std::size_t>(reverse - reverses.begin())});
  }
  return pairs;
}

std::int64_t bestQuality(const Candidates& candidates) {
  std::int64_t best = 0;
  for (const PrimerClass& c : candidates) best = std::max(best, c.Quality);
  return best;
}

// The `kept` best of the pairs a plain double loop would find (forward candidates, then
// reverse candidates), ties going to the later-found, whatever the number of threads;
// nothing when cancelled. The loop is walked from its end: the pairs that win ties come
// first, so once the table is full only a pair that beats its lowest score strictly is
// scored, and most never are.
std::optional<BestPairTable> pairCandidates(const Candidates& forwards, const Candidates& reverses,
                                            const DesignParameters& p, std::int64_t kept,
                                            const DesignContext& context, TaskProgress& progress,
                                            WorkerTeam& team) {
  BestPairTable table(kept);
  const auto forwardCount = std::ssize(forwards);
  progress.start(forwardCount);
  if (reverses.empty() || kept <= 0) {
    progress.set(forwardCount);
    return table;
  }
  const std::int64_t bestReverseQuality = bestQuality(reverses);
  for (std::int64_t end = forwardCount; end > 0; end -= kForwardCandidatesPerBlock) {
    const std::int64_t count = std::min(kForwardCandidatesPerBlock, end);
    const std::optional<std::int64_t> lowest = table.lowestKeptScore();
    const auto found = mapInOrder(team, count, [&](std::int64_t i) {
      if (progress.cancelled()) return std::vector<PairSlot>{};
      auto pairs = passingPairs(static_cast<std::size_t>(end - 1 - i), forwards, reverses, p,
                                lowest, bestReverseQuality, context);
      progress.advance();
      return pairs;
    });
    if (progress.cancelled()) return std::nullopt;
    for (const auto& pairsOfForward : found) {
      for (auto pair = pairsOfForward.rbegin(); pair != pairsOfForward.rend(); ++pair) {
        table.offerEarlier(*pair);
      }
    }
  }
  return table;
}

// Where a primer's 3' end lies: a forward primer's pos is its 5' base, a reverse primer's its
// rightmost one.
std::int64_t threePrimeEnd(const PrimerClass& primer, bool forward) {
  const auto length = std::ssize(primer.seq);
  return forward ? primer.pos + length - 1 : primer.pos - length + 1;
}

DesignedPair designedPair(const PairSlot& slot, const Candidates& forwards,
                          const Candidates& reverses) {
  const PrimerClass& forward = forwards[slot.forwardIndex];
  const PrimerClass& reverse = reverses[slot.reverseIndex];
  return {forward, reverse, reverse.pos - forward.pos + 1, slot.score};
}

// Pairs judged together: a judge may pay a whole search of a genome per call.
constexpr std::size_t kSmallestJudgedBatch = 256;

// The pairs kept down a ranking, best first: each pair that the judge (when there is one)
// accepts and whose forward and reverse 3' ends both lie at least `distance` bases from those
// of every pair kept before it. The judge is asked only about pairs not already too close to a
// kept one, a batch at a time, and never twice about a pair: a larger ranking starts with the
// smaller one, so its verdicts hold for the next round.
class PairKeeper {
 public:
  PairKeeper(const PairJudge& judge, const Candidates& forwards, const Candidates& reverses,
             std::int64_t distance)
      : judge_(judge), forwards_(forwards), reverses_(reverses), distance_(distance) {}

  // Up to `wanted` pairs of `ranked`; nothing when the judge was cancelled.
  std::optional<std::vector<PairSlot>> kept(const std::vector<PairSlot>& ranked,
                                            std::int64_t wanted) {
    verdicts_.resize(ranked.size(), judge_ ? Verdict::Unknown : Verdict::Accepted);
    std::vector<PairSlot> kept;
    std::size_t next = 0;
    while (next < ranked.size() && std::ssize(kept) < wanted) {
      if (!judgeBatch(ranked, next, kept, static_cast<std::size_t>(wanted) - kept.size())) {
        return std::nullopt;
      }
      for (; next < ranked.size() && std::ssize(kept) < wanted; ++next) {
        if (closeToKept(ranked[next], kept)) continue;
        if (verdicts_[next] == Verdict::Unknown) break;  // past the batch judged
        if (verdicts_[next] == Verdict::Accepted) kept.push_back(ranked[next]);
      }
    }
    return kept;
  }

 private:
  enum class Verdict : std::uint8_t { Unknown, Accepted, Refused };

  // Asks the judge about the next pairs from `from` that are not judged yet nor too close to
  // a kept pair, several times as many as are still wanted.
  bool judgeBatch(const std::vector<PairSlot>& ranked, std::size_t from,
                  const std::vector<PairSlot>& kept, std::size_t stillWanted) {
    const std::size_t batchSize = std::max(kSmallestJudgedBatch, 8 * stillWanted);
    std::vector<std::size_t> batch;
    std::vector<DesignedPair> pairs;
    for (std::size_t i = from; i < ranked.size() && batch.size() < batchSize; ++i) {
      if (verdicts_[i] != Verdict::Unknown || closeToKept(ranked[i], kept)) continue;
      batch.push_back(i);
      pairs.push_back(designedPair(ranked[i], forwards_, reverses_));
    }
    if (batch.empty()) return true;
    const std::optional<std::vector<bool>> verdicts = judge_(pairs);
    if (!verdicts) return false;
    for (std::size_t b = 0; b < batch.size(); ++b) {
      verdicts_[batch[b]] = (*verdicts)[b] ? Verdict::Accepted : Verdict::Refused;
    }
    return true;
  }

  bool closeToKept(const PairSlot& pair, const std::vector<PairSlot>& kept) const {
    if (distance_ <= 0) return false;
    const auto near = [this](std::int64_t a, std::int64_t b) {
      return std::abs(a - b) < distance_;
    };
    const std::int64_t forwardEnd = threePrimeEnd(forwards_[pair.forwardIndex], true);
    const std::int64_t reverseEnd = threePrimeEnd(reverses_[pair.reverseIndex], false);
    return std::ranges::any_of(kept, [&](const PairSlot& better) {
      return near(forwardEnd, threePrimeEnd(forwards_[better.forwardIndex], true)) ||
             near(reverseEnd, threePrimeEnd(reverses_[better.reverseIndex], false));
    });
  }

  const PairJudge& judge_;
  const Candidates& forwards_;
  const Candidates& reverses_;
  std::int64_t distance_;
  std::vector<Verdict> verdicts_;  // by rank
};

// The most pairs ranked to find distinct or accepted ones (the table of ranked pairs is kept
// sorted by insertion: beyond this it would crawl); past it, those among them are all there
// is to show.
constexpr std::int64_t kMostPairsRanked = 100'000;

// The Npairs best pairs, or with a 3'-end distance or a judge the Npairs best distinct or
// accepted ones. Whether a pair is distinct depends on the better pairs kept, so the pairs are
// ranked first: among the best K, the pairs kept are those of the whole ranking as far as they
// go, and K grows until Npairs of them are found or every pair is ranked.
std::optional<std::vector<PairSlot>> bestPairs(const Candidates& forwards,
                                               const Candidates& reverses,
                                               const DesignParameters& p,
                                               const DesignContext& context, TaskProgress& progress,
                                               WorkerTeam& team, const PairJudge& judge) {
  if (p.minThreePrimeDistance <= 0 && !judge) {
    auto table = pairCandidates(forwards, reverses, p, p.Npairs, context, progress, team);
    if (!table) return std::nullopt;
    return table->slots();
  }
  PairKeeper keeper(judge, forwards, reverses, p.minThreePrimeDistance);
  for (std::int64_t ranked = 8 * p.Npairs;; ranked *= 8) {
    ranked = std::min(ranked, kMostPairsRanked);
    auto table = pairCandidates(forwards, reverses, p, ranked, context, progress, team);
    if (!table) return std::nullopt;
    std::optional<std::vector<PairSlot>> kept = keeper.kept(table->slots(), p.Npairs);
    if (!kept) return std::nullopt;
    const bool everyPairRanked = std::ssize(table->slots()) < ranked;
    if (std::ssize(*kept) >= p.Npairs || everyPairRanked || ranked == kMostPairsRanked) {
      return kept;
    }
  }
}

std::string foundLine(const LocalizedTexts& texts, std::size_t count, std::string_view separator,
                      std::string_view what) {
  return texts.Mulltilinguisme("TFound") + std::to_string(count) + std::string(separator) +
         texts.Mulltilinguisme(what) + "\n";
}

void tellPhase(const DesignRunOptions& options, DesignPhase phase,
               const DesignSearchResult& result) {
  if (options.onPhase) options.onPhase(phase, result.SearchPrimersInfosContent);
}

void addPair(DesignedPair pair, DesignSearchResult& result) {
  result.FoundPrimers.push_back(resultRow(pair));
  result.pairs.push_back(std::move(pair));
}

// Both primers imposed: the pair as it stands, with the figures of a designed pair, whatever
// the pair rules say (the plan asked about those it breaks).
void scoreImposedPair(const PrimerClass& forward, const PrimerClass& reverse,
                      const DesignContext& context, DesignSearchResult& result) {
  const std::int64_t penalty = PrimerPairAmpliconCorrectionScore(forward, reverse, context.profile,
                                                                 context.settings, context.tables)
                                   .score;
  addPair({forward, reverse, reverse.pos - forward.pos + 1,
           (forward.Quality + reverse.Quality - penalty) / 2},
          result);
  result.SearchPrimersInfosContent +=
      foundLine(context.texts, result.FoundPrimers.size(), "  ", "TPrimerPairs");
}

}  // namespace

std::string designPhaseLabel(DesignPhase phase, const LocalizedTexts& texts) {
  switch (phase) {
    case DesignPhase::ForwardPrimers:
      return texts.Mulltilinguisme("TRechercheForward");
    case DesignPhase::ReversePrimers:
      return texts.Mulltilinguisme("TRechercheReverse");
    case DesignPhase::PrimerPairs:
      return texts.Mulltilinguisme("TRecherchePairs");
  }
  return {};
}

std::string designCancelledMessage(const LocalizedTexts& texts) {
  return texts.Mulltilinguisme("TRechercheForward") + " " + texts.Mulltilinguisme("TUserHasCancel");
}

std::string resultRow(const DesignedPair& pair) {
  std::string row;
  bool first = true;
  const auto field = [&](std::string_view text) {
    if (!first) row += '\t';
    first = false;
    row += text;
  };
  for (const PrimerClass* primer : {&pair.forward, &pair.reverse}) {
    field(primer->seq);
    field(std::to_string(primer->pos));
    field(std::to_string(primer->TM));
    field(std::to_string(primer->Quality));
  }
  field(std::to_string(pair.length));
  field(std::to_string(pair.score));
  return row;
}

std::optional<DesignSearchResult> runDesignSearch(const DesignSearchPlan& plan,
                                                  const DesignContext& context,
                                                  TaskProgress& progress,
                                                  const DesignRunOptions& options) {
  const DesignParameters& p = plan.parameters;
  WorkerTeam team(workerThreadCount(options.threads));
  const auto targetLength = std::ssize(context.TargetText);
  const LocalizedTexts& texts = context.texts;
  DesignSearchResult result;
  result.SearchPrimersInfosContent = plan.cautions;
  const bool forwardImposed = plan.imposedForward.has_value();
  const bool reverseImposed = plan.imposedReverse.has_value();
  if (forwardImposed) result.PrimerF.push_back(*plan.imposedForward);
  if (reverseImposed) result.PrimerB.push_back(*plan.imposedReverse);
  if (forwardImposed && reverseImposed) {
    scoreImposedPair(*plan.imposedForward, *plan.imposedReverse, context, result);
    return result;
  }

  if (!forwardImposed) {
    tellPhase(options, DesignPhase::ForwardPrimers, result);
    auto found = scanZone(
        p.xFmin, p.xFmax, [&](std::int64_t pos) { return forwardCandidatesAt(pos, p, context); },
        progress, team, targetLength);
    if (!found) return std::nullopt;
    result.PrimerF = std::move(*found);
    result.SearchPrimersInfosContent +=
        foundLine(texts, result.PrimerF.size(), " ", "TForwardPrimer");
  }

  if (!reverseImposed && !result.PrimerF.empty()) {
    tellPhase(options, DesignPhase::ReversePrimers, result);
    auto found = scanZone(
        p.xBmin, p.xBmax, [&](std::int64_t pos) { return reverseCandidatesAt(pos, p, context); },
        progress, team, targetLength);
    if (!found) return std::nullopt;
    result.PrimerB = std::move(*found);
    result.SearchPrimersInfosContent +=
        foundLine(texts, result.PrimerB.size(), "  ", "TReversePrimer");
  }

  tellPhase(options, DesignPhase::PrimerPairs, result);
  const auto slots =
      bestPairs(result.PrimerF, result.PrimerB, p, context, progress, team, options.judge);
  if (!slots) return std::nullopt;
  for (const PairSlot& slot : *slots) {
    addPair(designedPair(slot, result.PrimerF, result.PrimerB), result);
  }
  result.SearchPrimersInfosContent +=
      foundLine(texts, result.FoundPrimers.size(), "  ", "TPrimerPairs");
  return result;
}

}  // namespace quillon
