#pragma once

#include "engine/display/obj2d_converter.h"
#include "engine/display/text_measurer.h"

namespace quillon {

// The right and bottom edges of what a group draws, nested groups at their offsets, strokes
// and texts as the writers draw them; (0, 0) for a group that draws nothing. A page sized
// to these edges shows all of its shapes.
struct DrawnExtent {
  double right = 0;
  double bottom = 0;
};

DrawnExtent drawnExtent(const Obj2DConverter& group, const TextMeasurer& measurer);

}  // namespace quillon
