#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/display/map_view.h"

namespace quillon {

// One stretch of the target line, drawn in the colour of its letter case.
struct MapLineSegment {
  bool upperCase = true;
  std::int64_t x1 = 0;  // map-relative pixels
  std::int64_t x2 = 0;
  // The visible letters of the stretch (1-based, both included), drawn over the line at full
  // zoom only; the stretch itself may go on past the right edge.
  std::int64_t firstPosition = 0;
  std::int64_t lastLetterPosition = 0;
  bool showsLetters = false;
};

// The segments of the target line in `view`, from the target's case boundaries ("U" or "L",
// then every 1-based position where the case flips, ending with length + 1; as
// FindUpperAndLowercasesBoundaries writes them). Segments wholly before the view are skipped,
// so the first drawn one starts at x = 0; drawing stops after the view's end. A field that is
// not a number ends the list.
std::vector<MapLineSegment> mapLineSegments(std::string_view caseBoundaries, const MapView& view);

}  // namespace quillon
