#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/design/design_search.h"
#include "engine/prefs/preference_ranges.h"
#include "engine/session/workspace.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// Other products of this length or shorter count against a pair: a band the size of a
// typical PCR product, as a genome-wide PCR run limits its own (raised to each pair's own
// amplicon, which must be found to be told apart from the others).
inline constexpr std::int64_t kOffTargetProductLimit = 5000;

// Scores a site may have, 100 for a perfect one: a limit of 100 lets products alone decide.
inline constexpr IntegerRange kSiteScoreLimitRange{0, 100};

// Whether, where and how strictly designed pairs are checked for other products.
struct SpecificitySettings {
  bool check = false;
  // Every record of this file (a genome, read as a genome PCR reads it); empty for the target
  // the pairs are designed on.
  std::filesystem::path genome;
  // Unspecific pairs are left out and the best specific ones kept; otherwise they are only
  // marked.
  bool specificOnly = false;
  // A site of either primer elsewhere scoring above this makes its pair unspecific; nothing
  // for the preset's strong cut-off (the sites the map draws as strong).
  std::optional<std::int64_t> siteScoreLimit;
  std::int64_t productLimit = kOffTargetProductLimit;
};

// What the PCR search of a pair on the genome found besides its own product.
struct PairSpecificity {
  // Products of the pair's primers, together or either alone, other than its own amplicon.
  std::int64_t offTargetProducts = 0;
  // The best score of a site of either primer other than its own; nothing when there is none.
  std::optional<std::int64_t> bestOffTargetSite;
  // Whether a product with the letters of the pair's amplicon was found: always on the target
  // itself, not always in a genome (a transcript's amplicon spans introns there).
  bool ownProductFound = false;
  bool specific = true;
};

// Throws UserError for settings that cannot be used (a genome file that cannot be opened, a
// score limit out of range, standard input to be read more than once), before any work.
void checkSpecificitySettings(const SpecificitySettings& settings);

// Searches the primers of `pairs` as a PCR in pair mode (each pair in a tube of its own) on
// the design target of `inputs` or on every record of the genome, building each record's
// index once for all the pairs, and tells each pair what else it amplifies and binds.
// A pair's own product is the first one whose letters are those of its amplicon on the target
// (either way round); its own sites are that product's ends. Where a genome holds no such
// product, each primer's best site is taken for its own. Nothing comes back when cancelled;
// throws UserError for a genome record that cannot be read.
std::optional<std::vector<PairSpecificity>> checkPairSpecificity(
    const std::vector<DesignedPair>& pairs, const JobInputs& inputs,
    const SpecificitySettings& settings, std::int64_t threads, TaskProgress& progress);

}  // namespace quillon
