#include "engine/display/print_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/display/drawn_extent.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {

namespace {

// The map strip stands this low on the page, under the title and the match labels.
constexpr double kMapTop = 53;
// The vector page is the screen's layout moved down by this band, which holds the title.
constexpr double kPrintBand = 20;
constexpr double kTitleBaseline = 10;
constexpr const char* kPageFont = "Geneva";

constexpr RgbColor kPrintBlue{13, 60, 254};
constexpr RgbColor kHoveredYellow{255, 255, 144};
constexpr RgbColor kSelectedViolet{217, 75, 255};
constexpr RgbColor kLabelBackground{254, 255, 109};
constexpr RgbColor kWhite{255, 255, 255};

// The triangles in a symbol's own pixels (x1, y1, x2, y2, x3, y3): a forward match points
// right, a reverse match left.
constexpr std::array<int, 6> kForwardPoints{2, 15, 2, 5, 10, 10};
constexpr std::array<int, 6> kReversePoints{10, 15, 10, 5, 2, 10};
// How far down the printed symbol's own pixels start, above the map or below its line.
constexpr int kForwardDrop = 18;
constexpr int kReverseDrop = 30;
// The centre line of a symbol's ID label.
constexpr double kForwardLabelY = 10;
constexpr double kReverseLabelY = 55;

constexpr double kBarRowHeight = 15;
constexpr double kFirstBarY = 60;
// An amplicon at or above this score is drawn with a thick line.
constexpr int kGoodAmpliconScore = 81;

RgbColor outlineColour(bool hovered, bool selected) {
  if (selected) return kSelectedViolet;
  return hovered ? kHoveredYellow : kPrintBlue;
}

StringShape pageText(std::string text, double x, double y, double size) {
  StringShape shape;
  shape.text = std::move(text);
  shape.textFont = kPageFont;
  shape.textSize = size;
  shape.x = x;
  shape.y = y;
  shape.horizontalAlignment = HorizontalAlignment::Center;
  shape.verticalAlignment = VerticalAlignment::Baseline;
  return shape;
}

double textHeight(const TextExtent& extent) { return extent.ascent + extent.descent; }

// A text on a pale label without a border, both centred on x; the label is `height` high
// and centred on labelY, the text's baseline is `baseline`.
Obj2DConverter label(StringShape text, double width, double height, double labelY) {
  RectShape background;
  background.x = text.x;
  background.y = labelY;
  background.width = width;
  background.height = height;
  background.fillColor = kLabelBackground;
  background.borderColor = kLabelBackground;
  background.border = Opacity(0);
  background.borderWidth = 0;
  Obj2DConverter group;
  group.append(background);
  group.append(std::move(text));
  return group;
}

void printMatch(const PrintedMatch& match, int strongCutOff, const TextMeasurer& measurer,
                Obj2DConverter& out) {
  const auto& table = match.forward ? kForwardPoints : kReversePoints;
  const int drop = match.forward ? kForwardDrop : kReverseDrop;
  std::array<int, 6> points{};
  for (std::size_t i = 0; i < table.size(); i += 2) {
    points[i] = table[i] + match.origin;
    points[i + 1] = table[i + 1] + drop;
  }
  FigureShape triangle;
  triangle.borderWidth = 2;
  triangle.border = Opacity(100);
  triangle.borderColor = outlineColour(match.hovered, match.selected);
  // Paper has no room for the screen's faint fills: a weak match is an empty outline.
  triangle.fillColor = match.score < strongCutOff ? kWhite : match.familyColor;
  out.append(std::move(insertPolygon(triangle, points)));

  const double labelY = match.forward ? kForwardLabelY : kReverseLabelY;
  StringShape text = pageText(match.primerId, match.origin, 0, 10);
  const TextExtent extent = measurer.measure(text);
  const double h = textHeight(extent);
  text.y = labelY + (h - 1) / 2 - 1;
  out.append(label(std::move(text), extent.width + 4, h + 2, labelY));
}

void printAmplicon(const PrintedAmplicon& bar, int index, const TextMeasurer& measurer,
                   Obj2DConverter& out) {
  const double y = index * kBarRowHeight + kFirstBarY;
  CurveShape line;
  line.x = bar.left;
  line.y = y;
  line.x2 = bar.left + bar.width;
  line.y2 = y;
  line.borderWidth = bar.score < kGoodAmpliconScore ? 2 : 5;
  line.borderColor = outlineColour(bar.hovered, bar.selected);
  out.append(line);

  const double centre = bar.left + bar.width / 2;
  StringShape text = pageText(std::to_string(bar.size) + "bp", centre, 0, 10);
  const TextExtent extent = measurer.measure(text);
  const double h = textHeight(extent) - 1;
  text.y = y + h / 2 - 1;
  out.append(label(std::move(text), extent.width + 4, h + 3, y));
}

Obj2DConverter printedMatches(const PrintPageInputs& inputs, const TextMeasurer& measurer) {
  Obj2DConverter group;
  for (const PrintedMatch& match : inputs.matches) {
    printMatch(match, inputs.strongCutOff, measurer, group);
  }
  group.y = kPrintBand;
  return group;
}

Obj2DConverter printedAmplicons(const PrintPageInputs& inputs, const TextMeasurer& measurer) {
  Obj2DConverter group;
  int index = 0;
  for (const PrintedAmplicon& bar : inputs.amplicons) printAmplicon(bar, ++index, measurer, group);
  group.y = kPrintBand;
  return group;
}

// The smallest whole number of pixels that holds `extent`, and never less than `least`.
int wholePixels(double extent, double least) {
  const double wanted = std::max(least, std::isfinite(extent) ? std::ceil(extent) : 0.0);
  return static_cast<int>(std::min(wanted, double{std::numeric_limits<std::int16_t>::max()}));
}

// The scale bar from `left` on the line `y`, with its length on its right.
Obj2DConverter scaleBar(double drawingScale, double left, double y) {
  Obj2DConverter shapes;
  const ScaleBar bar = scaleBarFor(drawingScale);
  if (bar.bases == 0) return shapes;
  shapes.append(CurveShape{.x = left, .y = y, .x2 = left + bar.pixels, .y2 = y});
  StringShape caption =
      pageText(FormatBasePairNumber(bar.bases), left + bar.pixels + 10, y + 5, 10);
  caption.horizontalAlignment = HorizontalAlignment::Left;
  shapes.append(std::move(caption));
  return shapes;
}

}  // namespace

ScaleBar scaleBarFor(double drawingScale) {
  if (!std::isfinite(drawingScale) || drawingScale <= 0) return {};
  // Below a base a pixel the bar stays one base long and grows instead.
  const int power = std::max(0, static_cast<int>(std::trunc(std::log10(drawingScale) + 2)));
  const double bases = std::pow(10.0, power);
  const double pixels = std::trunc(bases / drawingScale);
  return ScaleBar{static_cast<std::int64_t>(bases),
                  static_cast<int>(std::min(pixels, double{std::numeric_limits<int>::max()}))};
}

PrintPage composePrintPage(const PrintPageInputs& inputs, const TextMeasurer& measurer) {
  PrintPage page;
  page.height = static_cast<int>(inputs.amplicons.size() * kBarRowHeight + 90);

  // The strip's own group is copied, so the window's map never moves for a print.
  Obj2DConverter map = inputs.mapStrip;
  map.x = inputs.areaLeft;
  map.y = kMapTop;
  Obj2DConverter matches = printedMatches(inputs, measurer);
  Obj2DConverter amplicons = printedAmplicons(inputs, measurer);

  const Obj2DConverter scale =
      scaleBar(inputs.drawingScale, inputs.areaLeft, page.height + kPrintBand / 2);

  StringShape title = pageText(inputs.targetName, 0, kTitleBaseline, 12);
  title.bold = true;
  const double titleWidth = measurer.measure(title).width;

  // The map is drawn from the area's left, so the page must reach past the map's right end
  // (and past any label sticking out of it), or the right end of the map is cut off.
  Obj2DConverter drawn;
  for (const Obj2DConverter* part :
       std::initializer_list<const Obj2DConverter*>{&map, &matches, &amplicons, &scale}) {
    drawn.append(*part);
  }
  const DrawnExtent extent = drawnExtent(drawn, measurer);
  // Likewise the label of a match near the map's left end may stand out left of the page:
  // everything then moves right by as much.
  const double shift = std::ceil(-extent.left);
  page.width = wholePixels(
      std::max({extent.right + shift, inputs.areaLeft + shift + inputs.mapWidth, titleWidth}), 0);
  title.x = page.width / 2.0;
  map.x += shift;
  matches.x += shift;
  amplicons.x += shift;

  page.shapes.append(std::move(map));
  page.shapes.append(std::move(title));
  page.shapes.append(std::move(matches));
  page.shapes.append(std::move(amplicons));
  const Obj2DConverter shiftedScale =
      scaleBar(inputs.drawingScale, inputs.areaLeft + shift, page.height + kPrintBand / 2);
  for (const Shape& member : shiftedScale.members()) page.shapes.append(member);
  page.shapes.imageWidth = page.width;
  page.shapes.imageHeight = wholePixels(extent.bottom, page.height + kPrintBand);
  return page;
}

}  // namespace quillon
