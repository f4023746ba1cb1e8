#pragma once

#include "engine/display/opacity.h"
#include "engine/display/rgb_color.h"

namespace quillon {

// A straight line from (x, y) to (x2, y2), in pixels.
struct CurveShape {
  double x = 0;
  double y = 0;
  double x2 = 0;
  double y2 = 0;
  RgbColor borderColor = kBlack;
  Opacity border{100};
  double borderWidth = 1;
};

}  // namespace quillon
