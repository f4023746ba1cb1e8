#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design/design_context.h"
#include "engine/design/design_start.h"
#include "engine/primers/primer_class.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// The steps of a search, in order; the progress window shows the step's label.
enum class DesignPhase { ForwardPrimers, ReversePrimers, PrimerPairs };

// "Searching forward primers", "Searching reverse primers", "Searching primer pairs".
std::string designPhaseLabel(DesignPhase phase, const LocalizedTexts& texts);

// The message shown when the user cancels a search, whatever its step:
// "Searching forward primers cancelled by the user".
std::string designCancelledMessage(const LocalizedTexts& texts);

// A kept pair, best first in the result.
struct DesignedPair {
  PrimerClass forward;
  PrimerClass reverse;
  std::int64_t length = 0;  // amplicon length: reverse pos - forward pos + 1
  std::int64_t score = 0;   // (forward quality + reverse quality - amplicon penalty) / 2
};

// The result row of a pair as the window lists it: forward seq, pos, TM, Quality, reverse
// seq, pos, TM, Quality, amplicon length and pair score, joined by tabs.
std::string resultRow(const DesignedPair& pair);

struct DesignSearchResult {
  // Every candidate kept, in ascending pos order (an imposed primer alone on its strand).
  std::vector<PrimerClass> PrimerF;
  std::vector<PrimerClass> PrimerB;
  // The best pairs, best first, and their result rows.
  std::vector<DesignedPair> pairs;
  std::vector<std::string> FoundPrimers;
  // The summary under the fields: the cautions continued past, then how many forward
  // primers, reverse primers and pairs were found, one a line.
  std::string SearchPrimersInfosContent;
};

// Judges ranked pairs beyond the rules of the search (their specificity on a genome): told the
// pairs it has not seen yet, best first, answers whether each may be kept; nothing when the
// user cancelled meanwhile.
using PairJudge =
    std::function<std::optional<std::vector<bool>>(const std::vector<DesignedPair>& pairs)>;

struct DesignRunOptions {
  // Threads that rate candidates and score pairs; 0 for every core. The result does not
  // depend on it.
  unsigned threads = 0;
  // Told when a step begins, on the worker's thread, with the summary so far (what the
  // window shows under its fields while the search goes on).
  std::function<void(DesignPhase, std::string_view summary)> onPhase;
  // When given, only pairs it accepts are kept: the Npairs best of those, ranking more pairs
  // as long as too few are accepted, as for distinct pairs.
  PairJudge judge;
};

// The search of a ready plan, run on a worker: every forward candidate of the forward zone
// and every reverse candidate of the reverse zone (lengths Lmin to Lmax) that passes the
// candidate tests, then every pair within the amplicon lengths whose Tm differ by less than
// dTM and whose primers do not overlap, keeping the Npairs best. Candidates that would run
// past an end of the target are never rated. `progress` counts the positions, then the forward
// candidates paired; nothing comes back when it is cancelled.
std::optional<DesignSearchResult> runDesignSearch(const DesignSearchPlan& plan,
                                                  const DesignContext& context,
                                                  TaskProgress& progress,
                                                  const DesignRunOptions& options = {});

}  // namespace quillon
