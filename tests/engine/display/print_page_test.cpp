#include "engine/display/print_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/display/drawn_extent.h"
#include "engine/display/pict_writer.h"
#include "engine/display/svg_writer.h"
#include "tests/engine/display/big_endian_words.h"

namespace quillon {
namespace {

// With the fixed-pitch estimate a text of size 10 is 6 pixels a character wide, 8 above its
// baseline and 2 below; at size 12 a character is 7.2 pixels wide.
const FixedPitchTextMeasurer kMeasurer;

constexpr RgbColor kRed{255, 0, 0};

// A map strip holding one line across its width, a match on each strand and one amplicon.
PrintPageInputs smallRun() {
  PrintPageInputs inputs;
  inputs.mapStrip.append(CurveShape{.x = 0, .y = 5, .x2 = 100, .y2 = 5});
  inputs.areaLeft = 20;
  inputs.mapWidth = 100;
  inputs.targetName = "T&<";
  inputs.drawingScale = 1;
  inputs.strongCutOff = 50;
  inputs.matches.push_back(PrintedMatch{
      .origin = 50, .forward = true, .primerId = "P1", .score = 90, .familyColor = kRed});
  inputs.amplicons.push_back(PrintedAmplicon{.left = 50, .width = 40, .score = 85, .size = 120});
  return inputs;
}

TEST(ScaleBar, StandsForARoundNumberOfBasesTenToAHundredPixelsLong) {
  struct Case {
    double scale;
    std::int64_t bases;
    int pixels;
  };
  for (const Case& c : {Case{1, 100, 100}, Case{0.5, 10, 20}, Case{3, 100, 33}, Case{10, 1000, 100},
                        Case{0.1, 10, 100}, Case{12345, 1000000, 81},
                        // Zoomed in past a base a pixel, the bar stays one base long.
                        Case{0.005, 1, 200},
                        // A scale the map never has draws no bar rather than a wild one.
                        Case{0, 0, 0}, Case{-2, 0, 0}}) {
    const ScaleBar bar = scaleBarFor(c.scale);
    EXPECT_EQ(bar.bases, c.bases) << "scale " << c.scale;
    EXPECT_EQ(bar.pixels, c.pixels) << "scale " << c.scale;
  }
}

// The whole document of a small page: the map 53 pixels down and moved to the area's left,
// the symbols and bars 20 pixels below their own coordinates, the title and the scale bar at
// theirs.
TEST(PrintPage, WritesTheComposedPageAsSvg) {
  const PrintPage page = composePrintPage(smallRun(), kMeasurer);
  const std::string expected =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<svg\n"
      "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "width=\"166\" height=\"122\" viewBox=\"0 0 166 122\">\n"
      "<g><g>\n"
      // the map strip
      "<g><g><line x1=\"20\" y1=\"58\" x2=\"120\" y2=\"58\"\n"
      "stroke=\"rgb(0,0,0)\" stroke-width=\"1\" stroke-opacity=\"1.0\" />\n"
      "</g></g>"
      // the title, centred on the page
      "<text x=\"72\" y=\"10\" font-family=\"Geneva\" font-size=\"12\" fill-opacity=\"1.0\" "
      "stroke-opacity=\"1.0\"\n"
      "font-weight=\"bold\"\n"
      " fill=\"rgb(0,0,0)\">\n"
      "T&amp;&lt;\n"
      "</text>\n"
      // the forward match: its triangle and its label
      "<g><g><polygon fill=\"rgb(255,0,0)\" stroke=\"rgb(13,60,254)\" stroke-width=\"2\"\n"
      "fill-opacity=\"1.0\" stroke-opacity=\"1.0\"\n"
      "points=\"52,53 52,43 52,43 60,48 60,48 52,53 \"/>\n"
      "<g><g><rect x=\"42\" y=\"24\" width=\"16\" height=\"12\" fill=\"rgb(254,255,109)\" "
      "stroke=\"rgb(254,255,109)\" stroke-width=\"0\"\n"
      " fill-opacity=\"1.0\" stroke-opacity=\".0\"\n"
      "/>\n"
      "<text x=\"44\" y=\"33.5\" font-family=\"Geneva\" font-size=\"10\" fill-opacity=\"1.0\" "
      "stroke-opacity=\"1.0\"\n"
      " fill=\"rgb(0,0,0)\">\n"
      "P1\n"
      "</text>\n"
      "</g></g></g></g>"
      // the amplicon: a thick line and its size
      "<g><g><line x1=\"50\" y1=\"95\" x2=\"90\" y2=\"95\"\n"
      "stroke=\"rgb(13,60,254)\" stroke-width=\"5\" stroke-opacity=\"1.0\" />\n"
      "<g><g><rect x=\"53\" y=\"89\" width=\"34\" height=\"12\" fill=\"rgb(254,255,109)\" "
      "stroke=\"rgb(254,255,109)\" stroke-width=\"0\"\n"
      " fill-opacity=\"1.0\" stroke-opacity=\".0\"\n"
      "/>\n"
      "<text x=\"55\" y=\"98.5\" font-family=\"Geneva\" font-size=\"10\" fill-opacity=\"1.0\" "
      "stroke-opacity=\"1.0\"\n"
      " fill=\"rgb(0,0,0)\">\n"
      "120bp\n"
      "</text>\n"
      "</g></g></g></g>"
      // the scale bar at H + 10 and its caption
      "<line x1=\"20\" y1=\"115\" x2=\"120\" y2=\"115\"\n"
      "stroke=\"rgb(0,0,0)\" stroke-width=\"1\" stroke-opacity=\"1.0\" />\n"
      "<text x=\"130\" y=\"120\" font-family=\"Geneva\" font-size=\"10\" fill-opacity=\"1.0\" "
      "stroke-opacity=\"1.0\"\n"
      " fill=\"rgb(0,0,0)\">\n"
      "100 bp\n"
      "</text>\n"
      "</g></g></svg>";
  EXPECT_EQ(export2svg(page.shapes, kMeasurer), expected);
  EXPECT_EQ(page.height, 105);
  EXPECT_EQ(page.width, 166);
}

// The opcodes of a black Geneva text of `size` at (left, baseline).
std::string genevaText(int size, int left, int baseline, const std::string& text) {
  return words({0x001A, 0, 0, 0, 0x000D, static_cast<std::uint16_t>(size), 0x002C, 9, 1}) +
         std::string("\x06Geneva\0", 8) + words({0x0003, 1, 0x002E, 4, 0, 0, 0x0028}) +
         words({static_cast<std::uint16_t>(baseline), static_cast<std::uint16_t>(left)}) +
         static_cast<char>(text.size()) + text + std::string(text.size() % 2 == 1 ? 2 : 1, '\0');
}

// A page of a run without matches or amplicons (a target with no name): the empty map, the
// title, two empty groups and the scale bar, framed W x (90 + 20).
TEST(PrintPage, WritesAnEmptyPageAsPict) {
  PrintPageInputs inputs;
  inputs.areaLeft = 20;
  inputs.mapWidth = 100;
  inputs.drawingScale = 0.5;
  const PrintPage page = composePrintPage(inputs, kMeasurer);
  ASSERT_EQ(page.height, 90);
  ASSERT_EQ(page.width, 120);
  EXPECT_EQ(page.shapes.imageWidth, 120);
  EXPECT_EQ(page.shapes.imageHeight, 110);

  const std::string file = export2pict(page.shapes, kMeasurer);
  ASSERT_GE(file.size(), 566u);
  EXPECT_EQ(file.substr(514, 8), words({0, 0, 110, 120}));
  EXPECT_EQ(file.substr(540, 8), words({0, 0, 110, 120}));
  const std::string expected = genevaText(12, 60, 10, "") +
                               // the scale bar: 10 bases over 20 pixels at half a base a pixel
                               words({0x001A, 0, 0, 0, 0x0007, 1, 1, 0x0020, 100, 20, 100, 40}) +
                               genevaText(10, 50, 105, "10 bp") + words({0x00FF});
  EXPECT_EQ(file.substr(566), expected);
}

// The map is drawn from the area's left: a page as wide as the map alone cut off its right
// end, where the matches near the end of the target stand.
TEST(PrintPage, IsWideEnoughForTheMapAndTheLabelsAtItsRightEnd) {
  PrintPageInputs inputs = smallRun();
  inputs.drawingScale = 10;  // a short scale bar that does not reach the map's end
  inputs.mapStrip.reinit();
  inputs.mapStrip.append(CurveShape{.x = 0, .y = 5, .x2 = 400, .y2 = 5});
  inputs.mapWidth = 400;
  inputs.amplicons.clear();
  EXPECT_EQ(composePrintPage(inputs, kMeasurer).width, 421);  // the line's half stroke

  // A reverse match at the map's right end: its label is centred on its origin.
  inputs.matches.push_back(PrintedMatch{.origin = 415, .forward = false, .primerId = "LONGID"});
  const PrintPage page = composePrintPage(inputs, kMeasurer);
  const DrawnExtent drawn = drawnExtent(page.shapes, kMeasurer);
  EXPECT_GE(page.width, drawn.right);
  EXPECT_EQ(page.width, 415 + 18 + 2);  // "LONGID" on a label 2 pixels wider each side
  EXPECT_EQ(page.shapes.imageWidth, page.width);
}

const Obj2DConverter& groupAt(const Obj2DConverter& group, std::size_t index) {
  return std::get<Obj2DConverter>(group.members().at(index).kind());
}

// A match near the map's left end has its label standing out on the left: the whole page
// moves right so that nothing is cut, the title staying centred.
TEST(PrintPage, MovesRightWhenALabelStandsOutOnTheLeft) {
  PrintPageInputs inputs = smallRun();
  inputs.matches.front().origin = 5;
  inputs.matches.front().primerId = "LONGID";  // a label 40 pixels wide centred on x 5
  const PrintPage page = composePrintPage(inputs, kMeasurer);
  const PrintPage unmoved = composePrintPage(smallRun(), kMeasurer);

  EXPECT_EQ(drawnExtent(page.shapes, kMeasurer).left, 0);
  EXPECT_EQ(groupAt(page.shapes, 0).x, 20 + 15);
  EXPECT_EQ(groupAt(page.shapes, 2).x, 15);
  EXPECT_EQ(groupAt(page.shapes, 3).x, 15);
  EXPECT_EQ(std::get<CurveShape>(page.shapes.members().at(4).kind()).x, 20 + 15);
  EXPECT_EQ(page.width, unmoved.width + 15);
  EXPECT_EQ(std::get<StringShape>(page.shapes.members().at(1).kind()).x, page.width / 2.0);
}

TEST(PrintPage, PrintsMatchesInTheirColoursAndEmptiesOnlyThoseBelowTheCutOff) {
  constexpr RgbColor kWhite{255, 255, 255}, kBlue{13, 60, 254};
  constexpr RgbColor kYellow{255, 255, 144}, kViolet{217, 75, 255};
  struct Case {
    const char* name;
    int score;
    bool hovered;
    bool selected;
    RgbColor fill;
    RgbColor border;
  };
  for (const Case& c : {Case{"strong", 90, false, false, kRed, kBlue},
                        // Faint on screen, but a printout shows it filled.
                        Case{"at the cut-off", 50, false, false, kRed, kBlue},
                        Case{"weak", 49, false, false, kWhite, kBlue},
                        Case{"hovered", 90, true, false, kRed, kYellow},
                        Case{"selected", 49, false, true, kWhite, kViolet},
                        Case{"selected under the mouse", 90, true, true, kRed, kViolet}}) {
    PrintPageInputs inputs = smallRun();
    PrintedMatch& match = inputs.matches.front();
    match.score = c.score;
    match.hovered = c.hovered;
    match.selected = c.selected;
    const PrintPage page = composePrintPage(inputs, kMeasurer);
    const auto& triangle = std::get<FigureShape>(groupAt(page.shapes, 2).members().at(0).kind());
    EXPECT_EQ(triangle.fillColor, c.fill) << c.name;
    EXPECT_EQ(triangle.borderColor, c.border) << c.name;
    EXPECT_EQ(triangle.borderWidth, 2) << c.name;
  }
}

TEST(PrintPage, PrintsReverseMatchesBelowTheLineAndBarsRowByRow) {
  PrintPageInputs inputs = smallRun();
  inputs.matches = {PrintedMatch{.origin = 100, .forward = false, .primerId = "R"}};
  inputs.amplicons.push_back(PrintedAmplicon{.left = 10, .width = 20, .score = 80, .size = 7});
  const PrintPage page = composePrintPage(inputs, kMeasurer);
  EXPECT_EQ(page.height, 2 * 15 + 90);

  const Obj2DConverter& matches = groupAt(page.shapes, 2);
  EXPECT_EQ(matches.y, 20);
  const auto& triangle = std::get<FigureShape>(matches.members().at(0).kind());
  ASSERT_EQ(triangle.segments.size(), 3u);
  EXPECT_EQ(triangle.segments[0].x, 110);
  EXPECT_EQ(triangle.segments[0].y, 45);
  EXPECT_EQ(triangle.segments[2].x, 102);
  EXPECT_EQ(triangle.segments[2].y, 40);
  const auto& label = std::get<RectShape>(groupAt(matches, 1).members().at(0).kind());
  EXPECT_EQ(label.y, 55);

  const Obj2DConverter& bars = groupAt(page.shapes, 3);
  EXPECT_EQ(bars.y, 20);
  ASSERT_EQ(bars.members().size(), 4u);
  const auto& second = std::get<CurveShape>(bars.members().at(2).kind());
  EXPECT_EQ(second.y, 2 * 15 + 60);
  EXPECT_EQ(second.borderWidth, 2);  // a score under 81 draws a thin line
  const auto& caption = std::get<StringShape>(groupAt(bars, 3).members().at(1).kind());
  EXPECT_EQ(caption.text, "7bp");
}

}  // namespace
}  // namespace quillon
