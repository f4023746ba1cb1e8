#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/hybridisation/scoring_tables.h"

namespace quillon {

// The result of scoring one primer site.
struct ScoreClass {
  std::int64_t ANS = 0;  // hybridisation score, 100 for a perfect site; may fall below 0
  // One symbol per primer position, aligned with the primer as passed in; empty when the
  // site was rejected early.
  std::string identitySequence;

  friend bool operator==(const ScoreClass&, const ScoreClass&) = default;
};

// Asks matchQuality_v5 for the priming length of the preset the tables were built from.
inline constexpr std::int64_t kPresetPrimingLength = -1;

// Scores how well `primer` anneals to `site`, the target stretch written as the primer
// would read if it matched perfectly (site[i] faces primer[i]). Only the `primingLength`
// 3'-terminal positions count: each mismatch costs by its class and its distance from
// the 3' end, close mismatches cost extra, and 3' positions facing no target base cost a
// steeply growing amount. Site positions that are spaces or missing (a site shorter than
// the primer) face nothing. A negative primingLength means the tables' preset's.
//
// Const and allocation-free apart from its result: the PCR and design workers call it
// concurrently for every seed hit.
ScoreClass matchQuality_v5(std::string_view primer, std::string_view site,
                           std::int64_t primingLength, const ScoringTables& tables);

// Throws UserError when the priming length (a negative one meaning the tables' preset's) is
// longer than the primer: the positions past its 5' end would count as facing nothing, and a
// perfect site would score about -10^15.
void checkPrimingLength(std::string_view primer, std::int64_t primingLength,
                        const ScoringTables& tables);

}  // namespace quillon
