/*
 * Builds the two shape groups of the target map. buildTargetMapGroup2D draws the target line from
 * mapLineSegments. Each segment takes its case's colour, is clipped to the map width and carries
 * base letters when it shows them. buildTargetExtraGroup2D draws the composition strip from
 * compositionColumns, placed by CompositionStripLayout. For each column it adds a rating-coloured
 * band and a curve piece for GC, then the same for complexity.
 */
#include "engine/display/map_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/display/composition_strip.h"
#include "engine/display/map_line.h"

namespace quillon {
namespace {

CurveShape horizontalLine(double x1, double x2, double y, RgbColor color, double width,
                          int opacity) {
  CurveShape line;
  line.x = x1;
  line.y = y;
  line.x2 = x2;
  line.y2 = y;
  line.borderColor = color;
  line.borderWidth = width;
  line.border = Opacity(opacity);
  return line;
}

CurveShape curveLine(double x1, double y1, double x2, double y2) {
  CurveShape line;
  line.x = x1;
  line.y = y1;
  line.x2 = x2;
  line.y2 = y2;
  return line;
}

// One letter over its base: centred on the base's middle, its top level with the line's top.
StringShape baseLetter(char letter, double centreX, double top) {
  StringShape text;
  text.x = centreX;
  text.y = top;
  text.text = std::string(1, letter);
  text.textFont = kMapFontName;
  text.textSize = kMapFontSize;
  text.horizontalAlignment = HorizontalAlignment::Center;
  text.verticalAlignment = VerticalAlignment::Top;
  return text;
}

void appendLetters(Obj2DConverter& group, std::string_view targetText,
                   const MapLineSegment& segment, const MapView& view, double top) {
  const double mapWidth = static_cast<double>(view.mapWidth());
  const double baseWidth = 1.0 / view.DrawingScale();
  // Positions are 1-based, so capping at the text's length keeps targetText[position - 1] inside
  // the text.
  const std::int64_t last =
      std::min<std::int64_t>(segment.lastLetterPosition, std::ssize(targetText));
  for (std::int64_t position = segment.firstPosition; position <= last; ++position) {
    const double left = view.xOf(position);
    // A base cut by the right edge would spill its letter out of the map.
    if (left + baseWidth > mapWidth + 0.5) break;
    group.append(
        baseLetter(targetText[static_cast<std::size_t>(position - 1)], left + baseWidth / 2, top));
  }
}

RgbColor ratingColor(CompositionRating rating) {
  switch (rating) {
    case CompositionRating::Good:
      return kGoodCompositionColor;
    case CompositionRating::Fair:
      return kFairCompositionColor;
    case CompositionRating::Poor:
      return kPoorCompositionColor;
  }
  // A value outside the three ratings falls back to the Poor colour.
  return kPoorCompositionColor;
}

}  // namespace

Obj2DConverter buildTargetMapGroup2D(std::string_view targetText, std::string_view caseBoundaries,
                                     const MapView& view, std::int64_t stripHeight) {
  Obj2DConverter group;
  const double mapWidth = static_cast<double>(view.mapWidth());
  // The line runs along the strip's middle and the letters' top lies half a font size above it,
  // both rounded to whole pixels.
  const double y = std::round(static_cast<double>(stripHeight) / 2);
  const double letterTop = std::round(static_cast<double>(stripHeight) / 2 - kMapFontSize / 2);
  for (const MapLineSegment& segment : mapLineSegments(caseBoundaries, view)) {
    const double x1 = static_cast<double>(segment.x1);
    // Clipping to the map width leaves a segment that starts at or past the right edge with no
    // width, and it is skipped along with any other zero-width segment.
    const double x2 = std::min(static_cast<double>(segment.x2), mapWidth);
    if (x2 <= x1) continue;
    group.append(horizontalLine(x1, x2, y,
                                segment.upperCase ? kUpperCaseLineColor : kLowerCaseLineColor,
                                kMapLineWidth, kMapLineOpacity));
    if (segment.showsLetters) appendLetters(group, targetText, segment, view, letterTop);
  }
  return group;
}

Obj2DConverter buildTargetExtraGroup2D(const TargetCompositionProfile* profile, const MapView& view,
                                       std::int64_t stripHeight, std::int64_t GCmin,
                                       std::int64_t GCmax) {
  Obj2DConverter group;
  // No profile gives an empty group, as an empty profile or a view with nothing to draw does.
  if (profile == nullptr) return group;
  const std::vector<CompositionColumn> columns = compositionColumns(*profile, view, GCmin, GCmax);
  if (columns.empty()) return group;

  const CompositionStripLayout layout(stripHeight);
  const auto band = static_cast<double>(layout.bandThickness);
  const double mapWidth = static_cast<double>(view.mapWidth());
  // The curves start level with the first column: starting them from 0 % would draw a
  // slope at the left edge that no base of the target has.
  int previousGC = columns.front().gc;
  int previousComplexity = columns.front().complexity;
  for (const CompositionColumn& column : columns) {
    const double x1 = static_cast<double>(column.x1);
    const double x2 = std::min(static_cast<double>(column.x2), mapWidth);
    // Columns run left to right, so once one starts past the map, every later one does too.
    if (x1 >= mapWidth) break;
    // Each band is a line as thick as the band, centred on gcBandY and coloured by the column's
    // rating.
    group.append(horizontalLine(x1, x2, layout.gcBandY(), ratingColor(column.gcRating), band,
                                kCompositionBandOpacity));
    // Each curve piece starts at the previous column's value, so the pieces join into one line.
    group.append(curveLine(x1, layout.gcCurveY(previousGC), x2, layout.gcCurveY(column.gc)));
    group.append(horizontalLine(x1, x2, layout.complexityBandY(),
                                ratingColor(column.complexityRating), band,
                                kCompositionBandOpacity));
    group.append(curveLine(x1, layout.complexityCurveY(previousComplexity), x2,
                           layout.complexityCurveY(column.complexity)));
    previousGC = column.gc;
    previousComplexity = column.complexity;
  }
  return group;
}

}  // namespace quillon
