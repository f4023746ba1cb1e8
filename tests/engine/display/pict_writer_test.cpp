/*
 * Checks the PICT bytes export2pict writes for a shape group, with text measured by the
 * fixed-pitch estimate. Every file is a 566-byte header followed by the members and a closing
 * two-byte word. opcodesOf cuts off the header and the closing word, so each case compares only
 * the bytes its one shape produced. Expected bytes are built from big-endian words joined with raw
 * string pieces, and hex turns both sides into spaced pairs so a failure points at the first
 * differing byte.
 */
#include "engine/display/pict_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/engine/display/big_endian_words.h"

namespace quillon {
namespace {

// With the fixed-pitch estimate a text of size 10 is 6 pixels a character wide, with an
// ascent of 8 and a descent of 2.
const FixedPitchTextMeasurer kMeasurer;
// The empty group's file is 512 zero bytes and then 28 words, 568 bytes in all, of which the last
// word closes the picture.
constexpr std::size_t kHeaderBytes = 566;

// Bytes as spaced hexadecimal pairs, so a failing comparison shows where they differ.
std::string hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (!text.empty()) text += ' ';
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

// The opcodes of the members: what lies between the picture header and its end.
std::string opcodesOf(const Shape& shape) {
  Obj2DConverter group;
  group.append(shape);
  const std::string file = export2pict(group, kMeasurer);
  // A file without room for the header and the closing word has no member bytes, and the marker
  // text makes the comparison fail where it can be seen.
  if (file.size() < kHeaderBytes + 2) return "<too short>";
  return file.substr(kHeaderBytes, file.size() - kHeaderBytes - 2);
}

// Most shapes start with these words ahead of their own opcodes; a shape with a colour of its own,
// such as the red rectangle or the blue line, starts with a different group instead.
const std::string kBlackPen = words({0x001A, 0, 0, 0});

StringShape text(std::string content, double x, double y, std::string font = "Geneva") {
  StringShape shape;
  shape.text = std::move(content);
  shape.textFont = std::move(font);
  shape.x = x;
  shape.y = y;
  shape.textSize = 10;
  return shape;
}

TEST(PictWriter, EmptyGroupIsTheHeaderAndTheEndOfPicture) {
  Obj2DConverter group;
  group.imageWidth = 300;
  group.imageHeight = 110;
  const std::string expected =
      std::string(512, '\0') +
      words({0,      0,      0,      110,    300,    0x0011, 0x02FF, 0x0C00, 0xFFFE, 0,
             0x0048, 0,      0x0048, 0,      0,      0,      110,    300,    0,      0,
             0x001E, 0x0001, 0x000A, 0x8001, 0x8001, 0x7FFF, 0x7FFF, 0x00FF});
  const std::string file = export2pict(group, kMeasurer);
  EXPECT_EQ(file.size(), kHeaderBytes + 2);
  EXPECT_EQ(hex(file), hex(expected));
}

TEST(PictWriter, WritesEachKindOfShape) {
  // The rectangle is placed by its centre: top 20 - 2 = 18, left 10 - 2.5 = 7.5 written as 7,
  // bottom 22, right 12.5 written as 12.
  RectShape rect{.x = 10, .y = 20, .width = 5, .height = 4};
  rect.fillColor = RgbColor::fromHex(0xFF0000);
  CurveShape line{.x = 1, .y = 2, .x2 = 30, .y2 = 2};
  line.borderColor = RgbColor::fromHex(0x0000FF);
  line.borderWidth = 2;
  FigureShape triangle;
  insertPolygon(triangle, std::vector<int>{0, 0, 10, 0, 5, 8});
  StringShape topLeft = text("AB", 5, 5);
  topLeft.horizontalAlignment = HorizontalAlignment::Left;
  topLeft.verticalAlignment = VerticalAlignment::Top;

  const std::string glyphs = words({0x002E, 4, 0, 0});
  // The font name is a counted string followed by zero bytes: odd-length names and texts get two,
  // even-length ones one, so "Geneva" takes one and "Courier" two, and the same holds for "AB" and
  // "ABC".
  const std::string geneva = words({0x000D, 10, 0x002C, 9, 1}) + "\x06" + "Geneva" +
                             std::string(1, '\0') + words({0x0003, 1}) + glyphs;
  const std::string courier = words({0x000D, 10, 0x002C, 10, 22}) + "\x07" + "Courier" +
                              std::string(2, '\0') + words({0x0003, 22}) + glyphs;
  // The first word, 26, is the byte count: the count word itself, a bounding box of 0, 0, 8, 10,
  // and the four points written y before x, with the first point repeated to close the outline.
  const std::string polygon = words({26, 0, 0, 8, 10, 0, 0, 0, 10, 8, 5, 0, 0});

  struct Case {
    const char* name;
    Shape shape;
    std::string expected;
  };
  // "AB" is 12 pixels wide, so centred on x 50 it starts at 44 on baseline 30, and "ABC" at 18
  // wide starts at 41. Placed by its top-left at y 5, the baseline moves down by the ascent to 13.
  // In the pinned line, -40000 becomes 0x8000 while 40000 and 70000 become 0x7FFF.
  const std::vector<Case> cases = {
      {"rectangle by its centre", rect,
       words({0x001A, 0xFFFF, 0, 0, 0x0031, 18, 7, 22, 12, 0x0007, 1, 1}) + kBlackPen +
           words({0x0038})},
      {"line", line, words({0x001A, 0, 0, 0xFFFF, 0x0007, 2, 2, 0x0020, 2, 1, 2, 30})},
      {"polygon: its starts and the first start again", triangle,
       kBlackPen + words({0x0074}) + polygon + kBlackPen + words({0x0007, 1, 1, 0x0070}) + polygon},
      {"text centred on its baseline, even font name and text", text("AB", 50, 30),
       kBlackPen + geneva + words({0x0028, 30, 44}) + "\x02" + "AB" + std::string(1, '\0')},
      {"odd font name and text", text("ABC", 50, 30, "Courier"),
       kBlackPen + courier + words({0x0028, 30, 41}) + "\x03" + "ABC" + std::string(2, '\0')},
      {"text placed by its top-left", topLeft,
       kBlackPen + geneva + words({0x0028, 13, 5}) + "\x02" + "AB" + std::string(1, '\0')},
      {"coordinates beyond a word are pinned to its ends",
       CurveShape{.x = -40000, .y = 0, .x2 = 40000, .y2 = 70000},
       kBlackPen + words({0x0007, 1, 1, 0x0020, 0, 0x8000, 0x7FFF, 0x7FFF})},
      {"an outline without segments draws nothing", FigureShape{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(hex(opcodesOf(c.shape)), hex(c.expected)) << c.name;
}

TEST(PictWriter, LongTextIsWrittenAsRunsOfAtMost255Bytes) {
  StringShape label = text(std::string(300, 'A'), 0, 20);
  label.horizontalAlignment = HorizontalAlignment::Left;
  // Left alignment keeps the first run at x 0, so the second run's x is just the width of the
  // first.
  const std::string opcodes = opcodesOf(label);
  // The second run starts where 255 characters of 6 pixels end.
  const std::string firstRun =
      words({0x0028, 20, 0}) + "\xFF" + std::string(255, 'A') + std::string(2, '\0');
  const std::string secondRun =
      words({0x0028, 20, 1530}) + "\x2D" + std::string(45, 'A') + std::string(2, '\0');
  EXPECT_TRUE(opcodes.ends_with(firstRun + secondRun)) << hex(opcodes.substr(0, 60));
}

TEST(PictWriter, RunsNeverSplitACharacter) {
  // 254 single bytes then a two-byte character: the first run stops before it.
  StringShape label = text(std::string(254, 'A') + "\xC3\xA9" + "B", 0, 20);
  label.horizontalAlignment = HorizontalAlignment::Left;
  const std::string opcodes = opcodesOf(label);
  // The two-byte character is measured as one 6-pixel character, so the second run starts at 254 ×
  // 6 and holds its three bytes as one count.
  const std::string secondRun =
      words({0x0028, 20, 254 * 6}) + "\x03" + "\xC3\xA9" + "B" + std::string(2, '\0');
  EXPECT_TRUE(opcodes.ends_with(secondRun));
  // The first run's count byte is 254, so it ends with the single-byte characters and never
  // reaches the two-byte one.
  EXPECT_NE(opcodes.find(std::string("\xFE") + std::string(254, 'A')), std::string::npos);
}

TEST(PictWriter, NestedGroupsAreWrittenInlineAtTheirOffset) {
  Obj2DConverter inner;
  inner.y = 20;
  inner.append(CurveShape{.x = 0, .y = 0, .x2 = 10, .y2 = 0});
  Obj2DConverter map;
  map.x = 10;
  map.y = 53;
  map.append(inner);
  Obj2DConverter page;
  page.append(map);

  const std::string file = export2pict(page, kMeasurer);
  // The line's y comes out as 0 + 20 + 53 = 73 and its x runs from 0 + 10 to 10 + 10, because each
  // group's offset is added on the way down; no group of its own appears in the bytes.
  EXPECT_EQ(hex(file.substr(kHeaderBytes)),
            hex(kBlackPen + words({0x0007, 1, 1, 0x0020, 73, 10, 73, 20, 0x00FF})));
}

}  // namespace
}  // namespace quillon
