#pragma once

#include <cstdint>
#include <string>

#include "engine/hybridisation/match_preset.h"
#include "engine/pcr/checked_primers.h"
#include "engine/pcr/indexed_target.h"
#include "engine/pcr/match_queue.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// Everything a PCR search depends on besides the target and the primers, built and checked
// before the worker starts.
struct PcrSearchSettings {
  MATCH_preset preset;  // the chosen preset; the scoring tables are built from it
  // Degenerate primers with more plain variants than this are skipped.
  std::int64_t DegAnalysisLimit = 256;
  // The search stops after the primer that brings the queue above this many records; 0 means
  // no limit (batch runs). The window keeps 100 so that the map stays readable.
  std::int64_t MatchMaxNumber = 100;
  // Worker threads; 0 means one per core. Any number gives the same queue.
  std::int64_t threads = 0;
  MatchQueueTexts texts;
};

// Throws UserError naming the first setting that cannot be used.
void checkPcrSearchSettings(const PcrSearchSettings& settings);

// Targets longer than this, searched with more primers than kManyPrimers, use seeds of at
// least kLongSeed bases: short seeds hit a long target so often that a big primer list would
// take minutes to score.
inline constexpr std::int64_t kLongTarget = 70000;
inline constexpr std::int64_t kManyPrimers = 2000;
inline constexpr std::int64_t kLongSeed = 10;

// The seed size a run of `primerCount` primers on a target of `targetLength` bases uses. The
// enlargement holds for that run only: the preset itself is left as the user chose it, so a
// later run with fewer primers searches as finely as before.
std::int64_t effectiveSeedSize(const MATCH_preset& preset, std::int64_t primerCount,
                               std::int64_t targetLength);

// How a search ended. The queue always ends with the end marker.
enum class SearchStop {
  Finished,
  MatchLimit,  // more than MatchMaxNumber records: the later primers were not searched
  Cancelled,   // the records of the primers finished before the Cancel are kept
  Error,       // the records of the primers finished before the error are kept
};

struct PcrSearchResult {
  MatchQueue queue;
  SearchStop stop = SearchStop::Finished;
  // The match-limit warning, naming the primers left unsearched; empty otherwise.
  std::string warning;
  std::string errorMessage;   // for SearchStop::Error
  std::int64_t seedSize = 0;  // the seed size the run used
};

// The PCR search over every checked primer, in their order: each primer's sites on both
// strands join the queue together and know each other (`brothers`). Degenerate primers with
// too many variants are skipped; the search stops once the queue holds more than
// MatchMaxNumber records after a primer, with the warning. Primers are spread over worker
// threads and their records merged back in primer order, so the queue, the stop and the
// warning are those of a search of one primer after the other.
//
// `progress` (may be null) counts finished primers out of the list and is polled for Cancel,
// which the search answers within milliseconds, even while the target's index is built.
// Throws UserError for unusable settings before any work.
PcrSearchResult RunPCR_Thread(IndexedTarget& target, const CheckedPrimers& primers,
                              const PcrSearchSettings& settings, TaskProgress* progress = nullptr);

}  // namespace quillon
