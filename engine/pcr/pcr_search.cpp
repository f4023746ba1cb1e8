#include "engine/pcr/pcr_search.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "engine/pcr/primer_match_search.h"
#include "engine/pcr/target_scan.h"
#include "engine/pcr/target_sweep.h"
#include "engine/sequence/iupac.h"
#include "engine/tasks/stream_in_order.h"
#include "engine/tasks/worker_team.h"
#include "engine/texts/placeholders.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

// What the search of one primer gave.
struct PrimerOutcome {
  PrimerSites sites;
  bool skipped = false;  // too degenerate
  std::exception_ptr error;
};

bool tooDegenerate(const CheckedPrimer& row, const PcrSearchSettings& settings) {
  return getdegeneracy(row.sequence, settings.DegAnalysisLimit) > settings.DegAnalysisLimit;
}

PrimerOutcome searchOnePrimer(const CheckedPrimer& row, const PcrSearchSettings& settings,
                              const PrimerSearchContext& context, const TaskProgress* cancel) {
  PrimerOutcome outcome;
  try {
    if (tooDegenerate(row, settings)) {
      outcome.skipped = true;
      return outcome;
    }
    outcome.sites = searchPrimerSites(row.sequence, row.ID, row, context, cancel);
  } catch (...) {
    outcome.error = std::current_exception();
  }
  return outcome;
}

std::string messageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// Appends the primers' records to the queue in primer order and decides when the search
// stops; the same whether the records come from one thread or from many.
class QueueAssembler {
 public:
  // Primer r's records done, progress stands at progressBefore + r + 1.
  QueueAssembler(std::int64_t primerCount, const PcrSearchSettings& settings,
                 TaskProgress* progress, std::int64_t progressBefore, PcrSearchResult& result)
      : primerCount_(primerCount),
        settings_(settings),
        progress_(progress),
        progressBefore_(progressBefore),
        result_(result) {}

  // Takes primer r's outcome; false when the search stops there.
  bool add(std::int64_t r, PrimerOutcome outcome) {
    if (outcome.error) return stop(SearchStop::Error, messageOf(outcome.error));
    if (outcome.sites.cancelled) return stop(SearchStop::Cancelled);
    result_.queue.appendPrimerSites(std::move(outcome.sites.records));
    if (progress_ != nullptr) progress_->set(progressBefore_ + r + 1);
    const std::int64_t limit = settings_.MatchMaxNumber;
    if (limit > 0 && result_.queue.recordCount() > limit) {
      result_.warning = replacePlaceholder(settings_.texts.TToomuchMatches, "##N##",
                                           std::to_string(primerCount_ - 1 - r));
      return stop(SearchStop::MatchLimit);
    }
    return true;
  }

  bool stop(SearchStop why, std::string message = {}) {
    result_.stop = why;
    result_.errorMessage = std::move(message);
    return false;
  }

 private:
  std::int64_t primerCount_;
  const PcrSearchSettings& settings_;
  TaskProgress* progress_;
  std::int64_t progressBefore_;
  PcrSearchResult& result_;
};

// The team of a run: on one thread the primers are searched and assembled in turn; on more,
// `threads` members search while the calling thread assembles and watches for Cancel.
unsigned teamSize(std::int64_t wanted, std::int64_t primerCount) {
  const auto threads = std::clamp<std::int64_t>(workerThreadCount(wanted), 1,
                                                std::max<std::int64_t>(primerCount, 1));
  return static_cast<unsigned>(threads == 1 ? 1 : threads + 1);
}

// Primers are searched on the team and their records assembled in primer order as they come,
// so the queue, the stop and the warning are those of a search of one primer after the
// other; once the assembler stops (match limit, Cancel, error) the searches still running
// are told to give up and their records are dropped.
void searchPrimers(const CheckedPrimers& primers, const PcrSearchSettings& settings,
                   const PrimerSearchContext& context, TaskProgress* progress,
                   QueueAssembler& assembler) {
  WorkerTeam team(teamSize(settings.threads, std::ssize(primers)));
  const StreamEnd end = streamInOrder(
      team, std::ssize(primers),
      [&](std::int64_t r, const TaskProgress* stop) {
        return searchOnePrimer(primers[static_cast<std::size_t>(r)], settings, context, stop);
      },
      [&](std::int64_t r, PrimerOutcome outcome) { return assembler.add(r, std::move(outcome)); },
      progress);
  if (end == StreamEnd::Cancelled) assembler.stop(SearchStop::Cancelled);
}

// The way the settings ask for, or the one that reads least. A match limit leaves one way: a
// sweep tries every primer before the first one's records are known.
PcrSearchSettings::Candidates candidateWay(const PcrSearchSettings& settings,
                                           const CheckedPrimers& primers, std::int64_t seedSize,
                                           std::int64_t targetLength) {
  using Way = PcrSearchSettings::Candidates;
  if (settings.MatchMaxNumber != 0) return Way::PrimerByPrimer;
  if (settings.candidates == Way::Scan && seedSize > TargetScan::kLargestSeed) return Way::Blocks;
  if (settings.candidates != Way::Chosen) return settings.candidates;
  // Each primer has slide + 1 forward seeds and slide backward ones, a list each (more for
  // degenerate seeds, which only make a scan pay sooner).
  const std::int64_t seedLists = std::ssize(primers) * (2 * settings.preset.SeedSlide + 1);
  if (TargetScan::pays(seedLists, static_cast<int>(seedSize))) return Way::Scan;
  return targetLength >= settings.sweepFrom ? Way::Blocks : Way::PrimerByPrimer;
}

// The same records as searchPrimers, the candidates of every primer found by one sweep of the
// target (sweepCandidates) and then scored primer by primer. A primer that is too degenerate,
// or whose search cannot start, gives its outcome in its turn; in a block sweep, one with a
// seed so degenerate that its hits were scanned for is searched alone.
void searchPrimersBySweep(const CheckedPrimers& primers, const PcrSearchSettings& settings,
                          const PrimerSearchContext& context, SweepWay way, TaskProgress* progress,
                          QueueAssembler& assembler) {
  const std::size_t count = primers.size();
  std::vector<std::optional<PrimerSeedLists>> lists(count);
  std::vector<std::optional<PrimerOutcome>> decided(count);
  std::vector<const PrimerSeedLists*> swept(count, nullptr);
  WorkerTeam sweepers(workerThreadCount(settings.threads));
  // Each primer's lists are its own: they are made side by side.
  forEachIndex(sweepers, std::ssize(primers), [&](std::int64_t row) {
    const auto r = static_cast<std::size_t>(row);
    if (tooDegenerate(primers[r], settings)) {
      decided[r].emplace().skipped = true;
      return;
    }
    try {
      lists[r].emplace(primers[r].sequence, context);
    } catch (...) {
      decided[r].emplace().error = std::current_exception();
      return;
    }
    // The block sweep reads hit lists of the index only; a scan tries held hits as they are.
    if (way == SweepWay::Blocks && lists[r]->holdsHits()) {
      lists[r].reset();
    } else {
      swept[r] = &*lists[r];
    }
  });
  // The sweep is most of the work: it fills the first half of the progress, one step per
  // primer's worth of the target.
  std::optional<std::vector<std::vector<SeedCandidate>>> candidates =
      sweepCandidates(swept, context.seeds, way, sweepers, progress, std::ssize(primers));
  if (!candidates) {
    assembler.stop(SearchStop::Cancelled);
    return;
  }
  WorkerTeam team(teamSize(settings.threads, std::ssize(primers)));
  const StreamEnd end = streamInOrder(
      team, std::ssize(primers),
      [&](std::int64_t r, const TaskProgress* stop) {
        const auto i = static_cast<std::size_t>(r);
        if (decided[i]) return std::move(*decided[i]);
        if (!lists[i]) return searchOnePrimer(primers[i], settings, context, stop);
        PrimerOutcome outcome;
        try {
          outcome.sites =
              lists[i]->sitesOf(std::move((*candidates)[i]), primers[i].ID, primers[i], stop);
        } catch (...) {
          outcome.error = std::current_exception();
        }
        return outcome;
      },
      [&](std::int64_t r, PrimerOutcome outcome) { return assembler.add(r, std::move(outcome)); },
      progress);
  if (end == StreamEnd::Cancelled) assembler.stop(SearchStop::Cancelled);
}

}  // namespace

void checkPcrSearchSettings(const PcrSearchSettings& settings) {
  const MATCH_preset& preset = settings.preset;
  const std::string name = "The match preset \"" + preset.Name + "\"";
  if (preset.SeedSize < 1) throw UserError(name + " needs a seed size of at least 1.");
  if (preset.SeedSize > 1000) throw UserError(name + " has a seed size above 1000.");
  if (preset.SeedSlide < 0) throw UserError(name + " needs a seed slide of 0 or more.");
  if (preset.PrimingLength < 1) throw UserError(name + " needs a priming length of at least 1.");
  if (settings.DegAnalysisLimit < 1) {
    throw UserError("The degeneracy limit must be at least 1.");
  }
  if (settings.MatchMaxNumber < 0) {
    throw UserError("The largest number of matches must be 0 (no limit) or more.");
  }
  if (settings.threads < 0) throw UserError("The number of threads must be 0 (all cores) or more.");
}

std::int64_t effectiveSeedSize(const PcrSearchSettings& settings) {
  const std::int64_t presetSeed = settings.preset.SeedSize;
  return settings.coarseSeeds ? std::max(kCoarseSeedSize, presetSeed) : presetSeed;
}

std::string coarseSeedNotice(const PcrSearchSettings& settings) {
  if (!settings.coarseSeeds) return {};
  const std::int64_t used = effectiveSeedSize(settings);
  std::string notice = "Coarse seeds: the search used seeds of " + std::to_string(used) +
                       " bases (the preset \"" + settings.preset.Name + "\" names " +
                       std::to_string(settings.preset.SeedSize) + ")";
  if (used == settings.preset.SeedSize) return notice + ".";
  return notice + "; sites without an exact stretch of " + std::to_string(used) +
         " bases near the primer's 3' end are not reported.";
}

PcrSearchResult RunPCR_Thread(IndexedTarget& target, const CheckedPrimers& primers,
                              const PcrSearchSettings& settings, TaskProgress* progress) {
  checkPcrSearchSettings(settings);
  const auto primerCount = static_cast<std::int64_t>(primers.size());
  PcrSearchResult result;
  result.seedSize = effectiveSeedSize(settings);
  result.seedNotice = coarseSeedNotice(settings);
  using Way = PcrSearchSettings::Candidates;
  const Way way = candidateWay(settings, primers, result.seedSize, target.length());
  // A sweep reports its own progress before the primers are scored in turn.
  const std::int64_t progressBefore = way == Way::PrimerByPrimer ? 0 : primerCount;
  if (progress != nullptr) progress->start(progressBefore + primerCount);
  QueueAssembler assembler(primerCount, settings, progress, progressBefore, result);
  try {
    const ScoringTables tables(settings.preset);
    const auto seedSize = static_cast<int>(result.seedSize);
    if (way == Way::Scan) {
      // The scan reads every window of the target: an index would only cost time and memory.
      const PrimerSearchContext context{SeedSource(target.sequence(), seedSize),
                                        settings.preset.SeedSlide, settings.preset.WeakCutOff,
                                        tables};
      searchPrimersBySweep(primers, settings, context, SweepWay::Scan, progress, assembler);
    } else if (const SeedIndex* seeds =
                   target.seedIndex(seedSize, progress, workerThreadCount(settings.threads))) {
      const PrimerSearchContext context{*seeds, settings.preset.SeedSlide,
                                        settings.preset.WeakCutOff, tables};
      if (way == Way::Blocks) {
        searchPrimersBySweep(primers, settings, context, SweepWay::Blocks, progress, assembler);
      } else {
        searchPrimers(primers, settings, context, progress, assembler);
      }
    } else {
      assembler.stop(SearchStop::Cancelled);
    }
  } catch (...) {
    assembler.stop(SearchStop::Error, messageOf(std::current_exception()));
  }
  result.queue.appendEndMarker();
  return result;
}

}  // namespace quillon
