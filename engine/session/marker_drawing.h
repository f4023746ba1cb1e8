#pragma once

#include <cstdint>

#include "engine/dcaps/dcaps_result.h"
#include "engine/dcaps/dcaps_rows.h"
#include "engine/display/dcaps_drawing.h"

namespace quillon {

// What the picture of a result row shows: the result itself and its row's cells (the
// analysis type, the suggested primer, the next sites) on a target of `targetLength` bases.
MarkerDrawingInput markerDrawingInput(const dCAPS_result& result, const dCAPSRow& row,
                                      std::int64_t targetLength);

}  // namespace quillon
