/*
 * Builds the picture of one CAPS or dCAPS candidate as shapes appended to an Obj2DConverter, first
 * the text lines and then the map. Texts sit on fixed baselines. The x of each piece that follows
 * a text comes from that text's measured width, so the TextMeasurer passed in decides the
 * horizontal layout. Sequences are drawn letter by letter so the SNP and the mismatches get their
 * own colours. The map scales at most kMarkerMapBases bases to the canvas width from the offset
 * markerMapOffset picks, then marks the primer, the site, the neighbouring sites and a scale bar.
 */
#include "engine/display/dcaps_drawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/display/curve_shape.h"
#include "engine/display/string_shape.h"

namespace quillon {
namespace {

// The baselines of the text lines and the top of the map.
constexpr double kTitleBaseline = 20;
constexpr double kSiteBaseline = 42;
constexpr double kTargetBaseline = 56;
constexpr double kPrimerBaseline = 76;
// The map's shapes lie 11 to 32 pixels below kMapTop, so the map stays under the primer line,
// which uses the same value as its baseline.
constexpr double kMapTop = 76;
// A site closer than this to the end of the first 1000 bases moves the map, so that the
// primer line and the site's name stay on the picture too.
constexpr std::int64_t kMapMargin = 50;

// Callers compute each x as a left end from measured widths, which holds only because the text is
// left-aligned on its baseline.
StringShape text(double x, double y, std::string value, const char* font, double size,
                 RgbColor color = kBlack, bool bold = false) {
  StringShape shape;
  shape.x = x;
  shape.y = y;
  shape.text = std::move(value);
  shape.textFont = font;
  shape.textSize = size;
  shape.bold = bold;
  shape.fillColor = color;
  shape.horizontalAlignment = HorizontalAlignment::Left;
  shape.verticalAlignment = VerticalAlignment::Baseline;
  return shape;
}

double widthOf(const TextMeasurer& measurer, const StringShape& shape) {
  return measurer.measure(shape).width;
}

CurveShape line(double x, double y, double x2, double y2, RgbColor color = kBlack) {
  CurveShape shape;
  shape.x = x;
  shape.y = y;
  shape.x2 = x2;
  shape.y2 = y2;
  shape.borderColor = color;
  return shape;
}

// Draws `sequence` in Courier 14 from `x`, letter by letter so that each letter may have its
// own colour; returns the x just after the last letter.
template <typename ColourOf>
double appendSequence(Obj2DConverter& picture, const TextMeasurer& measurer, double x, double y,
                      const std::string& sequence, ColourOf colourOf) {
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    // Each letter starts at the measured width of the letters before it, so the letters line up
    // with the end x measured for the whole sequence. The place passed to colourOf is 1-based:
    // with snpPlace 3 the third letter takes the SNP colour.
    const StringShape before = text(x, y, sequence.substr(0, i), "Courier", 14);
    const double left = x + widthOf(measurer, before);
    picture.append(text(left, y, std::string(1, sequence[i]), "Courier", 14,
                        colourOf(static_cast<std::int64_t>(i) + 1)));
  }
  return x + widthOf(measurer, text(x, y, sequence, "Courier", 14));
}

// A row's next-site cell as a distance in bases: nothing for "None", "NR" or anything else
// that is not a positive number.
std::optional<std::int64_t> distanceIn(std::string_view cell) {
  std::int64_t value = 0;
  // from_chars must consume the whole cell, so "12a", an empty cell, a leading "+", 0 and negative
  // values all give nothing.
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size() || value <= 0) return std::nullopt;
  return value;
}

void appendTick(Obj2DConverter& picture, double x, const std::string& name, RgbColor color) {
  // The tick hangs 4 pixels down from the map line at kMapTop + 20, and its label is centred 12
  // pixels under the line.
  picture.append(line(x, kMapTop + 20, x, kMapTop + 24, color));
  StringShape label = text(x, kMapTop + 32, name, "Arial", 9, color);
  label.horizontalAlignment = HorizontalAlignment::Center;
  picture.append(std::move(label));
}

void appendTexts(Obj2DConverter& picture, const MarkerDrawingInput& input,
                 const TextMeasurer& measurer, const LocalizedTexts& texts) {
  const StringShape name =
      text(5, kTitleBaseline, input.enzymeName, "Arial", 16, kMarkerEnzymeColor, true);
  picture.append(name);
  // Only the exact text "CAPS" takes the CAPS colour; any other type is drawn in the dCAPS colour.
  const bool caps = input.analysisType == "CAPS";
  // The type starts 15 pixels after the measured end of the enzyme's name.
  picture.append(text(widthOf(measurer, name) + 15, kTitleBaseline, input.analysisType, "Arial", 14,
                      caps ? kMarkerCAPSColor : kMarkerdCAPSColor, true));

  const StringShape siteLabel =
      text(20, kSiteBaseline, texts.Mulltilinguisme("TREsite"), "Arial", 12);
  picture.append(siteLabel);
  const double sequenceX = 20 + widthOf(measurer, siteLabel);
  appendSequence(
      picture, measurer, sequenceX, kSiteBaseline, input.enzymeSite,
      [&](std::int64_t place) { return place == input.snpPlace ? kMarkerSnpColor : kBlack; });

  // The target's label ends where the site's label ends, so both sequences line up.
  StringShape targetLabel =
      text(20, kTargetBaseline, texts.Mulltilinguisme("TTargetSite"), "Arial", 12);
  // With a site label 80 pixels wide and a target label 60 wide, the target label starts at 40 and
  // ends at 100, like the site label.
  targetLabel.x = 20 + std::abs(widthOf(measurer, targetLabel) - widthOf(measurer, siteLabel));
  picture.append(targetLabel);
  const double afterTarget = appendSequence(
      picture, measurer, targetLabel.x + widthOf(measurer, targetLabel), kTargetBaseline,
      input.targetSite, [&](std::int64_t place) {
        // The mismatch test comes first, so a place that is both a mismatch and the SNP shows the
        // mismatch colour.
        if (std::ranges::find(input.mismatchPlaces, place) != input.mismatchPlaces.end())
          return kMarkerMismatchColor;
        return place == input.snpPlace ? kMarkerSnpColor : kBlack;
      });
  picture.append(text(afterTarget + 10, kTargetBaseline,
                      texts.Mulltilinguisme(input.wildType ? "TWTversion" : "TMUTversion") + " " +
                          texts.Mulltilinguisme(input.forwardStrand ? "TFWDstrand" : "TREVstrand"),
                      "Arial", 12));

  // Without a primer only the primer line is left out; markerDrawing still draws the map.
  if (input.primer.empty()) return;
  const StringShape primerLabel =
      text(40, kPrimerBaseline, texts.Mulltilinguisme("TSuggesteddCAPSprimer"), "Arial", 12);
  picture.append(primerLabel);
  picture.append(
      text(40 + widthOf(measurer, primerLabel), kPrimerBaseline, input.primer, "Courier", 14));
}

void appendMap(Obj2DConverter& picture, const MarkerDrawingInput& input, double width,
               double height) {
  // A length of 0 or less would leave no bases to divide the width by, so nothing is drawn.
  if (input.targetLength <= 0) return;
  const std::int64_t shown = std::min(kMarkerMapBases, input.targetLength);
  // Pixels per base: a 500-pixel canvas on a 2000-base target shows 1000 bases at 0.5 pixel each.
  const double scale = width / static_cast<double>(shown);
  const std::int64_t offset = markerMapOffset(input.position, input.targetLength);
  picture.append(line(0, kMapTop + 20, static_cast<double>(shown) * scale, kMapTop + 20));

  const double siteX = static_cast<double>(input.position - offset) * scale;
  if (!input.primer.empty()) {
    // The primer ends at the site on the forward strand and starts there on the reverse one;
    // the barb at the site marks its 3' end.
    const double direction = input.forwardStrand ? -1 : 1;
    const double length = static_cast<double>(input.primer.size()) * scale;
    picture.append(
        line(siteX, kMapTop + 15, siteX + direction * length, kMapTop + 15, kMarkerPrimerColor));
    picture.append(
        line(siteX, kMapTop + 15, siteX + direction * 4, kMapTop + 11, kMarkerPrimerColor));
  }
  appendTick(picture, siteX, input.enzymeName, kMarkerEnzymeColor);
  // The downstream site gets a tick to the right of the site and the upstream one to the left, in
  // black, labelled with the same enzyme name.
  if (const auto downstream = distanceIn(input.downstream)) {
    appendTick(picture, siteX + static_cast<double>(*downstream) * scale, input.enzymeName, kBlack);
  }
  if (const auto upstream = distanceIn(input.upstream)) {
    appendTick(picture, siteX - static_cast<double>(*upstream) * scale, input.enzymeName, kBlack);
  }

  // The bar is 100 bases long at the map's scale, its right end 10 pixels from the canvas edge and
  // 25 above the bottom.
  const double barLength = 100 * scale;
  picture.append(line(width - 10 - barLength, height - 25, width - 10, height - 25));
  StringShape barLabel = text(width - 10 - barLength / 2, height - 10, "100 nucl.", "Arial", 9);
  barLabel.horizontalAlignment = HorizontalAlignment::Center;
  picture.append(std::move(barLabel));
}

}  // namespace

std::int64_t markerMapOffset(std::int64_t position, std::int64_t targetLength) {
  // A site at or before base 950 keeps offset 0. On a 3000-base target, position 960 gives 460,
  // and position 2900 gives 2400, clamped to 2000 so the shown stretch ends with the target.
  if (targetLength <= kMarkerMapBases || position <= kMarkerMapBases - kMapMargin) return 0;
  return std::clamp<std::int64_t>(position - kMarkerMapBases / 2, 0,
                                  targetLength - kMarkerMapBases);
}

Obj2DConverter markerDrawing(const MarkerDrawingInput& input, double width, double height,
                             const TextMeasurer& measurer, const LocalizedTexts& texts) {
  Obj2DConverter picture;
  appendTexts(picture, input, measurer, texts);
  // appendMap takes no measurer, so the map's layout does not depend on the text widths.
  appendMap(picture, input, width, height);
  return picture;
}

}  // namespace quillon
