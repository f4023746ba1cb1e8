#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/analysis/quality_settings.h"
#include "engine/design/design_parameters.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/primers/primer_class.h"

namespace quillon {

// True when the last `GCclamp` letters of seq are all G or C, in either case (the whole
// primer when it is shorter). A clamp of 0 always holds.
bool GCclampIsOK(std::string_view seq, std::int64_t GCclamp);

// True when at least one letter is lower case.
bool SeqContainsLowerCase(std::string_view seq);
// True when at least one character equals its upper-case form: digits and other
// non-letters count as upper case.
bool SeqContainsUpperCase(std::string_view seq);

// Rates a candidate primer `seq` (5' to 3', with the target's letter case) whose 5' base
// lies at `pos`, and keeps it when it passes, in this order: plain bases only (a stretch
// over an unknown base or an ambiguity code of the target is no primer anyone can order
// from it), the lower-case options, the Tm range (Tm truncated to whole degrees), the GC
// clamp and a note strictly above Qmin. The cheap tests come first, so most candidates are
// dropped before they are rated.
std::optional<PrimerClass> rateCandidate(std::string_view seq, std::int64_t pos,
                                         const DesignParameters& parameters,
                                         const QualitySettings& settings,
                                         const ScoringTables& tables);

}  // namespace quillon
