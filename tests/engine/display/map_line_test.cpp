/*
 * Checks mapLineSegments, which reads a case-boundary string from FindUpperAndLowercasesBoundaries
 * together with a MapView. It returns one segment per upper- or lower-case stretch in view, with
 * its pixel span, first position, last position with a letter, and whether letters are shown.
 */
#include "engine/display/map_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

struct Expected {
  bool upperCase;
  std::int64_t x1, x2, firstPosition, lastLetterPosition;
};

void expectSegments(const std::vector<MapLineSegment>& segments,
                    const std::vector<Expected>& expected, bool letters, const char* name) {
  ASSERT_EQ(segments.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(segments[i].upperCase, expected[i].upperCase) << name << " " << i;
    EXPECT_EQ(segments[i].x1, expected[i].x1) << name << " " << i;
    EXPECT_EQ(segments[i].x2, expected[i].x2) << name << " " << i;
    EXPECT_EQ(segments[i].firstPosition, expected[i].firstPosition) << name << " " << i;
    EXPECT_EQ(segments[i].lastLetterPosition, expected[i].lastLetterPosition) << name << " " << i;
    EXPECT_EQ(segments[i].showsLetters, letters) << name << " " << i;
  }
}

TEST(MapLine, OneCaseDrawsOneLineAcrossTheWholeTarget) {
  const MapView view(813, 8130, 0.125F);  // 10 nucleotides per pixel
  const std::string upper(8130, 'A');
  const std::string lower(8130, 'c');
  expectSegments(mapLineSegments(FindUpperAndLowercasesBoundaries(upper), view),
                 {{true, 0, 813, 1, 8130}}, false, "upper");
  expectSegments(mapLineSegments(FindUpperAndLowercasesBoundaries(lower), view),
                 {{false, 0, 813, 1, 8130}}, false, "lower");
}

TEST(MapLine, CaseStretchesAndScrolling) {
  // 1,000 letters, positions 120 to 299 in lower case.
  const std::string boundaries = "U,120,300,1001";
  // The string starts with the first stretch's case, then gives the first position of each later
  // stretch and, last, one past the target's end; the cases alternate.
  MapView whole(1000, 1000, 0.125F);  // one nucleotide per pixel
  // At one pixel per base, each stretch ends at the x where the next starts: 119 and 299.
  expectSegments(
      mapLineSegments(boundaries, whole),
      {{true, 0, 119, 1, 119}, {false, 119, 299, 120, 299}, {true, 299, 1000, 300, 1000}}, false,
      "whole target");

  // Scrolled past the first stretch: it is skipped, and drawing goes on to the view's end.
  MapView scrolled(125, 1000, 0.125F);
  for (int i = 0; i < 3; ++i) scrolled.zoom(ZoomMode::In);
  ASSERT_FLOAT_EQ(scrolled.DrawingScale(), 1.0F);
  scrolled.scrollTo(200);
  // The last segment keeps x2 801, past the 125-pixel width: these segments are not cut at the
  // view's edge.
  expectSegments(mapLineSegments(boundaries, scrolled),
                 {{false, 0, 100, 200, 299}, {true, 100, 801, 300, 326}}, false, "scrolled");

  // Full zoom shows the letters of the visible part of each stretch.
  MapView full(100, 1000, 0.125F);
  full.zoom(ZoomMode::Full);
  full.scrollTo(115);
  ASSERT_EQ(full.visibleEnd(), 128);
  // Five upper-case bases (115 to 119) at 8 pixels each end at x 40. The lower-case stretch's 180
  // bases (120 to 299) run on to 40 + 180 × 8 = 1480, while its letters stop at 128, the view's
  // end.
  expectSegments(mapLineSegments(boundaries, full),
                 {{true, 0, 40, 115, 119}, {false, 40, 1480, 120, 128}}, true, "full zoom");
}

TEST(MapLine, NothingToDrawOrBrokenBoundaries) {
  const MapView view(1000, 1000, 0.125F);
  // An empty string, a lone case letter, or a non-number where the first position stands gives
  // nothing, and so do a zero-length target and a zero-width view. A bad field after a good one
  // still yields one segment.
  EXPECT_TRUE(mapLineSegments("", view).empty());
  EXPECT_TRUE(mapLineSegments("U", view).empty());
  EXPECT_TRUE(mapLineSegments("U,abc,1001", view).empty());
  EXPECT_EQ(mapLineSegments("L,500,x", view).size(), 1U);
  EXPECT_TRUE(mapLineSegments("U,1", MapView(1000, 0, 0.125F)).empty());
  EXPECT_TRUE(mapLineSegments("U,1001", MapView(0, 1000, 0.125F)).empty());
}

}  // namespace
}  // namespace quillon
