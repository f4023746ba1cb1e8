#pragma once

#include <string>

#include "engine/display/opacity.h"
#include "engine/display/rgb_color.h"
#include "engine/display/text_alignment.h"

namespace quillon {

// A line of text (UTF-8) drawn in `fillColor`; (x, y) names the point chosen by the two
// alignments, by default the horizontal centre of the baseline.
struct StringShape {
  double x = 0;
  double y = 0;
  std::string text;
  std::string textFont = "Geneva";
  double textSize = 12;
  bool bold = false;
  bool italic = false;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
  VerticalAlignment verticalAlignment = VerticalAlignment::Baseline;
  RgbColor fillColor = kBlack;
  Opacity fill{100};
  Opacity border{100};
};

}  // namespace quillon
