#pragma once

#include "engine/display/string_shape.h"
#include "engine/display/text_measurer.h"

namespace quillon {

// Half of a length, to the nearest whole pixel with an exact half going away from zero, so
// that an odd-sized shape centred on a pixel stays on whole pixels.
double half(double length);

// Where a text's left end meets its baseline, from its position and its two alignments:
// file formats place a text by that point, whichever point the shape was placed by.
struct TextOrigin {
  double left = 0;
  double baseline = 0;
};

TextOrigin placeText(const StringShape& text, const TextExtent& extent);

}  // namespace quillon
