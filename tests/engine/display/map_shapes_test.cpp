/*
 * Checks buildTargetMapGroup2D, which draws a target as one thick line per case stretch, with a
 * letter over each whole base in view at full zoom. Also checks buildTargetExtraGroup2D, which
 * draws a GC band and curve and a complexity band and curve for each column of a composition
 * profile. Each test builds a MapView, zooms and scrolls it, builds the group and reads its
 * members in drawing order. The checks cover colours, coordinates, and that nothing passes the
 * map's right edge.
 */
#include "engine/display/map_shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

constexpr std::int64_t kStripHeight = 43;
constexpr double kLineY = 22;      // nearest(43 / 2)
constexpr double kLetterTop = 16;  // nearest(43 / 2 - 12 / 2)

// Keeps the members holding alternative T, in drawing order.
template <typename T>
std::vector<T> membersOf(const Obj2DConverter& group) {
  std::vector<T> found;
  for (const Shape& member : group.members()) {
    if (const auto* shape = std::get_if<T>(&member.kind())) found.push_back(*shape);
  }
  return found;
}

struct ExpectedLine {
  RgbColor color;
  double x1, x2;
};

struct MapCase {
  const char* name;
  std::string target;
  bool fullZoom;
  std::int64_t scrollTo;  // 0: the view's own origin
  std::vector<ExpectedLine> lines;
  std::string letters;  // the letters drawn, left to right
};

std::string repeat(std::int64_t count, char letter) {
  return std::string(static_cast<std::size_t>(count), letter);
}

TEST(TargetMapGroup, LinesAndLettersPerCaseStretch) {
  // 100 pixels wide, full zoom 8 pixels per base; 1,000 letters unless said otherwise.
  const std::string mixed = repeat(119, 'A') + repeat(180, 'c') + repeat(701, 'G');
  // In mixed, bases 1 to 119 are upper case, 120 to 299 lower and 300 to 1,000 upper. At 10 bases
  // per pixel the boundaries land on x 12 and 30. At 8 pixels per base, 100 pixels hold 12 whole
  // bases from 115, and ACGTac ends at 6 × 8 = 48.
  const std::vector<MapCase> cases = {
      {"all upper case: one blue line to the end",
       repeat(1000, 'A'),
       false,
       0,
       {{kUpperCaseLineColor, 0, 100}},
       ""},
      {"all lower case: one pink line to the end",
       repeat(1000, 't'),
       false,
       0,
       {{kLowerCaseLineColor, 0, 100}},
       ""},
      {"mixed, whole target: three stretches",
       mixed,
       false,
       0,
       {{kUpperCaseLineColor, 0, 12},
        {kLowerCaseLineColor, 12, 30},
        {kUpperCaseLineColor, 30, 100}},
       ""},
      // Positions 115 to 127 are in view; 127 is cut by the right edge and shows no letter.
      {"mixed at full zoom: letters over their bases, as typed",
       mixed,
       true,
       115,
       {{kUpperCaseLineColor, 0, 40}, {kLowerCaseLineColor, 40, 100}},
       "AAAAAccccccc"},
      {"a target shorter than the map at full zoom",
       "ACGTac",
       true,
       0,
       {{kUpperCaseLineColor, 0, 32}, {kLowerCaseLineColor, 32, 48}},
       "ACGTac"},
      {"empty target", "", false, 0, {}, ""},
      {"empty target at full zoom", "", true, 0, {}, ""},
  };
  for (const MapCase& c : cases) {
    MapView view(100, std::ssize(c.target), 0.125F);
    if (c.fullZoom) view.zoom(ZoomMode::Full);
    if (c.scrollTo > 0) view.scrollTo(c.scrollTo);
    const Obj2DConverter group = buildTargetMapGroup2D(
        c.target, FindUpperAndLowercasesBoundaries(c.target), view, kStripHeight);

    const std::vector<CurveShape> lines = membersOf<CurveShape>(group);
    ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].borderColor, c.lines[i].color) << c.name << " " << i;
      EXPECT_EQ(lines[i].x, c.lines[i].x1) << c.name << " " << i;
      EXPECT_EQ(lines[i].x2, c.lines[i].x2) << c.name << " " << i;
      // Every line sits on the strip's middle, 12 pixels thick, with its border at 50 percent.
      EXPECT_EQ(lines[i].y, kLineY) << c.name;
      EXPECT_EQ(lines[i].y2, kLineY) << c.name;
      EXPECT_EQ(lines[i].borderWidth, 12) << c.name;
      EXPECT_EQ(lines[i].border.percent(), 50) << c.name;
    }

    std::string letters;
    for (const StringShape& text : membersOf<StringShape>(group)) {
      letters += text.text;
      // Each letter is centred over the base it names.
      const std::int64_t position = view.visibleOrigin() + std::ssize(letters) - 1;
      // Letters come one per base from the view's origin, so the n-th letter names visibleOrigin +
      // n - 1, and x adds half of the 8 pixels a base takes.
      EXPECT_DOUBLE_EQ(text.x, view.xOf(position) + 4) << c.name << " " << position;
      EXPECT_EQ(text.y, kLetterTop) << c.name;
      EXPECT_EQ(text.textFont, "Courier") << c.name;
      EXPECT_EQ(text.textSize, 12) << c.name;
      EXPECT_EQ(text.horizontalAlignment, HorizontalAlignment::Center) << c.name;
      EXPECT_EQ(text.verticalAlignment, VerticalAlignment::Top) << c.name;
    }
    EXPECT_EQ(letters, c.letters) << c.name;
  }
}

TEST(TargetMapGroup, EachLineComesBeforeItsLetters) {
  // Two stretches, AA and cc, each give their line and then their two letters, LTTLTT; letters
  // show here without a Full zoom.
  const std::string target = "AAcc";
  MapView view(100, 4, 0.125F);
  const Obj2DConverter group =
      buildTargetMapGroup2D(target, FindUpperAndLowercasesBoundaries(target), view, kStripHeight);
  std::string kinds;
  for (const Shape& member : group.members()) {
    kinds += std::holds_alternative<CurveShape>(member.kind()) ? 'L' : 'T';
  }
  EXPECT_EQ(kinds, "LTTLTT");
}

// A long stretch reaching far past the view must end at the map's right edge: an exported
// picture of the map would otherwise be as wide as the whole stretch.
TEST(TargetMapGroup, NothingRunsPastTheRightEdge) {
  // A 200,000-base upper-case stretch lies between short lower-case ends, so the middle line
  // reaches far past any view.
  const std::string target = repeat(50, 'a') + repeat(200000, 'C') + repeat(100, 'g');
  for (const bool fullZoom : {false, true}) {
    MapView view(300, std::ssize(target), 1.0F / 7.3F);
    for (int i = 0; i < 6; ++i) view.zoom(ZoomMode::In);
    if (fullZoom) view.zoom(ZoomMode::Full);
    view.scrollTo(20);
    const Obj2DConverter group =
        buildTargetMapGroup2D(target, FindUpperAndLowercasesBoundaries(target), view, 43);
    ASSERT_FALSE(group.empty());
    for (const CurveShape& line : membersOf<CurveShape>(group)) {
      EXPECT_LE(line.x2, 300) << fullZoom;
    }
    for (const StringShape& text : membersOf<StringShape>(group)) {
      // A letter is centred on x; half of 7.3 either side must stay within 300 pixels, with half a
      // pixel of slack.
      EXPECT_LE(text.x + 7.3 / 2, 300.5) << fullZoom;
    }
    // Full zoom here gives 7.3 pixels per base, as 0.125 gives 8 elsewhere, so 300 pixels hold 41
    // whole letters (300 / 7.3 ≈ 41.1). Without full zoom, no letters are drawn.
    EXPECT_EQ(membersOf<StringShape>(group).size(), fullZoom ? 41U : 0U);
  }
}

// A profile of a target of `length` nucleotides (entries 1 to length - 11), all alike.
TargetCompositionProfile flatProfile(std::int64_t length, int gc, int complexity) {
  // Every entry, entry 0 included, holds the same gc and complexity; 1,000 bases give 990 entries.
  TargetCompositionProfile profile;
  const auto entries = static_cast<std::size_t>(length - 11 + 1);
  profile.TargetGCcompositionArray.assign(entries, gc);
  profile.TargetComplexityArray.assign(entries, complexity);
  return profile;
}

TEST(TargetExtraGroup, FourShapesPerColumnColouredByRating) {
  // With GC limits 40 to 60, GC 50 lies inside, 65 within the half-range of 10 past 60, and 75
  // beyond it; complexity 90, 70 and 50 fall in the good, fair and poor bands.
  struct ColourCase {
    int gc, complexity;
    RgbColor gcColor, complexityColor;
  };
  // GCmin 40, GCmax 60.
  const std::vector<ColourCase> cases = {
      {50, 90, kGoodCompositionColor, kGoodCompositionColor},
      {65, 70, kFairCompositionColor, kFairCompositionColor},
      {75, 50, kPoorCompositionColor, kPoorCompositionColor},
  };
  // Built without the third argument; 1,000 bases over 100 pixels.
  const MapView view(100, 1000);  // 10 nucleotides per pixel
  for (const ColourCase& c : cases) {
    const TargetCompositionProfile profile = flatProfile(1000, c.gc, c.complexity);
    const Obj2DConverter group = buildTargetExtraGroup2D(&profile, view, 43, 40, 60);
    const std::vector<CurveShape> lines = membersOf<CurveShape>(group);
    ASSERT_EQ(lines.size(), group.members().size());
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines.size() % 4, 0U);
    // Columns step 10 nucleotides (one pixel) up to position 979, the last with a whole window.
    EXPECT_EQ(lines.size() / 4, 98U) << c.gc;

    // Band thickness 17 in a 43-pixel strip.
    const double gcCurveY = (100 - c.gc) * 17.0 / 100 + 2;
    // For GC 50 the curve sits at 50 × 17 / 100 + 2 = 10.5. The complexity curve sits one band
    // plus 4 lower, so complexity 90 gives 10 × 17 / 100 + 21 = 22.7.
    const double complexityCurveY = (100 - c.complexity) * 17.0 / 100 + 4 + 17;
    // Each column draws four lines in this order: GC band, GC curve, complexity band, complexity
    // curve.
    for (std::size_t i = 0; i < lines.size(); i += 4) {
      const CurveShape& gcBand = lines[i];
      const CurveShape& gcCurve = lines[i + 1];
      const CurveShape& complexityBand = lines[i + 2];
      const CurveShape& complexityCurve = lines[i + 3];
      EXPECT_EQ(gcBand.borderColor, c.gcColor);
      // Band centres: 2 + 17 / 2 = 10.5 and 21 + 17 / 2 = 29.5.
      EXPECT_EQ(gcBand.y, 10.5);
      EXPECT_EQ(gcBand.borderWidth, 17);
      EXPECT_EQ(gcBand.border.percent(), 50);
      EXPECT_EQ(complexityBand.borderColor, c.complexityColor);
      EXPECT_EQ(complexityBand.y, 29.5);
      EXPECT_EQ(complexityBand.borderWidth, 17);
      EXPECT_EQ(gcCurve.borderColor, kBlack);
      EXPECT_EQ(gcCurve.borderWidth, 1);
      EXPECT_EQ(gcCurve.border.percent(), 100);
      // A flat profile draws flat curves, from the left edge on.
      EXPECT_EQ(gcCurve.y, gcCurveY) << i;
      EXPECT_EQ(gcCurve.y2, gcCurveY) << i;
      EXPECT_EQ(complexityCurve.y, complexityCurveY) << i;
      EXPECT_EQ(complexityCurve.y2, complexityCurveY) << i;
      // Columns follow one another without gaps.
      EXPECT_EQ(gcBand.x, static_cast<double>(i / 4));
      EXPECT_EQ(gcBand.x2, static_cast<double>(i / 4 + 1));
      EXPECT_EQ(complexityCurve.x, gcBand.x);
      EXPECT_EQ(complexityCurve.x2, gcBand.x2);
    }
  }
}

TEST(TargetExtraGroup, NoProfileOrNoTargetDrawsNothing) {
  const TargetCompositionProfile empty;
  const TargetCompositionProfile profile = flatProfile(1000, 50, 90);
  // A null profile, an empty profile, a zero-length target and a zero-width map each give an empty
  // group.
  EXPECT_TRUE(buildTargetExtraGroup2D(nullptr, MapView(100, 1000), 43, 40, 60).empty());
  EXPECT_TRUE(buildTargetExtraGroup2D(&empty, MapView(100, 1000), 43, 40, 60).empty());
  EXPECT_TRUE(buildTargetExtraGroup2D(&profile, MapView(100, 0), 43, 40, 60).empty());
  EXPECT_TRUE(buildTargetExtraGroup2D(&profile, MapView(0, 1000), 43, 40, 60).empty());
}

TEST(TargetExtraGroup, StaysWithinTheMapWhenZoomedAndScrolled) {
  const TargetCompositionProfile profile = flatProfile(5000, 50, 90);
  MapView view(333, 5000, 1.0F / 7.3F);
  // Scrolls back to 1234 before each build and zooms in after it, so eight scales are checked,
  // each with every x between 0 and 333.
  for (int zoom = 0; zoom < 8; ++zoom) {
    view.scrollTo(1234);
    const Obj2DConverter group = buildTargetExtraGroup2D(&profile, view, 43, 40, 60);
    ASSERT_FALSE(group.empty()) << zoom;
    for (const CurveShape& line : membersOf<CurveShape>(group)) {
      EXPECT_GE(line.x, 0) << zoom;
      EXPECT_LE(line.x2, 333) << zoom;
    }
    view.zoom(ZoomMode::In);
  }
}

}  // namespace
}  // namespace quillon
