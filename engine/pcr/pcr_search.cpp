#include "engine/pcr/pcr_search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/pcr/primer_match_search.h"
#include "engine/sequence/iupac.h"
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

PrimerOutcome searchOnePrimer(const CheckedPrimer& row, const PcrSearchSettings& settings,
                              const PrimerSearchContext& context, const TaskProgress* cancel) {
  PrimerOutcome outcome;
  try {
    if (getdegeneracy(row.sequence, settings.DegAnalysisLimit) > settings.DegAnalysisLimit) {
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
  QueueAssembler(std::int64_t primerCount, const PcrSearchSettings& settings,
                 TaskProgress* progress, PcrSearchResult& result)
      : primerCount_(primerCount), settings_(settings), progress_(progress), result_(result) {}

  // Takes primer r's outcome; false when the search stops there.
  bool add(std::int64_t r, PrimerOutcome outcome) {
    if (outcome.error) return stop(SearchStop::Error, messageOf(outcome.error));
    if (outcome.sites.cancelled) return stop(SearchStop::Cancelled);
    const std::int64_t first = result_.queue.recordCount() + 1;
    for (PrimerMatchQueueElement& record : outcome.sites.records) {
      result_.queue.append(std::move(record));
    }
    linkBrothers(result_.queue, first);
    if (progress_ != nullptr) progress_->set(r + 1);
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
  PcrSearchResult& result_;
};

bool userCancelled(const TaskProgress* progress) {
  return progress != nullptr && progress->cancelled();
}

void searchInOrder(const CheckedPrimers& primers, const PcrSearchSettings& settings,
                   const PrimerSearchContext& context, TaskProgress* progress,
                   QueueAssembler& assembler) {
  for (std::size_t r = 0; r < primers.size(); ++r) {
    if (userCancelled(progress)) {
      assembler.stop(SearchStop::Cancelled);
      return;
    }
    if (!assembler.add(static_cast<std::int64_t>(r),
                       searchOnePrimer(primers[r], settings, context, progress))) {
      return;
    }
  }
}

// How long the assembler waits for the next primer before it looks at the Cancel request.
constexpr auto kCancelPoll = std::chrono::milliseconds(20);

// Workers take the next primer from a shared counter and leave its outcome in its slot; the
// calling thread assembles the slots in primer order as they fill. Once the assembler stops
// (match limit, Cancel, error) the workers are told to stop too, and outcomes computed past
// the stop are dropped, so the queue is the one-thread queue.
void searchInParallel(const CheckedPrimers& primers, const PcrSearchSettings& settings,
                      const PrimerSearchContext& context, std::int64_t threadCount,
                      TaskProgress* progress, QueueAssembler& assembler) {
  const auto count = static_cast<std::int64_t>(primers.size());
  std::vector<PrimerOutcome> slots(primers.size());
  std::vector<char> ready(primers.size(), 0);
  std::mutex mutex;
  std::condition_variable filled;
  std::atomic<std::int64_t> next{0};
  TaskProgress workersStop;  // the workers' own Cancel, raised by the assembler

  auto work = [&] {
    for (;;) {
      const std::int64_t r = next.fetch_add(1);
      if (r >= count || workersStop.cancelled()) return;
      PrimerOutcome outcome =
          searchOnePrimer(primers[static_cast<std::size_t>(r)], settings, context, &workersStop);
      {
        const std::lock_guard lock(mutex);
        slots[static_cast<std::size_t>(r)] = std::move(outcome);
        ready[static_cast<std::size_t>(r)] = 1;
      }
      filled.notify_all();
    }
  };
  std::vector<std::jthread> workers;
  // However the assembly ends, even by an exception, the workers are told to stop before
  // they are joined.
  struct StopWorkersOnExit {
    TaskProgress& stop;
    ~StopWorkersOnExit() { stop.requestCancel(); }
  } stopWorkersOnExit{workersStop};
  for (std::int64_t t = 0; t < threadCount; ++t) workers.emplace_back(work);

  for (std::int64_t r = 0; r < count; ++r) {
    PrimerOutcome outcome;
    {
      std::unique_lock lock(mutex);
      while (!ready[static_cast<std::size_t>(r)]) {
        if (userCancelled(progress)) break;
        filled.wait_for(lock, kCancelPoll);
      }
      if (!ready[static_cast<std::size_t>(r)]) {
        assembler.stop(SearchStop::Cancelled);
        break;
      }
      outcome = std::move(slots[static_cast<std::size_t>(r)]);
    }
    if (!assembler.add(r, std::move(outcome))) break;
  }
}

std::int64_t threadsToUse(std::int64_t wanted, std::int64_t primerCount) {
  const std::int64_t threads = workerThreadCount(wanted);
  return std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(primerCount, 1));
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

std::int64_t effectiveSeedSize(const MATCH_preset& preset, std::int64_t primerCount,
                               std::int64_t targetLength) {
  if (primerCount > kManyPrimers && targetLength > kLongTarget) {
    return std::max(kLongSeed, preset.SeedSize);
  }
  return preset.SeedSize;
}

PcrSearchResult RunPCR_Thread(IndexedTarget& target, const CheckedPrimers& primers,
                              const PcrSearchSettings& settings, TaskProgress* progress) {
  checkPcrSearchSettings(settings);
  const auto primerCount = static_cast<std::int64_t>(primers.size());
  PcrSearchResult result;
  result.seedSize = effectiveSeedSize(settings.preset, primerCount, target.length());
  if (progress != nullptr) progress->start(primerCount);
  QueueAssembler assembler(primerCount, settings, progress, result);
  try {
    const SeedIndex* seeds = target.seedIndex(static_cast<int>(result.seedSize), progress);
    if (seeds == nullptr) {
      assembler.stop(SearchStop::Cancelled);
    } else {
      const ScoringTables tables(settings.preset);
      const PrimerSearchContext context{*seeds, settings.preset.SeedSlide,
                                        settings.preset.WeakCutOff, tables, settings.texts};
      const std::int64_t threads = threadsToUse(settings.threads, primerCount);
      if (threads == 1) {
        searchInOrder(primers, settings, context, progress, assembler);
      } else {
        searchInParallel(primers, settings, context, threads, progress, assembler);
      }
    }
  } catch (...) {
    assembler.stop(SearchStop::Error, messageOf(std::current_exception()));
  }
  result.queue.appendEndMarker();
  return result;
}

}  // namespace quillon
