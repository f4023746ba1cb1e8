#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dcaps/dcaps_result.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/texts/localized_texts.h"

namespace quillon {

// The cells of a row of the marker result list.
inline constexpr int kdCAPSColumnCount = 10;
inline constexpr int kdCAPSNameColumn = 0;
inline constexpr int kdCAPSSiteColumn = 1;
inline constexpr int kdCAPSTargetColumn = 2;
inline constexpr int kdCAPSAnalysisColumn = 3;    // "CAPS" or "dCAPS"
inline constexpr int kdCAPSVersionColumn = 4;     // "WT " or "MUT ", trailing space included
inline constexpr int kdCAPSStrandColumn = 5;      // "Fwd" or "Rev"
inline constexpr int kdCAPSPrimerColumn = 6;      // the suggested primer; empty for CAPS rows
inline constexpr int kdCAPSUpstreamColumn = 7;    // offset, "None", or "NR" (not relevant)
inline constexpr int kdCAPSDownstreamColumn = 8;  // offset, "None", or "NR"
inline constexpr int kdCAPSIndexColumn = 9;       // hidden: the result's index, in decimal

using dCAPSRow = std::array<std::string, kdCAPSColumnCount>;

// Column headings; the hidden index column has none.
dCAPSRow dCAPSColumnHeadings(const LocalizedTexts& texts = LocalizedTexts::englishDefaults());

// One row per result, in order. `upperTarget` is the wild-type target in upper case, in
// which the next sites are looked for and the primers are placed. A CAPS row shows both
// next sites; a dCAPS row only the one on the side its primer does not cover (forward
// rows the downstream one), the other reading "NR".
std::vector<dCAPSRow> dCAPSResultRows(std::span<const dCAPS_result> results,
                                      std::string_view upperTarget, const ScoringTables& tables);

}  // namespace quillon
