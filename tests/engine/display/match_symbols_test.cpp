#include "engine/display/match_symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quillon {
namespace {

constexpr std::int64_t kMapLeft = 33;
constexpr std::int64_t kStripTop = 10;
constexpr std::int64_t kStripHeight = 60;

// 1,000 nucleotides over 1,000 pixels: one nucleotide per pixel at the whole view.
MapView wholeView() { return MapView(1000, 1000, 0.1F); }

SymbolPlacement place(const MapView& view, bool forward, std::int64_t start,
                      std::int64_t length = 20) {
  return placeMatchSymbol(view, kMapLeft, kStripTop, kStripHeight, {forward, start, length});
}

TEST(MatchSymbolPlacement, EndsOfTheTarget) {
  const MapView view = wholeView();
  struct Case {
    const char* what;
    bool forward;
    std::int64_t start;
    std::int64_t origin;
    bool visible;
  };
  const std::vector<Case> cases = {
      {"forward at 1 sits one pixel inside the map", true, 1, kMapLeft + 1, true},
      {"forward before the target is drawn at its start", true, -5, kMapLeft + 1, true},
      {"forward in the middle", true, 101, kMapLeft + 101, true},
      {"reverse tip at the site's end", false, 301, kMapLeft + 320 - RevPrimerWidth, true},
      {"reverse past the end is drawn at the end", false, 990, kMapLeft + 999 - RevPrimerWidth,
       true},
      {"reverse hanging before the target ends inside it", false, -5,
       kMapLeft + 14 - RevPrimerWidth, true},
      {"reverse wholly before the target is clamped to position 1, hidden", false, -40,
       kMapLeft - RevPrimerWidth, false},
  };
  for (const Case& c : cases) {
    const SymbolPlacement symbol = place(view, c.forward, c.start);
    EXPECT_EQ(symbol.origin, c.origin) << c.what;
    EXPECT_EQ(symbol.visible, c.visible) << c.what;
    EXPECT_EQ(symbol.top, c.forward ? kStripTop : kStripTop + kStripHeight - 17 - 4) << c.what;
  }
}

TEST(MatchSymbolPlacement, FollowsZoomAndScroll) {
  MapView view = wholeView();
  view.zoom(ZoomMode::In);
  const float scale = view.DrawingScale();
  ASSERT_LT(scale, 1.0F);
  view.scrollTo(201);
  const SymbolPlacement inside = place(view, true, 301);
  EXPECT_EQ(inside.origin, kMapLeft + std::llround(100 / scale + 1));
  EXPECT_TRUE(inside.visible);
  // Scrolled past: the symbol at 1 falls left of the map and hides.
  EXPECT_FALSE(place(view, true, 1).visible);
  // Beyond the right edge.
  EXPECT_FALSE(place(view, true, 999).visible);
}

TEST(MatchSymbolPlacement, HitTestTakesTheTopmostVisibleSymbol) {
  const std::vector<SymbolPlacement> symbols = {{100, 10, true}, {105, 10, true}, {300, 10, false}};
  EXPECT_EQ(symbolAt(symbols, 107, 12), 1U);  // both cover x 107: the later one is on top
  EXPECT_EQ(symbolAt(symbols, 101, 12), 0U);
  EXPECT_EQ(symbolAt(symbols, 121, 12), 1U);
  EXPECT_EQ(symbolAt(symbols, 122, 12), std::nullopt);
  EXPECT_EQ(symbolAt(symbols, 301, 12), std::nullopt);  // hidden symbols take no click
  EXPECT_EQ(symbolAt(symbols, 101, 27), std::nullopt);  // below the 17-pixel square
}

TEST(MatchSymbolStyle, WeakSelectedHovered) {
  struct Case {
    bool hovered, selected, weak;
    SymbolStyle style;
  };
  const std::vector<Case> cases = {
      {false, false, false, {0.8, 1, Opacity(80), Opacity(70)}},
      {false, false, true, {0.8, 1, Opacity(80), Opacity(10)}},
      {true, true, false, {1.0, 2, Opacity(100), Opacity(100)}},
      {true, true, true, {1.0, 2, Opacity(100), Opacity(20)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchSymbolStyle(c.hovered, c.selected, c.weak), c.style)
        << c.hovered << c.selected << c.weak;
  }
  // A score equal to the cut-off is weak.
  EXPECT_TRUE(isWeakMatch(60, 60));
  EXPECT_FALSE(isWeakMatch(61, 60));
}

TEST(MatchSymbolStyle, TrianglesPointTheRightWay) {
  const FigureShape forward = matchSymbolFigure(true, {1, 2, 3}, kBlack, {});
  ASSERT_EQ(forward.segments.size(), 3U);
  EXPECT_EQ(forward.segments[1].x2, 10);  // the tip on the right
  EXPECT_EQ(forward.segments[0].x, 2);
  const FigureShape reverse = matchSymbolFigure(false, {1, 2, 3}, kBlack, {});
  EXPECT_EQ(reverse.segments[1].x2, 2);  // the tip on the left
  EXPECT_EQ(reverse.segments[0].x - reverse.segments[1].x2, RevPrimerWidth);
  EXPECT_EQ(forward.fillColor, (RgbColor{1, 2, 3}));
}

TEST(FlashAnimation, FixedColoursAndIntensitySequence) {
  const std::vector<std::pair<int, RgbColor>> fixed = {
      {0, {0, 0, 0}},       {5, {0, 0, 38}},      {50, {104, 0, 221}},    {55, {119, 0, 226}},
      {100, {201, 7, 78}},  {105, {208, 16, 60}}, {150, {255, 129, 0}},   {155, {255, 138, 0}},
      {200, {255, 219, 0}}, {205, {255, 228, 0}}, {250, {255, 255, 255}}, {255, {255, 255, 255}}};
  for (const auto& [index, colour] : fixed) {
    EXPECT_EQ(FireLUT()[static_cast<std::size_t>(index)], colour) << index;
  }

  FlashAnimation flash;
  flash.reinit(7);
  flash.addBro(7);
  flash.addBro(9);
  std::vector<int> seen;
  for (int i = 0; i < 14; ++i) seen.push_back(flash.tick());
  EXPECT_EQ(seen,
            (std::vector<int>{50, 100, 150, 200, 250, 255, 205, 155, 105, 55, 5, 0, 50, 100}));
  EXPECT_EQ(flash.color(), FireLUT()[100]);
  EXPECT_EQ(flash.targets(), (std::vector<std::int64_t>{7, 9}));

  // Each new hover starts again from 0 with an empty list.
  flash.reinit(3);
  EXPECT_EQ(flash.intensity(), 0);
  EXPECT_TRUE(flash.targets().empty());
  EXPECT_EQ(flash.tick(), 50);
  flash.clear();
  EXPECT_EQ(flash.hovered(), 0);
}

AmplificationClass amplicon(std::int64_t f, std::int64_t b, std::int64_t start, std::int64_t end) {
  AmplificationClass a;
  a.PrimerF = f;
  a.PrimerB = b;
  a.MatchStart = start;
  a.MatchEnd = end;
  return a;
}

TEST(AmpliconRows, HoveredMatchFirstShortestFirst) {
  // Match 1 is forward at 100 with products of 300, 150 and 900 (amplicons 2, 4, 5); match 6
  // is reverse, ending at 1000, with products from 100 (amplicon 5) and 700 (amplicon 3).
  const std::vector<AmplificationClass> amplicons = {
      amplicon(2, 3, 500, 520), amplicon(1, 4, 100, 400), amplicon(8, 6, 700, 1000),
      amplicon(1, 5, 100, 250), amplicon(1, 6, 100, 1000)};
  EXPECT_EQ(ampliconRowOrder(amplicons), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ampliconRowOrder(amplicons, HoveredMatch{1, true}),
            (std::vector<std::int64_t>{4, 2, 5, 1, 3}));
  EXPECT_EQ(ampliconRowOrder(amplicons, HoveredMatch{6, false}),
            (std::vector<std::int64_t>{3, 5, 1, 2, 4}));
  // A forward match is not taken for the reverse match with the same index.
  EXPECT_EQ(ampliconRowOrder(amplicons, HoveredMatch{1, false}),
            (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

TEST(AmpliconRows, BarBoundsAndVisibility) {
  // From the forward symbol's origin to two pixels past the reverse one's, cut to the map.
  EXPECT_EQ(ampliconBarBounds(134, 345, 33, 1000, 1, 0), (BarBounds{134, 213, 10}));
  EXPECT_EQ(ampliconBarBounds(10, 345, 33, 1000, 3, 5), (BarBounds{33, 314, 35}));
  EXPECT_EQ(ampliconBarBounds(134, 1500, 33, 1000, 2, 0), (BarBounds{134, 899, 20}));
  EXPECT_TRUE(barVisible({33, 10, 10}, 10, 19));
  EXPECT_FALSE(barVisible({33, 10, 10}, 10, 18));  // its bottom leaves the area
  EXPECT_FALSE(barVisible({33, 10, 9}, 10, 100));  // above the area
  EXPECT_FALSE(barVisible({33, 0, 10}, 0, 100));   // scrolled out of the map
  EXPECT_EQ(ampliconBarThickness(std::nullopt), 2);
  EXPECT_EQ(ampliconBarThickness(80), 2);
  EXPECT_EQ(ampliconBarThickness(81), 3);
  EXPECT_EQ(ampliconBarColor(true, true), kBarSelectedColor);
  EXPECT_EQ(ampliconBarColor(true, false), kBarHoverColor);
}

}  // namespace
}  // namespace quillon
