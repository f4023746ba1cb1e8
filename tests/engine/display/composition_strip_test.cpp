#include "engine/display/composition_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quillon {
namespace {

constexpr std::int64_t kWidth = 813;
constexpr float kMin = 1.0F / 7.3F;

// A profile of a target of `length` nucleotides (entries 1 to length - 11) whose entries are
// given by `gcAt` and `complexityAt`.
template <typename Gc, typename Complexity>
TargetCompositionProfile profileOf(std::int64_t length, Gc gcAt, Complexity complexityAt) {
  TargetCompositionProfile profile;
  const auto entries = static_cast<std::size_t>(length - 11 + 1);
  profile.TargetGCcompositionArray.assign(entries, 0);
  profile.TargetComplexityArray.assign(entries, 0);
  for (std::size_t i = 1; i < entries; ++i) {
    profile.TargetGCcompositionArray[i] = gcAt(static_cast<std::int64_t>(i));
    profile.TargetComplexityArray[i] = complexityAt(static_cast<std::int64_t>(i));
  }
  return profile;
}

TargetCompositionProfile flatProfile(std::int64_t length, int gc, int complexity) {
  return profileOf(
      length, [gc](std::int64_t) { return gc; }, [complexity](std::int64_t) { return complexity; });
}

TEST(CompositionRatings, GcAndComplexityColours) {
  struct GcCase {
    int gc;
    CompositionRating rating;
  };
  // GCmin 40, GCmax 60: half-range 10.
  const std::vector<GcCase> gcCases = {
      {50, CompositionRating::Good}, {41, CompositionRating::Good}, {59, CompositionRating::Good},
      {40, CompositionRating::Fair}, {60, CompositionRating::Fair}, {31, CompositionRating::Fair},
      {69, CompositionRating::Fair}, {30, CompositionRating::Poor}, {70, CompositionRating::Poor},
      {0, CompositionRating::Poor},  {100, CompositionRating::Poor}};
  for (const GcCase& c : gcCases) EXPECT_EQ(rateGC(c.gc, 40, 60), c.rating) << c.gc;
  // An odd range has a half-range with a fraction: 45 to 60 gives 37.5 to 67.5.
  EXPECT_EQ(rateGC(38, 45, 60), CompositionRating::Fair);
  EXPECT_EQ(rateGC(37, 45, 60), CompositionRating::Poor);
  EXPECT_EQ(rateGC(67, 45, 60), CompositionRating::Fair);
  EXPECT_EQ(rateGC(68, 45, 60), CompositionRating::Poor);

  const std::vector<GcCase> complexityCases = {
      {100, CompositionRating::Good}, {81, CompositionRating::Good}, {80, CompositionRating::Fair},
      {61, CompositionRating::Fair},  {60, CompositionRating::Poor}, {0, CompositionRating::Poor}};
  for (const GcCase& c : complexityCases) EXPECT_EQ(rateComplexity(c.gc), c.rating) << c.gc;
}

// On the whole view of a long target a pixel covers many nucleotides, and the last pixel's
// stretch reaches past the profile's last entry: its average must cover only real entries.
TEST(CompositionColumns, AveragesStopAtTheLastEntryOfALongTarget) {
  for (const std::int64_t length : {10'000, 12'345, 20'000, 250'000}) {
    const TargetCompositionProfile profile = flatProfile(length, 50, 90);
    const MapView view(kWidth, length, kMin);
    const std::vector<CompositionColumn> columns = compositionColumns(profile, view, 40, 60);
    ASSERT_FALSE(columns.empty()) << length;
    // A step of whole nucleotides: about one column per pixel, never a column per nucleotide.
    const double step = std::trunc(view.DrawingScale());
    EXPECT_LE(static_cast<double>(columns.size()), kWidth * view.DrawingScale() / step + 1)
        << length;
    const std::int64_t lastEntry = length - 11;
    // The strip runs on to the end of the drawn profile.
    EXPECT_GE(static_cast<double>(columns.back().firstPosition) + view.DrawingScale(),
              static_cast<double>(lastEntry - 10))
        << length;
    std::int64_t x = 0;
    for (const CompositionColumn& column : columns) {
      EXPECT_EQ(column.gc, 50) << length << " at " << column.firstPosition;
      EXPECT_EQ(column.complexity, 90) << length << " at " << column.firstPosition;
      EXPECT_LE(column.lastPosition, lastEntry) << length;
      EXPECT_EQ(column.x1, x) << length;
      EXPECT_GE(column.x2, column.x1) << length;
      x = column.x2;
    }
    EXPECT_LE(x, kWidth + 1) << length;
  }
}

TEST(CompositionColumns, FullZoomStepsOneNucleotideAtATime) {
  // GC equal to the position, complexity 100 minus it: each column averages two entries.
  const TargetCompositionProfile profile = profileOf(
      1000, [](std::int64_t at) { return static_cast<int>(at % 100); },
      [](std::int64_t at) { return static_cast<int>(100 - at % 100); });
  // Full zoom at 8 pixels per nucleotide.
  MapView view(kWidth, 1000, 0.125F);
  view.zoom(ZoomMode::Full);
  view.scrollTo(31);
  const std::vector<CompositionColumn> columns = compositionColumns(profile, view, 40, 60);
  ASSERT_EQ(columns.size(), static_cast<std::size_t>(view.visibleEnd() - 31));
  struct Case {
    std::size_t index;
    std::int64_t first, last, x1, x2;
    int gc, complexity;
  };
  const std::vector<Case> cases = {
      {0, 31, 32, 0, 8, 31, 68},  // (31 + 32) / 2 = 31.5, (69 + 68) / 2 = 68.5
      {1, 32, 33, 8, 16, 32, 67},
      {10, 41, 42, 80, 88, 41, 58},
      {68, 99, 100, 544, 552, 49, 50},  // 99 and 0: (99 + 0) / 2, (1 + 100) / 2
  };
  for (const Case& c : cases) {
    const CompositionColumn& column = columns[c.index];
    EXPECT_EQ(column.firstPosition, c.first) << c.index;
    EXPECT_EQ(column.lastPosition, c.last) << c.index;
    EXPECT_EQ(column.x1, c.x1) << c.index;
    EXPECT_EQ(column.x2, c.x2) << c.index;
    EXPECT_EQ(column.gc, c.gc) << c.index;
    EXPECT_EQ(column.complexity, c.complexity) << c.index;
  }
  EXPECT_EQ(columns[10].gcRating, CompositionRating::Good);
  EXPECT_EQ(columns[10].complexityRating, CompositionRating::Poor);
}

TEST(CompositionColumns, NothingToDraw) {
  // No target, a target too short for a profile, a map without width.
  EXPECT_TRUE(compositionColumns({}, MapView(kWidth, 0, kMin), 40, 60).empty());
  EXPECT_TRUE(compositionColumns({}, MapView(kWidth, 11, kMin), 40, 60).empty());
  const TargetCompositionProfile profile = flatProfile(5000, 50, 90);
  EXPECT_TRUE(compositionColumns(profile, MapView(0, 5000, kMin), 40, 60).empty());
  // A profile with entry 0 only.
  TargetCompositionProfile hollow;
  hollow.TargetGCcompositionArray = {0};
  hollow.TargetComplexityArray = {0};
  EXPECT_TRUE(compositionColumns(hollow, MapView(kWidth, 12, kMin), 40, 60).empty());
}

TEST(CompositionStripLayout, DefaultHeight) {
  const CompositionStripLayout layout(43);
  EXPECT_EQ(layout.bandThickness, 17);
  EXPECT_DOUBLE_EQ(layout.gcBandY(), 10.5);
  EXPECT_DOUBLE_EQ(layout.complexityBandY(), 29.5);
  EXPECT_DOUBLE_EQ(layout.gcCurveY(100), 2.0);
  EXPECT_DOUBLE_EQ(layout.gcCurveY(0), 19.0);
  EXPECT_DOUBLE_EQ(layout.complexityCurveY(100), 21.0);
  EXPECT_DOUBLE_EQ(layout.complexityCurveY(50), 29.5);
  EXPECT_EQ(CompositionStripLayout(4).bandThickness, 0);
}

}  // namespace
}  // namespace quillon
