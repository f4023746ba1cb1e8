/*
 * Wraps the PCR match search as the finder that prepareDesignSearch uses to locate an imposed
 * primer. Each call fetches the target's seed index for the preset's seed size, searches the
 * primer, and turns each queued match record into a site with its start, score and strand letter.
 */
#include "engine/design/imposed_primer_search.h"

#include "engine/pcr/primer_match_search.h"
#include "engine/user_error.h"

namespace quillon {

ImposedPrimerMatchFinder imposedPrimerSearch(IndexedTarget& target, const MATCH_preset& preset,
                                             const ScoringTables& tables) {
  // The target and tables are captured by reference and the preset by value.
  return [&target, preset, &tables](std::string_view primer, bool forward) {
    const SeedIndex* seeds = target.seedIndex(static_cast<int>(preset.SeedSize));
    // A null index is reported as a cancellation, thrown as a UserError.
    if (seeds == nullptr) throw UserError("The search of the imposed primer was cancelled.");
    const PrimerSearchContext context{*seeds, preset.SeedSlide, preset.WeakCutOff, tables};
    // The imposed primer is no row of the list: its sites need no Tm, family or UID.
    const MatchQueue queue = FindThisPrimerMatch(primer, forward, CheckedPrimer{}, context);
    std::vector<ImposedMatch> sites;
    for (const PrimerMatchQueueElement& record : queue.records()) {
      // A record with an empty direction counts as 'F'.
      sites.push_back({record.targetStartMatch, record.matchScore.ANS,
                       record.direction.empty() ? 'F' : record.direction.front()});
    }
    return sites;
  };
}

}  // namespace quillon
