#pragma once

#include "engine/display/opacity.h"
#include "engine/display/rgb_color.h"

namespace quillon {

// A rectangle placed by its centre (x, y), in pixels.
struct RectShape {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  RgbColor fillColor = kBlack;
  Opacity fill{100};
  RgbColor borderColor = kBlack;
  Opacity border{100};
  double borderWidth = 1;
};

}  // namespace quillon
