#pragma once

#include <string>

#include "engine/display/obj2d_converter.h"
#include "engine/display/opacity.h"
#include "engine/display/rgb_color.h"
#include "engine/display/text_measurer.h"

namespace quillon {

// The SVG document of a group: every member, nested groups included, at its own position
// plus the positions of the groups holding it. The picture is sized to what is drawn (and
// always includes the origin, so the page keeps its margins).
std::string export2svg(const Obj2DConverter& group, const TextMeasurer& measurer);

// "rgb(r,g,b)" with decimal components and no blanks.
std::string rgb2String(RgbColor color);

// An opacity as a fraction with one decimal and no leading zero: 100 % gives "1.0", 50 %
// gives ".5", 0 % gives ".0".
std::string scaleOpacity(Opacity opacity);

// A coordinate as plain decimal text: a whole number without a decimal point, otherwise the
// shortest text that reads back as the same number.
std::string svgNumber(double value);

}  // namespace quillon
