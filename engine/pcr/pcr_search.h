#pragma once

#include <cstdint>
#include <string>

#include "engine/hybridisation/match_preset.h"
#include "engine/pcr/checked_primers.h"
#include "engine/pcr/indexed_target.h"
#include "engine/pcr/match_queue.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// Targets from this length on are longer than a processor's caches hold: their candidates are
// best tried by sweeping the target block by block (see PcrSearchSettings::sweepFrom).
inline constexpr std::int64_t kSweepTargetLength = 32'000'000;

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
  // How the candidates are found; every way gives the same queue. Without a match limit the
  // candidates of every primer may be found at once: by one read of the target when the
  // primers' seeds are so many that most windows are a hit of some primer (TargetScan pays),
  // then no index is built; else, on targets from `sweepFrom` bases on, block by block, each
  // block's sites read from the cache rather than from memory scattered over the target;
  // else primer by primer, which reads the hit lists in order (the only way with a limit).
  enum class Candidates { Chosen, PrimerByPrimer, Blocks, Scan };
  Candidates candidates = Candidates::Chosen;
  std::int64_t sweepFrom = kSweepTargetLength;
  // Seeds of at least kCoarseSeedSize bases instead of the preset's: a long target is searched
  // faster, at the cost of every site without an exact stretch that long near the primer's
  // 3' end. A choice the run makes openly (the result names it), never made for it.
  bool coarseSeeds = false;
  MatchQueueTexts texts;
};

// Throws UserError naming the first setting that cannot be used.
void checkPcrSearchSettings(const PcrSearchSettings& settings);

// The shortest seed of a search with coarse seeds.
inline constexpr std::int64_t kCoarseSeedSize = 10;

// The seed size a run with these settings uses: the preset's, whatever the number of primers
// and the length of the target, so that a primer has the same sites alone and in any list;
// at least kCoarseSeedSize only when the settings ask for coarse seeds. The preset itself is
// never changed.
std::int64_t effectiveSeedSize(const PcrSearchSettings& settings);

// The notice naming a run's coarse seeds (the seed size used and the preset's); empty when
// the run used the preset's seed.
std::string coarseSeedNotice(const PcrSearchSettings& settings);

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
  // coarseSeedNotice of the run's settings: empty unless the run chose coarse seeds.
  std::string seedNotice;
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
