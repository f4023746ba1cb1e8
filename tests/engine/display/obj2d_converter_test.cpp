/*
 * Checks the shape group and the values it holds. It covers members kept in the order appended,
 * with a nested group held as a single member, and reinit clearing both members and position. It
 * also covers the font-number lookup, polygon outlines built from flat coordinate lists, and the
 * clamping of opacity and colour values.
 */
#include "engine/display/obj2d_converter.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon {
namespace {

TEST(Obj2DConverter, KeepsMembersInTheOrderAppended) {
  Obj2DConverter group;
  group.append(RectShape{});
  group.append(CurveShape{});
  Obj2DConverter nested;
  nested.append(StringShape{});
  group.append(nested);
  // Appending the nested group adds it as one member rather than its contents, so the outer group
  // has three members and the held group still has its own single one.
  ASSERT_EQ(group.members().size(), 3u);
  EXPECT_TRUE(std::holds_alternative<RectShape>(group.members()[0].kind()));
  EXPECT_TRUE(std::holds_alternative<CurveShape>(group.members()[1].kind()));
  const auto& held = std::get<Obj2DConverter>(group.members()[2].kind());
  EXPECT_EQ(held.members().size(), 1u);
}

TEST(Obj2DConverter, ReinitEmptiesTheGroupAndPutsItBackAtTheOrigin) {
  Obj2DConverter group;
  group.x = 12;
  group.y = 53;
  group.append(RectShape{});
  group.reinit();
  EXPECT_TRUE(group.empty());
  EXPECT_EQ(group.x, 0);
  EXPECT_EQ(group.y, 0);
}

TEST(Obj2DConverter, FontNumbersOfKnownNamesAndZeroForOthers) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"Lucida Grande", 0}, {"Geneva", 1}, {"New York", 2},   {"Monaco", 4},
      {"Palatino", 16},     {"Times", 20}, {"Helvetica", 21}, {"Courier", 22},
      {"courier", 0},       {"", 0},       {"Arial", 0},
  };
  // The lookup matches case exactly: "courier" gets 0, the same number an unknown or empty name
  // gets, and "Lucida Grande" also maps to 0.
  for (const auto& [name, number] : cases) EXPECT_EQ(getFontID(name), number) << name;
}

struct PolygonCase {
  std::vector<int> coordinates;
  std::vector<FigureSegment> expected;
};

// Coordinates are read as x, y pairs; each point is joined to the next and the last back to the
// first, so two points give a segment there and one back.
TEST(InsertPolygon, JoinsThePointsInOrderAndClosesTheOutline) {
  const std::vector<PolygonCase> cases = {
      {{0, 0, 10, 0, 5, 8}, {{0, 0, 10, 0}, {10, 0, 5, 8}, {5, 8, 0, 0}}},
      // A trailing coordinate without its partner names no point.
      {{0, 0, 10, 0, 5, 8, 99}, {{0, 0, 10, 0}, {10, 0, 5, 8}, {5, 8, 0, 0}}},
      {{1, 2, 3, 4}, {{1, 2, 3, 4}, {3, 4, 1, 2}}},
      // One point has no outline.
      {{1, 2}, {}},
      {{}, {}},
  };
  for (const PolygonCase& c : cases) {
    FigureShape figure;
    insertPolygon(figure, c.coordinates);
    ASSERT_EQ(figure.segments.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(figure.segments[i].x, c.expected[i].x);
      EXPECT_EQ(figure.segments[i].y, c.expected[i].y);
      EXPECT_EQ(figure.segments[i].x2, c.expected[i].x2);
      EXPECT_EQ(figure.segments[i].y2, c.expected[i].y2);
    }
  }
}

TEST(ShapeValues, OpacityIsKeptWithinZeroToHundredPercent) {
  // Values below 0 rise to 0 and values above 100 drop to 100, while values in range are kept as
  // given.
  EXPECT_EQ(Opacity(-5).percent(), 0);
  EXPECT_EQ(Opacity(40).percent(), 40);
  EXPECT_EQ(Opacity(250).percent(), 100);
  EXPECT_EQ(RgbColor::fromHex(0x12AB34), (RgbColor{0x12, 0xAB, 0x34}));
  // Only the low 24 bits count: the top byte 0xFF is dropped and what remains is black.
  EXPECT_EQ(RgbColor::fromHex(0xFF000000), kBlack);
}

}  // namespace
}  // namespace quillon
