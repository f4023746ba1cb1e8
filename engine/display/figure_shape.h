#pragma once

#include <span>
#include <vector>

#include "engine/display/opacity.h"
#include "engine/display/rgb_color.h"

namespace quillon {

// One straight piece of a polygon's outline, from (x, y) to (x2, y2).
struct FigureSegment {
  double x = 0;
  double y = 0;
  double x2 = 0;
  double y2 = 0;
};

// A closed outline built from straight segments, filled and stroked.
struct FigureShape {
  std::vector<FigureSegment> segments;
  RgbColor fillColor = kBlack;
  Opacity fill{100};
  RgbColor borderColor = kBlack;
  Opacity border{100};
  double borderWidth = 1;
  double scale = 1;

  void addSegment(double x, double y, double x2, double y2) {
    segments.push_back(FigureSegment{x, y, x2, y2});
  }
};

// Adds to `figure` the outline through `coordinates` read as x1, y1, x2, y2, ...: a segment
// from each point to the next, then the closing one back to the first point. An odd last
// coordinate has no partner and is ignored; fewer than two points add nothing, since a
// single point has no outline. Returns the figure for chaining.
FigureShape& insertPolygon(FigureShape& figure, std::span<const int> coordinates);

}  // namespace quillon
