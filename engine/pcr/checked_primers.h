#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/primers/primer_record.h"

namespace quillon {

// One primer handed to a PCR run: the cells of its list row that the match search reads,
// copied before the run starts so that the search never touches the list while it runs.
struct CheckedPrimer {
  std::string sequence;  // column 2, 5' to 3', letter case kept
  std::string ID;        // column 3
  std::string TMtext;    // column 8, as displayed (58 or 58(64))
  std::string UID;       // column 10
  std::string family;    // column 11, the row of the family table; empty for none
};

// The primers to test, in list order.
using CheckedPrimers = std::vector<CheckedPrimer>;

CheckedPrimer checkedPrimerOf(const PrimerRecord& record);

// Every record of `records` as a primer to test, in their order.
CheckedPrimers checkedPrimersOf(std::span<const PrimerRecord> records);

// The primers a search with `degAnalysisLimit` leaves out for having more plain variants
// than the limit, in list order, so that the user hears which primers were not searched.
CheckedPrimers tooDegeneratePrimers(const CheckedPrimers& primers, std::int64_t degAnalysisLimit);

// One line naming those primers by ID, or empty when there is none.
std::string tooDegenerateNotice(const CheckedPrimers& skipped, std::int64_t degAnalysisLimit);

}  // namespace quillon
