/*
 * Turns a target's GC and complexity profiles into rated columns for the visible part of a map,
 * and lays out the strip they are drawn in. compositionColumns steps through the visible
 * positions, averages both profile arrays over each step and rates the averages. It chains the
 * pixel edges so each column starts where the last one ended. CompositionStripLayout turns a strip
 * height into the centres of two stacked bands and the y of a percent inside each.
 */
#include "engine/display/composition_strip.h"

#include <algorithm>
#include <span>

#include "engine/sequence/sequence_ops.h"

namespace quillon {

CompositionRating rateGC(int gc, std::int64_t GCmin, std::int64_t GCmax) {
  // With GCmin 40 and GCmax 60, halfRange is 10: 50 is Good, 60 and 35 are Fair since every bound
  // is exclusive, and 70 is Poor.
  const double halfRange = static_cast<double>(GCmax - GCmin) / 2;
  if (GCmin < gc && gc < GCmax) return CompositionRating::Good;
  if (static_cast<double>(GCmin) - halfRange < gc && gc < static_cast<double>(GCmax) + halfRange) {
    return CompositionRating::Fair;
  }
  return CompositionRating::Poor;
}

CompositionRating rateComplexity(int complexity) {
  // At the edges, 81 is Good, 80 and 61 are Fair, and 60 is Poor.
  if (complexity > 80) return CompositionRating::Good;
  if (complexity < 61) return CompositionRating::Poor;
  return CompositionRating::Fair;
}

std::vector<CompositionColumn> compositionColumns(const TargetCompositionProfile& profile,
                                                  const MapView& view, std::int64_t GCmin,
                                                  std::int64_t GCmax) {
  std::vector<CompositionColumn> columns;
  const std::int64_t lastEntry = profile.lastPosition();
  if (lastEntry < 1 || !view.hasSomethingToDraw()) return columns;

  const std::span<const int> gcArray(profile.TargetGCcompositionArray);
  const std::span<const int> complexityArray(profile.TargetComplexityArray);
  const double scale = view.DrawingScale();
  // DrawingScale counts bases per pixel. Below one base per pixel each step covers a single base,
  // so at scale 0.5 a column spans one base and 2 pixels.
  const double step = std::max(1.0, scale);
  const std::int64_t origin = view.visibleOrigin();
  // Columns end kProfileHalfWindow entries short of the profile's last entry or at the view's end,
  // whichever comes first.
  const std::int64_t stop = std::min(lastEntry - kProfileHalfWindow, view.visibleEnd());

  std::int64_t previousX = 0;
  for (std::int64_t m = origin; m < stop;) {
    // next is truncated, so at scale 2.5 a step from position 100 reaches 102, not 102.5.
    const auto next = static_cast<std::int64_t>(static_cast<double>(m) + step);
    CompositionColumn column;
    column.firstPosition = m;
    column.lastPosition = std::min(next, lastEntry);
    column.x1 = previousX;
    column.x2 = static_cast<std::int64_t>(static_cast<double>(next - origin) / scale);
    column.gc = static_cast<int>(avg(gcArray, column.firstPosition, column.lastPosition));
    column.complexity =
        static_cast<int>(avg(complexityArray, column.firstPosition, column.lastPosition));
    column.gcRating = rateGC(column.gc, GCmin, GCmax);
    column.complexityRating = rateComplexity(column.complexity);
    columns.push_back(column);
    previousX = column.x2;
    m = next;
  }
  return columns;
}

// The height is halved with integer division. A 40-pixel strip gives bands 16 high: GC from 2 to
// 18 (centre 10), complexity from 20 to 36 (centre 28).
CompositionStripLayout::CompositionStripLayout(std::int64_t height)
    : bandThickness(std::max<std::int64_t>(0, height / 2 - 4)) {}

double CompositionStripLayout::gcBandY() const {
  return 2 + static_cast<double>(bandThickness) / 2;
}

double CompositionStripLayout::complexityBandY() const {
  return 4 + 1.5 * static_cast<double>(bandThickness);
}

double CompositionStripLayout::gcCurveY(int percent) const {
  // 100 % lies at the band's top and 0 % at its bottom: with bands 16 high, gcCurveY(100) is 2 and
  // gcCurveY(0) is 18.
  return static_cast<double>(100 - percent) * static_cast<double>(bandThickness) / 100 + 2;
}

double CompositionStripLayout::complexityCurveY(int percent) const {
  return static_cast<double>(100 - percent) * static_cast<double>(bandThickness) / 100 + 4 +
         static_cast<double>(bandThickness);
}

}  // namespace quillon
