/*
 * Tests export2svg, which writes a group of shapes as one SVG document. Every shape is placed by
 * the offsets of all its enclosing groups, and text is sized with FixedPitchTextMeasurer. The
 * header's width, height and viewBox bound the origin and everything drawn, including half of each
 * stroke. The cases also pin down how anchors, rounding, opacities, escaping and plain number text
 * are written; bodyOf strips the fixed header so each shape's own output can be compared.
 */
#include "engine/display/svg_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

// With the fixed-pitch estimate a text of size 10 is 6 pixels a character wide, with an
// ascent of 8 and a descent of 2.
const FixedPitchTextMeasurer kMeasurer;

// Each full document starts with this text; the size attributes and the closing ">" follow it.
const std::string kHeaderStart =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg\n"
    "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";

// The elements written between the opening groups and the end of the document.
std::string bodyOf(const std::string& document) {
  // The outermost group opens as two nested g elements followed by a newline, and the document
  // ends by closing both and the svg element.
  const std::string open = "<g><g>\n";
  const std::string close = "</g></g></svg>";
  const auto start = document.find(open);
  // A missing opening or a wrong ending gives a marker string that no expected body equals, so the
  // comparison fails visibly.
  if (start == std::string::npos || !document.ends_with(close)) return "<malformed>";
  const auto from = start + open.size();
  // Keeps only the text between the opening groups and the closing tags.
  return document.substr(from, document.size() - close.size() - from);
}

// Wraps one shape in a group at the origin, so its coordinates come out unshifted.
std::string svgOf(const Shape& shape) {
  Obj2DConverter group;
  group.append(shape);
  return export2svg(group, kMeasurer);
}

// Size 10 matches the measurer figures: 6 pixels per character, ascent 8 and descent 2.
StringShape text(std::string content, double x, double y) {
  StringShape shape;
  shape.text = std::move(content);
  shape.x = x;
  shape.y = y;
  shape.textSize = 10;
  return shape;
}

struct OneShapeCase {
  const char* name;
  Shape shape;
  std::string expected;
};

std::vector<OneShapeCase> oneShapeCases() {
  // A rectangle is placed by its centre. Its left edge is 10 - round(5 / 2) = 10 - 3 = 7, its top
  // is 20 - 2 = 18, and Opacity(50) becomes fill-opacity ".5".
  RectShape rect{.x = 10, .y = 20, .width = 5, .height = 4};
  rect.fillColor = RgbColor::fromHex(0xFF0000);
  rect.fill = Opacity(50);

  // "AB" is 12 pixels wide, so centring it on x = 50 puts its start at 44. The default vertical
  // anchor leaves y on the baseline at 30.
  StringShape centred = text("AB", 50, 30);
  // A border opacity of 0 is written as stroke-opacity ".0".
  centred.border = Opacity(0);
  StringShape styled = text("AB", 50, 30);
  styled.bold = true;
  styled.italic = true;
  styled.textFont = "Courier";
  // A top anchor moves the baseline down by the ascent: 5 + 8 = 13.
  StringShape topLeft = text("AB", 5, 5);
  topLeft.horizontalAlignment = HorizontalAlignment::Left;
  topLeft.verticalAlignment = VerticalAlignment::Top;
  // A right anchor gives x = 50 - 12 = 38, and a bottom anchor lifts the baseline by the descent:
  // 30 - 2 = 28.
  StringShape bottomRight = text("AB", 50, 30);
  bottomRight.horizontalAlignment = HorizontalAlignment::Right;
  bottomRight.verticalAlignment = VerticalAlignment::Bottom;
  // Centring vertically shifts the baseline by (ascent - descent) / 2 = 3, giving y = 33.
  StringShape middle = text("AB", 50, 30);
  middle.verticalAlignment = VerticalAlignment::Center;
  // The expected output escapes &, < and > in the text content.
  StringShape markup = text("R&D <1>", 100, 30);
  markup.horizontalAlignment = HorizontalAlignment::Left;
  // The string is split after "\x01" so that the hex escape does not swallow the "B". The expected
  // output drops the control character and writes the quotes in the font name as &quot;.
  StringShape control = text(
      "A\x01"
      "B",
      0, 30);
  control.horizontalAlignment = HorizontalAlignment::Left;
  control.textFont = "My \"odd\" font";

  FigureShape triangle;
  // Three points make three segments, and each segment writes both of its ends, so six points
  // appear and the outline closes back on 0,0.
  insertPolygon(triangle, std::vector<int>{0, 0, 10, 0, 5, 8});
  triangle.fillColor = RgbColor::fromHex(0x00FF00);
  FigureShape fractional;
  // Polygon points are truncated toward zero: 1.9 becomes 1, -2.7 becomes -2 and 3.99 becomes 3.
  fractional.addSegment(1.9, -2.7, 4.2, 3.99);

  // Line coordinates are written as they are, without the centring applied to rectangles.
  CurveShape line{.x = 1, .y = 2, .x2 = 30, .y2 = 2};
  line.borderColor = RgbColor::fromHex(0x0000FF);
  line.borderWidth = 2;
  // Line ends off whole pixels keep their fractions (1.5 and 4.25), and Opacity(25) is written as
  // ".3".
  CurveShape halfPixel{.x = 1.5, .y = 2, .x2 = 3, .y2 = 4.25};
  halfPixel.border = Opacity(25);

  return {
      {"rectangle by its centre, odd width rounds away from zero", rect,
       "<rect x=\"7\" y=\"18\" width=\"5\" height=\"4\" fill=\"rgb(255,0,0)\" "
       "stroke=\"rgb(0,0,0)\" stroke-width=\"1\"\n fill-opacity=\".5\" stroke-opacity=\"1.0\"\n"
       "/>\n"},
      {"text centred on its baseline", centred,
       "<text x=\"44\" y=\"30\" font-family=\"Geneva\" font-size=\"10\" fill-opacity=\"1.0\" "
       "stroke-opacity=\".0\"\n fill=\"rgb(0,0,0)\">\nAB\n</text>\n"},
      {"bold italic text", styled,
       "<text x=\"44\" y=\"30\" font-family=\"Courier\" font-size=\"10\" fill-opacity=\"1.0\" "
       "stroke-opacity=\"1.0\"\nfont-weight=\"bold\"\n font-style=\"italic\"\n"
       " fill=\"rgb(0,0,0)\">\nAB\n</text>\n"},
      {"text placed by its top-left", topLeft,
       "<text x=\"5\" y=\"13\" font-family=\"Geneva\" font-size=\"10\" fill-opacity=\"1.0\" "
       "stroke-opacity=\"1.0\"\n fill=\"rgb(0,0,0)\">\nAB\n</text>\n"},
      {"text placed by its bottom-right", bottomRight,
       "<text x=\"38\" y=\"28\" font-family=\"Geneva\" font-size=\"10\" fill-opacity=\"1.0\" "
       "stroke-opacity=\"1.0\"\n fill=\"rgb(0,0,0)\">\nAB\n</text>\n"},
      {"text centred both ways", middle,
       "<text x=\"44\" y=\"33\" font-family=\"Geneva\" font-size=\"10\" fill-opacity=\"1.0\" "
       "stroke-opacity=\"1.0\"\n fill=\"rgb(0,0,0)\">\nAB\n</text>\n"},
      {"markup characters in a name", markup,
       "<text x=\"100\" y=\"30\" font-family=\"Geneva\" font-size=\"10\" fill-opacity=\"1.0\" "
       "stroke-opacity=\"1.0\"\n fill=\"rgb(0,0,0)\">\nR&amp;D &lt;1&gt;\n</text>\n"},
      {"control characters and quotes", control,
       "<text x=\"0\" y=\"30\" font-family=\"My &quot;odd&quot; font\" font-size=\"10\" "
       "fill-opacity=\"1.0\" stroke-opacity=\"1.0\"\n fill=\"rgb(0,0,0)\">\nAB\n</text>\n"},
      {"polygon of three segments gives six points", triangle,
       "<polygon fill=\"rgb(0,255,0)\" stroke=\"rgb(0,0,0)\" stroke-width=\"1\"\n"
       "fill-opacity=\"1.0\" stroke-opacity=\"1.0\"\n"
       "points=\"0,0 10,0 10,0 5,8 5,8 0,0 \"/>\n"},
      {"polygon coordinates are truncated", fractional,
       "<polygon fill=\"rgb(0,0,0)\" stroke=\"rgb(0,0,0)\" stroke-width=\"1\"\n"
       "fill-opacity=\"1.0\" stroke-opacity=\"1.0\"\npoints=\"1,-2 4,3 \"/>\n"},
      {"line", line,
       "<line x1=\"1\" y1=\"2\" x2=\"30\" y2=\"2\"\n"
       "stroke=\"rgb(0,0,255)\" stroke-width=\"2\" stroke-opacity=\"1.0\" />\n"},
      {"line off whole pixels", halfPixel,
       "<line x1=\"1.5\" y1=\"2\" x2=\"3\" y2=\"4.25\"\n"
       "stroke=\"rgb(0,0,0)\" stroke-width=\"1\" stroke-opacity=\".3\" />\n"},
  };
}

// The case name is streamed into the failure message so a mismatch names its shape.
TEST(SvgWriter, WritesEachKindOfShape) {
  for (const OneShapeCase& c : oneShapeCases()) {
    EXPECT_EQ(bodyOf(svgOf(c.shape)), c.expected) << c.name;
  }
}

// With nothing drawn, the picture covers only the origin: zero size and a viewBox of 0 0 0 0.
TEST(SvgWriter, EmptyGroupIsTheHeaderAndTheClosingTags) {
  EXPECT_EQ(export2svg(Obj2DConverter{}, kMeasurer),
            kHeaderStart +
                " width=\"0\" height=\"0\" viewBox=\"0 0 0 0\">\n<g><g>\n"
                "</g></g></svg>");
}

// The line is offset by both groups: x by 10, and y by 53 + 20 = 73. The rectangle's centre at 5
// with width 10 puts its edge at 0, plus 10 gives 10. The centred "T" is 6 wide, so it starts at
// 50 - 3 = 47. The picture then reaches 47 + 6 = 53 across and 74 down, the line at 73 plus half
// its stroke, pushed out to a whole pixel. Each group adds its own pair of g elements around its
// members.
TEST(SvgWriter, NestedGroupsShiftTheirMembersByEveryEnclosingPosition) {
  Obj2DConverter symbols;
  symbols.y = 20;
  symbols.append(CurveShape{.x = 0, .y = 0, .x2 = 10, .y2 = 0});
  Obj2DConverter map;
  map.x = 10;
  map.y = 53;
  map.append(RectShape{.x = 5, .y = 5, .width = 10, .height = 10});
  map.append(symbols);

  Obj2DConverter page;
  StringShape title = text("T", 50, 10);
  page.append(map);
  page.append(title);

  EXPECT_EQ(export2svg(page, kMeasurer),
            kHeaderStart +
                " width=\"53\" height=\"74\" viewBox=\"0 0 53 74\">\n<g><g>\n"
                "<g><g>"
                "<rect x=\"10\" y=\"53\" width=\"10\" height=\"10\" fill=\"rgb(0,0,0)\" "
                "stroke=\"rgb(0,0,0)\" stroke-width=\"1\"\n"
                " fill-opacity=\"1.0\" stroke-opacity=\"1.0\"\n/>\n"
                "<g><g><line x1=\"10\" y1=\"73\" x2=\"20\" y2=\"73\"\n"
                "stroke=\"rgb(0,0,0)\" stroke-width=\"1\" stroke-opacity=\"1.0\" />\n"
                "</g></g>"
                "</g></g>"
                "<text x=\"47\" y=\"10\" font-family=\"Geneva\" font-size=\"10\" "
                "fill-opacity=\"1.0\" stroke-opacity=\"1.0\"\n fill=\"rgb(0,0,0)\">\n"
                "T\n</text>\n"
                "</g></g></svg>");
  // Writing leaves the groups where they were.
  EXPECT_EQ(map.x, 10);
  // Writing neither moves a group nor changes its member count.
  EXPECT_EQ(map.members().size(), 2u);
}

// The bounds are pushed outward to whole pixels. The rectangle ends at 110 + 1 = 111 across and 55
// + 1 = 56 down. The line reaches from -10.5 to 20.5, so its viewBox starts at -11 and spans 32
// across.
TEST(SvgWriter, PictureCoversTheOriginAndEverythingDrawn) {
  struct Case {
    const char* name;
    Shape shape;
    std::string size;
  };
  const std::vector<Case> cases = {
      // The stroke straddles the outline: half of it lies outside.
      {"rectangle", RectShape{.x = 100, .y = 50, .width = 20, .height = 10, .borderWidth = 2},
       " width=\"111\" height=\"56\" viewBox=\"0 0 111 56\""},
      {"line reaching left of and above the origin",
       CurveShape{.x = -10, .y = -5, .x2 = 20, .y2 = 5},
       " width=\"32\" height=\"12\" viewBox=\"-11 -6 32 12\""},
      // Text "AB" at size 10, centred on (50, 30): 44..56 across, 22..32 down.
      {"text", text("AB", 50, 30), " width=\"56\" height=\"32\" viewBox=\"0 0 56 32\""},
  };
  for (const Case& c : cases) {
    // Compares only the header up to and including the ">" after the size attributes.
    EXPECT_EQ(svgOf(c.shape).substr(0, kHeaderStart.size() + c.size.size() + 1),
              kHeaderStart + c.size + ">")
        << c.name;
  }
}

// The percent is divided by 100, rounded to one decimal and kept within 0 to 1. So 4 gives ".0", 5
// gives ".1", 95 gives "1.0" and both 180 and -20 are clamped. Values below 1 drop the leading
// zero.
TEST(SvgWriter, OpacitiesAreWrittenAsFractionsWithOneDecimal) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, ".0"},  {4, ".0"},   {5, ".1"},    {25, ".3"},   {50, ".5"},
      {94, ".9"}, {95, "1.0"}, {100, "1.0"}, {180, "1.0"}, {-20, ".0"},
  };
  for (const auto& [percent, text] : cases) {
    EXPECT_EQ(scaleOpacity(Opacity(percent)), text) << percent;
  }
}

TEST(SvgWriter, NumbersAndColoursArePlainDecimalText) {
  EXPECT_EQ(svgNumber(0), "0");
  EXPECT_EQ(svgNumber(-0.0), "0");
  EXPECT_EQ(svgNumber(-7), "-7");
  EXPECT_EQ(svgNumber(12.5), "12.5");
  // The product overflows to infinity, which is written as "0", just as -0.0 is.
  EXPECT_EQ(svgNumber(1e300 * 1e300), "0");
  EXPECT_EQ(rgb2String(kBlack), "rgb(0,0,0)");
  // Each colour channel is written in decimal: 0x0A is 10, 0x80 is 128 and 0xFF is 255.
  EXPECT_EQ(rgb2String(RgbColor::fromHex(0x0A80FF)), "rgb(10,128,255)");
}

}  // namespace
}  // namespace quillon
