#pragma once

#include <cstdint>
#include <vector>

#include "engine/analysis/target_profile.h"
#include "engine/display/map_view.h"

namespace quillon {

// How a stretch's GC content or complexity is coloured on the composition strip: green,
// orange or red.
enum class CompositionRating { Good, Fair, Poor };

// Good strictly inside [GCmin, GCmax], Fair within half the range's width beyond it.
CompositionRating rateGC(int gc, std::int64_t GCmin, std::int64_t GCmax);
// Good above 80 %, Poor below 61 %.
CompositionRating rateComplexity(int complexity);

// One step of the strip: the profile averaged over the nucleotides under a pixel (or over
// one nucleotide when a nucleotide is wider than a pixel), drawn from x1 to x2.
struct CompositionColumn {
  std::int64_t firstPosition = 0;  // profile entries averaged, both included
  std::int64_t lastPosition = 0;
  std::int64_t x1 = 0;  // map-relative pixels
  std::int64_t x2 = 0;
  int gc = 0;  // percent, truncated
  int complexity = 0;
  CompositionRating gcRating = CompositionRating::Poor;
  CompositionRating complexityRating = CompositionRating::Poor;
};

// The columns across the visible stretch of `view`. Each average stops at the profile's last
// entry: on a long target the last pixel's stretch reaches past it. An empty profile, or a
// view with nothing to draw, gives no column.
std::vector<CompositionColumn> compositionColumns(const TargetCompositionProfile& profile,
                                                  const MapView& view, std::int64_t GCmin,
                                                  std::int64_t GCmax);

// Where the two bands and their curves lie in a strip `height` pixels high: the GC band on
// top, the complexity band under it, each `bandThickness` high, a curve's y given its percent.
struct CompositionStripLayout {
  explicit CompositionStripLayout(std::int64_t height);

  std::int64_t bandThickness = 0;
  double gcBandY() const;
  double complexityBandY() const;
  double gcCurveY(int percent) const;
  double complexityCurveY(int percent) const;
};

}  // namespace quillon
