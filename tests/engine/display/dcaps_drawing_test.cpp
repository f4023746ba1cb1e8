/*
 * Checks markerDrawing, which draws one restriction marker into an Obj2DConverter picture of the
 * given size. The picture holds the target line with a site tick and neighbouring-site ticks, an
 * arrowed primer line for dCAPS, a scale bar, and text lines that name the enzyme and type and
 * line up the site and target letters. The helpers below pick lines by colour, and texts, out of
 * the picture's members in drawing order. Positions are checked against a scale of picture width
 * over target length.
 */
#include "engine/display/dcaps_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace quillon {
namespace {

constexpr double kWidth = 634;
constexpr double kHeight = 160;

// Keeps drawing order, so lines[0] is the first line drawn in that colour; the tests rely on the
// primer line coming before its barb.
std::vector<CurveShape> linesIn(const Obj2DConverter& picture, RgbColor color) {
  std::vector<CurveShape> lines;
  for (const Shape& shape : picture.members()) {
    if (const auto* line = std::get_if<CurveShape>(&shape.kind())) {
      if (line->borderColor == color) lines.push_back(*line);
    }
  }
  return lines;
}

std::vector<StringShape> textsIn(const Obj2DConverter& picture) {
  std::vector<StringShape> texts;
  for (const Shape& shape : picture.members()) {
    if (const auto* text = std::get_if<StringShape>(&shape.kind())) texts.push_back(*text);
  }
  return texts;
}

// Returns the first match or nullptr; the pointer stays valid only as long as texts.
const StringShape* findText(const std::vector<StringShape>& texts, const std::string& value) {
  for (const StringShape& text : texts) {
    if (text.text == value) return &text;
  }
  return nullptr;
}

// A dCAPS site at base 301 of a 500-base target: 500 bases across 634 points.
MarkerDrawingInput dCAPSSite(bool forward) {
  // snpPlace 5 and mismatchPlaces {3} count letters from 1: the test below expects target letters
  // 4 and 2, counted from 0, in the SNP and mismatch colours. Upstream and downstream give
  // distances to the next sites, with NR on the side the primer covers.
  MarkerDrawingInput input;
  input.enzymeName = "EcoRI";
  input.analysisType = "dCAPS";
  input.enzymeSite = "GAATTC";
  input.targetSite = "GATTtC";
  input.snpPlace = 5;
  input.mismatchPlaces = {3};
  input.wildType = false;
  input.forwardStrand = forward;
  input.primer = std::string(35, 'A');
  input.position = 301;
  input.upstream = forward ? "NR" : "40";
  input.downstream = forward ? "120" : "NR";
  input.targetLength = 500;
  return input;
}

TEST(MarkerDrawing, ThePrimerLineEndsAtTheSiteForwardAndStartsThereReverse) {
  // 634 / 500 = 1.268 points per base, so the site sits at 301 × 1.268 = 381.668.
  const double scale = kWidth / 500;
  const double siteX = 301 * scale;
  const double primerLength = 35 * scale;
  const FixedPitchTextMeasurer measurer;
  for (const bool forward : {true, false}) {
    const auto lines =
        linesIn(markerDrawing(dCAPSSite(forward), kWidth, kHeight, measurer), kMarkerPrimerColor);
    ASSERT_EQ(lines.size(), 2U) << forward;
    // Forward: the line runs left and ends at the site. Reverse: it starts at the site and runs
    // right.
    const double direction = forward ? -1 : 1;
    EXPECT_DOUBLE_EQ(lines[0].x, siteX);
    EXPECT_DOUBLE_EQ(lines[0].x2, siteX + direction * primerLength) << forward;
    EXPECT_DOUBLE_EQ(lines[0].y, 91);
    EXPECT_DOUBLE_EQ(lines[0].y2, 91);
    // The barb rises from the site back along the line.
    EXPECT_DOUBLE_EQ(lines[1].x, siteX);
    // The barb goes 4 points along the line and 4 up, from y 91 to 87.
    EXPECT_DOUBLE_EQ(lines[1].x2, siteX + direction * 4) << forward;
    EXPECT_DOUBLE_EQ(lines[1].y2, 87);
  }
}

TEST(MarkerDrawing, TheNextSiteIsTickedOnTheSideThePrimerDoesNotCover) {
  const double scale = kWidth / 500;
  const FixedPitchTextMeasurer measurer;
  struct Case {
    bool forward;
    double neighbourX;
  } cases[] = {{true, (301 + 120) * scale}, {false, (301 - 40) * scale}};
  // The forward neighbour lies 120 bases downstream, at 421 × 1.268; the reverse neighbour lies 40
  // upstream, at 261 × 1.268.
  for (const Case& c : cases) {
    const auto picture = markerDrawing(dCAPSSite(c.forward), kWidth, kHeight, measurer);
    const auto site = linesIn(picture, kMarkerEnzymeColor);
    ASSERT_EQ(site.size(), 1U);
    EXPECT_DOUBLE_EQ(site[0].x, 301 * scale);
    EXPECT_DOUBLE_EQ(site[0].y, 96);
    EXPECT_DOUBLE_EQ(site[0].y2, 100);
    // Black: the target line, one neighbour's tick, the scale bar.
    const auto black = linesIn(picture, kBlack);
    ASSERT_EQ(black.size(), 3U) << c.forward;
    EXPECT_DOUBLE_EQ(black[1].x, c.neighbourX) << c.forward;
    EXPECT_DOUBLE_EQ(black[1].y, 96);
  }
}

TEST(MarkerDrawing, ACAPSRowHasNoPrimerLineAndItsOwnColour) {
  MarkerDrawingInput input = dCAPSSite(true);
  input.analysisType = "CAPS";
  input.primer.clear();
  input.mismatchPlaces.clear();
  input.upstream = "None";
  input.downstream = "None";
  const FixedPitchTextMeasurer measurer;
  const auto picture = markerDrawing(input, kWidth, kHeight, measurer);
  EXPECT_TRUE(linesIn(picture, kMarkerPrimerColor).empty());
  const auto texts = textsIn(picture);
  const StringShape* type = findText(texts, "CAPS");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->fillColor, kMarkerCAPSColor);
  EXPECT_TRUE(type->bold);
  EXPECT_EQ(findText(texts, "Suggested dCAPS primer: "), nullptr);
  // "None" and "NR" draw no neighbour: the target line and the scale bar only.
  EXPECT_EQ(linesIn(picture, kBlack).size(), 2U);
}

TEST(MarkerDrawing, TheTextLinesMarkTheSnpAndTheMismatchesAndLineUpTheSequences) {
  const FixedPitchTextMeasurer measurer;
  const auto texts = textsIn(markerDrawing(dCAPSSite(false), kWidth, kHeight, measurer));
  const StringShape* name = findText(texts, "EcoRI");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->fillColor, kMarkerEnzymeColor);
  // The enzyme name sits at x 5, and the type follows 15 points after the name's measured width.
  EXPECT_DOUBLE_EQ(name->x, 5);
  const StringShape* type = findText(texts, "dCAPS");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->fillColor, kMarkerdCAPSColor);
  EXPECT_DOUBLE_EQ(type->x, measurer.measure(*name).width + 15);
  ASSERT_NE(findText(texts, "MUT version rev(-) strand"), nullptr);

  // The letters of the two sequences, by line: colour and x.
  std::vector<StringShape> site, target;
  for (const StringShape& text : texts) {
    // Only single Courier letters count; those at y 42 form the site line and the rest the target
    // line.
    if (text.textFont != "Courier" || text.text.size() != 1) continue;
    (text.y == 42 ? site : target).push_back(text);
  }
  ASSERT_EQ(site.size(), 6U);
  ASSERT_EQ(target.size(), 6U);
  const RgbColor targetColours[] = {kBlack, kBlack,          kMarkerMismatchColor,
                                    kBlack, kMarkerSnpColor, kBlack};
  for (std::size_t i = 0; i < 6; ++i) {
    // The site line colours only the SNP letter, while the target line also colours the mismatch.
    EXPECT_EQ(site[i].fillColor, i == 4 ? kMarkerSnpColor : kBlack) << i;
    EXPECT_EQ(target[i].fillColor, targetColours[i]) << i;
    // Equal x: each site letter stands over its target letter.
    EXPECT_DOUBLE_EQ(site[i].x, target[i].x) << i;
  }
}

TEST(MarkerDrawing, ASiteBeyondTheFirstThousandBasesStaysOnThePicture) {
  struct Case {
    std::int64_t position, length, offset;
  } cases[] = {{301, 500, 0},      {900, 3000, 0},     {960, 3000, 460},
               {2500, 3000, 2000}, {2990, 3000, 2000}, {1080, 1100, 100}};
  const FixedPitchTextMeasurer measurer;
  for (const Case& c : cases) {
    // From the cases: sites in the first 1,000 bases of a long target keep offset 0, and offsets
    // of 460, 2000 and 100 move later sites into view. The site tick must then lie between 0 and
    // the picture width.
    EXPECT_EQ(markerMapOffset(c.position, c.length), c.offset) << c.position;
    MarkerDrawingInput input = dCAPSSite(true);
    input.position = c.position;
    input.targetLength = c.length;
    const auto site = linesIn(markerDrawing(input, kWidth, kHeight, measurer), kMarkerEnzymeColor);
    ASSERT_EQ(site.size(), 1U);
    EXPECT_GE(site[0].x, 0) << c.position;
    EXPECT_LE(site[0].x, kWidth) << c.position;
  }
}

}  // namespace
}  // namespace quillon
