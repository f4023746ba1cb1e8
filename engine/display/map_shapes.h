#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/analysis/target_profile.h"
#include "engine/display/map_view.h"
#include "engine/display/obj2d_converter.h"
#include "engine/display/rgb_color.h"

namespace quillon {

// How the target line is drawn: a thick translucent line, blue where the target is typed in
// upper case and pink where it is typed in lower case, the letters over it at full zoom.
inline constexpr RgbColor kUpperCaseLineColor{110, 211, 240};
inline constexpr RgbColor kLowerCaseLineColor{255, 110, 120};
inline constexpr double kMapLineWidth = 12;  // GUI_epaisseurMap
inline constexpr int kMapLineOpacity = 50;
inline constexpr const char* kMapFontName = "Courier";
inline constexpr double kMapFontSize = kMapLineWidth;

// The composition strip's ratings: green, orange and red bands.
inline constexpr RgbColor kGoodCompositionColor{100, 200, 110};
inline constexpr RgbColor kFairCompositionColor{240, 200, 0};
inline constexpr RgbColor kPoorCompositionColor{210, 55, 55};
inline constexpr int kCompositionBandOpacity = 50;

// The shapes of the map strip (TargetMapGroup2D), `stripHeight` pixels high, for the target
// `targetText` (its letters as typed) whose case stretches `caseBoundaries` describes: one
// line per visible stretch, in the colour of its case, across the middle of the strip; at
// full zoom each visible letter as a text centred over its own base, so that the letters stay
// over their bases whatever the font's exact advance. Nothing is drawn past the map's right
// edge, however far the last stretch goes on.
Obj2DConverter buildTargetMapGroup2D(std::string_view targetText, std::string_view caseBoundaries,
                                     const MapView& view, std::int64_t stripHeight);

// The shapes of the composition strip (TargetExtraGroup2D), `stripHeight` pixels high: for
// every column of the visible stretch its GC band, GC curve, complexity band and complexity
// curve, in that order. No profile (none yet, or one being rebuilt) draws nothing.
Obj2DConverter buildTargetExtraGroup2D(const TargetCompositionProfile* profile, const MapView& view,
                                       std::int64_t stripHeight, std::int64_t GCmin,
                                       std::int64_t GCmax);

}  // namespace quillon
