#pragma once

#include <string_view>

#include "engine/pcr/checked_primers.h"
#include "engine/pcr/pcr_search.h"

namespace quillon::testing {

// The PCR search written the slow, obvious way, kept as the reference that the indexed,
// threaded search must equal record for record: every seed variant of every primer is found
// by a byte search over the whole upper-case target, one primer after the other. Sites face
// the primer base for base, with a space for each position outside the target.
PcrSearchResult literalPcrSearch(std::string_view targetText, const CheckedPrimers& primers,
                                 const PcrSearchSettings& settings);

}  // namespace quillon::testing
