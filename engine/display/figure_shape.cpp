/*
 * Closes a polygon outline: segment i joins point i to point (i + 1) mod n, so two points give two
 * segments, there and back.
 */
#include "engine/display/figure_shape.h"

namespace quillon {

FigureShape& insertPolygon(FigureShape& figure, std::span<const int> coordinates) {
  const std::size_t points = coordinates.size() / 2;
  if (points < 2) return figure;
  for (std::size_t i = 0; i < points; ++i) {
    const std::size_t next = (i + 1) % points;
    figure.addSegment(coordinates[2 * i], coordinates[2 * i + 1], coordinates[2 * next],
                      coordinates[2 * next + 1]);
  }
  return figure;
}

}  // namespace quillon
