#pragma once

#include "engine/display/obj2d_converter.h"
#include "engine/display/text_measurer.h"

namespace quillon {

// How far what a group draws reaches left of the origin (`left`, 0 or less) and right of and
// below it, nested groups at their offsets, strokes and texts as the writers draw them; all
// 0 for a group that draws nothing. A page sized to these edges shows all of its shapes.
struct DrawnExtent {
  double left = 0;
  double right = 0;
  double bottom = 0;
};

DrawnExtent drawnExtent(const Obj2DConverter& group, const TextMeasurer& measurer);

}  // namespace quillon
