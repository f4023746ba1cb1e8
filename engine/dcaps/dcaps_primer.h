#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/dcaps/dcaps_result.h"
#include "engine/hybridisation/scoring_tables.h"

namespace quillon {

// Length of a suggested dCAPS primer, its 3' end just before the SNP.
inline constexpr std::int64_t kdCAPSPrimerLength = 35;

// The suggested primer that ends with the site letters `siteStart` (the part of the
// recognition sequence before the SNP) and anneals, 5' to 3', toward the SNP: on the target
// as written its 3' end sits at position + length(siteStart) - 1 (forward), or, on the
// reverse strand, at `position`, the base just after the SNP. Stretches are cut at the
// target's ends. Of every plain reading of the site letters the one that scores best
// against the template is kept (equal scores: the first in the order ResolveDegeneratePrimer
// lists them); empty when it does not score above the preset's weak cut-off, or when it
// would copy a target letter other than a plain base.
std::string SETdCAPSprimer(std::string_view siteStart, std::int64_t position, bool forward,
                           std::string_view upperTarget, const ScoringTables& tables);

// The suggested primer of a result: empty for a site present as it stands (CAPS).
std::string suggesteddCAPSPrimer(const dCAPS_result& result, std::string_view upperTarget,
                                 const ScoringTables& tables);

}  // namespace quillon
