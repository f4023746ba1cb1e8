#include "engine/display/map_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace quillon {
namespace {

// The default map: 813 pixels wide, full zoom at one nucleotide per 7.3 pixels.
constexpr std::int64_t kWidth = 813;
constexpr float kMin = 1.0F / 7.3F;

MapView viewAt(std::int64_t length, float scale, std::int64_t origin) {
  MapView view(kWidth, length, kMin);
  // Zoom in from the whole view until the scale is reached, then scroll.
  while (view.DrawingScale() > scale && view.canZoomIn()) view.zoom(ZoomMode::In);
  view.scrollTo(origin);
  return view;
}

TEST(MapViewModes, CodesAndKeys) {
  EXPECT_EQ(zoomModeOf(1), ZoomMode::In);
  EXPECT_EQ(zoomModeOf(-1), ZoomMode::Out);
  EXPECT_EQ(zoomModeOf(2), ZoomMode::Full);
  EXPECT_EQ(zoomModeOf(-2), ZoomMode::WholeTarget);
  EXPECT_EQ(zoomModeOf(0), ZoomMode::Redraw);
  EXPECT_EQ(zoomModeOf(3), ZoomMode::Redraw);
  EXPECT_EQ(zoomModeOf(-7), ZoomMode::Redraw);

  const std::vector<std::pair<char, std::optional<ZoomMode>>> keys = {
      {'P', ZoomMode::In},          {'p', ZoomMode::In},          {'M', ZoomMode::Out},
      {'m', ZoomMode::Out},         {'N', ZoomMode::Full},        {'n', ZoomMode::Full},
      {'O', ZoomMode::WholeTarget}, {'o', ZoomMode::WholeTarget}, {'0', std::nullopt},
      {'A', std::nullopt},          {' ', std::nullopt},          {'\xE9', std::nullopt}};
  for (const auto& [key, mode] : keys) EXPECT_EQ(zoomModeForKey(key), mode) << key;
}

TEST(MapViewZoom, NewTargetShowsTheWholeTargetFromPositionOne) {
  const MapView view(kWidth, 8130, kMin);
  EXPECT_FLOAT_EQ(view.DrawingScale(), 10.0F);
  EXPECT_FLOAT_EQ(view.ScaleMax(), 10.0F);
  EXPECT_EQ(view.visibleOrigin(), 1);
  EXPECT_EQ(view.nucleotideVisibleNumber(), 8130);
  EXPECT_EQ(view.visibleEnd(), 8132);
  EXPECT_FALSE(view.canZoomOut());
  EXPECT_TRUE(view.canZoomIn());
}

TEST(MapViewZoom, ZoomInWithoutSelectionKeepsTheCentre) {
  MapView view(kWidth, 8130, kMin);
  view.zoom(ZoomMode::In);
  EXPECT_FLOAT_EQ(view.DrawingScale(), 5.0F);
  EXPECT_EQ(view.visibleOrigin(), 1 + 2032);  // + truncate(813 x 5 / 2)
  view.zoom(ZoomMode::In);
  EXPECT_FLOAT_EQ(view.DrawingScale(), 2.5F);
  EXPECT_EQ(view.visibleOrigin(), 2033 + 1016);
}

TEST(MapViewZoom, ZoomInNearFullZoomKeepsTheCentre) {
  // From 0.15625 nucleotide per pixel the scale can only go down to 0.125, not halve: the view
  // narrows by 813 x 0.03125 = 25.4 nucleotides, half of it on each side.
  MapView view(kWidth, 8130, 0.125F);
  for (int i = 0; i < 5; ++i) view.zoom(ZoomMode::In);  // 10 to 0.3125
  view.zoom(ZoomMode::In, {3000, 0});
  ASSERT_FLOAT_EQ(view.DrawingScale(), 0.15625F);
  view.scrollTo(4000);
  view.zoom(ZoomMode::In);
  EXPECT_FLOAT_EQ(view.DrawingScale(), 0.125F);
  EXPECT_EQ(view.visibleOrigin(), 4000 + 12);  // 813 x (0.15625 - 0.125) / 2 = 12.7
  // At full zoom, zooming in (the P key still asks it) leaves the view where it is.
  view.zoom(ZoomMode::In);
  EXPECT_FLOAT_EQ(view.DrawingScale(), 0.125F);
  EXPECT_EQ(view.visibleOrigin(), 4012);
}

TEST(MapViewZoom, ZoomOutWithoutSelectionCentresTheOldLeftEdge) {
  MapView view = viewAt(8130, 2.5F, 3049);
  view.zoom(ZoomMode::Out);
  EXPECT_FLOAT_EQ(view.DrawingScale(), 5.0F);
  EXPECT_EQ(view.visibleOrigin(), 3049 - 2033);  // 3049 - 813 x 5 / 2, truncated
  view.zoom(ZoomMode::Out);
  EXPECT_FLOAT_EQ(view.DrawingScale(), 10.0F);
  EXPECT_EQ(view.visibleOrigin(), 1);
}

TEST(MapViewZoom, ZoomWithSelectionCentresOnItWithinTheTarget) {
  struct Case {
    const char* name;
    ZoomMode mode;
    TargetSelection selection;
    std::int64_t origin;
  };
  // At scale 5 (after zooming in) the view spans 4065 nucleotides, half of it 2032.5.
  const std::vector<Case> cases = {
      {"middle", ZoomMode::In, {4000, 100}, 4050 - 2033},
      {"near the start", ZoomMode::In, {100, 10}, 1},
      {"near the end", ZoomMode::In, {8100, 20}, 8130 - 4065},
      {"one base", ZoomMode::In, {5000, 1}, 5000 - 2033},
  };
  for (const Case& c : cases) {
    MapView view(kWidth, 8130, kMin);
    view.zoom(c.mode, c.selection);
    EXPECT_FLOAT_EQ(view.DrawingScale(), 5.0F) << c.name;
    EXPECT_EQ(view.visibleOrigin(), c.origin) << c.name;
  }
  // Zooming out with a selection centres on it as well.
  MapView view = viewAt(8130, 1.25F, 1);
  view.zoom(ZoomMode::Out, {6000, 0});  // an empty selection is no selection
  EXPECT_EQ(view.visibleOrigin(), 1);
  EXPECT_FLOAT_EQ(view.DrawingScale(), 2.5F);
  view.zoom(ZoomMode::Out, {6000, 2});
  EXPECT_FLOAT_EQ(view.DrawingScale(), 5.0F);
  EXPECT_EQ(view.visibleOrigin(), 6001 - 2033);
}

TEST(MapViewZoom, AShiftDragShowsTheDraggedStretchWithinTheLimits) {
  MapView view(kWidth, 8130, kMin);  // 10 bases a pixel
  view.zoomToStretch(300, 100);      // bases 1001 to 3001, either way round
  EXPECT_FLOAT_EQ(view.DrawingScale(), 2000.0F / kWidth);
  EXPECT_EQ(view.visibleOrigin(), 1001);

  view.zoomToStretch(400, 400.5F);  // under a pixel: nothing
  EXPECT_EQ(view.visibleOrigin(), 1001);

  view.zoomToStretch(400, 402);  // narrower than full zoom allows: centred on the stretch
  EXPECT_FLOAT_EQ(view.DrawingScale(), kMin);
  const double first = 1001 + 400 * 2000.0 / kWidth;
  EXPECT_NEAR(view.visibleOrigin() + kWidth * kMin / 2, first + 2 * 2000.0 / kWidth / 2, 1);
}

TEST(MapViewZoom, FullZoomPutsTheOldCentreAtTheLeftEdge) {
  MapView view(kWidth, 8130, kMin);
  view.zoom(ZoomMode::Full);
  EXPECT_FLOAT_EQ(view.DrawingScale(), kMin);
  EXPECT_EQ(view.visibleOrigin(), 1 + 4065);
  EXPECT_FALSE(view.canZoomIn());
  // Near the end, the view stops at the last base.
  MapView late = viewAt(8130, 0.16F, 99999);
  late.zoom(ZoomMode::Full);
  EXPECT_EQ(late.visibleOrigin(), static_cast<std::int64_t>(8130 - kMin * kWidth));
}

TEST(MapViewZoom, LimitsHoldAndDisableTheButtons) {
  MapView view(kWidth, 8130, kMin);
  view.zoom(ZoomMode::Out);
  EXPECT_FLOAT_EQ(view.DrawingScale(), view.ScaleMax());
  EXPECT_FALSE(view.canZoomOut());
  for (int i = 0; i < 20; ++i) view.zoom(ZoomMode::In);
  EXPECT_FLOAT_EQ(view.DrawingScale(), kMin);
  EXPECT_FALSE(view.canZoomIn());
  EXPECT_TRUE(view.canZoomOut());
  view.zoom(ZoomMode::In);
  EXPECT_FLOAT_EQ(view.DrawingScale(), kMin);
  view.restore();
  EXPECT_FLOAT_EQ(view.DrawingScale(), 10.0F);
  EXPECT_EQ(view.visibleOrigin(), 1);
}

TEST(MapViewZoom, WholeTargetKeyShowsEverythingFromPositionOne) {
  MapView view = viewAt(8130, 1.0F, 5000);
  view.zoom(*zoomModeForKey('o'));
  EXPECT_FLOAT_EQ(view.DrawingScale(), 10.0F);
  EXPECT_EQ(view.visibleOrigin(), 1);
}

// The scale is never 0 nor below full zoom, and the origin never leaves the target, whatever
// the target, the map width or the window's history.
TEST(MapViewLimits, ScaleAndOriginStayValidInEveryState) {
  struct Case {
    const char* name;
    std::int64_t width;
    std::int64_t length;
  };
  const std::vector<Case> cases = {
      {"no target", kWidth, 0},
      {"one base", kWidth, 1},
      {"under a map at full zoom", kWidth, 100},
      {"map of width 0", 0, 5000},
      {"nothing at all", 0, 0},
      {"long target", kWidth, 3'000'000},
  };
  const std::vector<ZoomMode> modes = {ZoomMode::In,   ZoomMode::Out,         ZoomMode::Full,
                                       ZoomMode::Out,  ZoomMode::WholeTarget, ZoomMode::Redraw,
                                       ZoomMode::Full, ZoomMode::In};
  for (const Case& c : cases) {
    MapView view(c.width, c.length, kMin);
    auto check = [&](const char* step) {
      EXPECT_GE(view.DrawingScale(), kMin) << c.name << " " << step;
      EXPECT_LE(view.DrawingScale(), view.ScaleMax()) << c.name << " " << step;
      EXPECT_TRUE(std::isfinite(view.DrawingScale())) << c.name << " " << step;
      EXPECT_GE(view.visibleOrigin(), 1) << c.name << " " << step;
      EXPECT_LE(view.visibleOrigin(), std::max<std::int64_t>(1, c.length)) << c.name << " " << step;
      const MapScrollRange range = view.scrollRange();
      EXPECT_GE(range.maximum, range.minimum) << c.name << " " << step;
      EXPECT_GE(range.value, range.minimum) << c.name << " " << step;
      EXPECT_LE(range.value, range.maximum) << c.name << " " << step;
    };
    check("opening");
    for (ZoomMode mode : modes) {
      view.zoom(mode, {c.length / 2, 3});
      check("zoom with selection");
      view.zoom(mode);
      check("zoom");
    }
    view.scrollTo(-40);
    check("scroll before the start");
    view.scrollTo(c.length + 1000);
    check("scroll after the end");
  }
}

TEST(MapViewLimits, ResizeKeepsTheStretchWithinTheLimits) {
  // A window of 1000 pixels doubled keeps the same stretch: the scale halves.
  MapView view(kWidth, 8130, kMin);
  view.resize(1000, 2000, 2 * kWidth);
  EXPECT_FLOAT_EQ(view.DrawingScale(), 5.0F);
  EXPECT_FLOAT_EQ(view.ScaleMax(), 5.0F);

  // Maximising at full zoom would go below full zoom.
  MapView full = viewAt(8130, kMin, 100);
  full.resize(1000, 2500, 2313);
  EXPECT_FLOAT_EQ(full.DrawingScale(), kMin);

  // A resize before the window had a width (start-up) and a window of width 0.
  MapView early(0, 8130, kMin);
  early.resize(0, 1000, kWidth);
  EXPECT_FLOAT_EQ(early.DrawingScale(), kMin);  // kept, then held at the limits
  early.zoom(ZoomMode::WholeTarget);
  EXPECT_FLOAT_EQ(early.DrawingScale(), 10.0F);
  early.resize(1000, 0, 0);
  EXPECT_GT(early.DrawingScale(), 0.0F);
  EXPECT_TRUE(std::isfinite(early.DrawingScale()));
  EXPECT_FALSE(early.hasSomethingToDraw());

  // A deleted target and a short one.
  MapView edited(kWidth, 8130, kMin);
  edited.setTargetLength(0);
  EXPECT_FLOAT_EQ(edited.DrawingScale(), kMin);
  EXPECT_FALSE(edited.hasSomethingToDraw());
  edited.setTargetLength(60);
  EXPECT_FLOAT_EQ(edited.DrawingScale(), kMin);
  EXPECT_FLOAT_EQ(edited.ScaleMax(), kMin);
  EXPECT_EQ(edited.visibleOrigin(), 1);
  EXPECT_FALSE(edited.canZoomIn());
  EXPECT_FALSE(edited.canZoomOut());
}

TEST(MapViewLimits, FontWidthSetsFullZoom) {
  MapView view(kWidth, 50, MapView::kInitialDrawingScaleMin);
  EXPECT_FLOAT_EQ(view.DrawingScaleMin(), 0.1F);
  view.setFontWidth(8.0F);
  EXPECT_FLOAT_EQ(view.DrawingScaleMin(), 0.125F);
  EXPECT_FLOAT_EQ(view.DrawingScale(), 0.125F);
  view.setFontWidth(0.0F);  // nothing measured: the limit stays
  EXPECT_FLOAT_EQ(view.DrawingScaleMin(), 0.125F);
  const MapView broken(kWidth, 50, 0.0F);
  EXPECT_FLOAT_EQ(broken.DrawingScaleMin(), MapView::kInitialDrawingScaleMin);
}

TEST(MapViewMapping, PositionsAndPixels) {
  const MapView view = viewAt(8130, 2.5F, 3049);
  ASSERT_FLOAT_EQ(view.DrawingScale(), 2.5F);
  ASSERT_EQ(view.visibleOrigin(), 3049);
  struct Case {
    double x;
    std::int64_t position;
  };
  const std::vector<Case> cases = {{0, 3049},   {0.3, 3049},   {0.4, 3050}, {1, 3051},
                                   {100, 3299}, {812.9, 5081}, {-50, 2924}};
  for (const Case& c : cases) EXPECT_EQ(view.positionAt(c.x), c.position) << c.x;
  EXPECT_DOUBLE_EQ(view.xOf(3049), 0.0);
  EXPECT_DOUBLE_EQ(view.xOf(3299), 100.0);
  EXPECT_DOUBLE_EQ(view.xOf(3000), -19.6);

  // Positions stay within the target; an empty target has none.
  const MapView whole(kWidth, 8130, kMin);
  EXPECT_EQ(whole.positionAt(-10), 1);
  EXPECT_EQ(whole.positionAt(813), 8130);
  EXPECT_EQ(MapView(kWidth, 0, kMin).positionAt(10), std::nullopt);
}

TEST(MapViewMapping, ScrollBar) {
  const MapView view = viewAt(8130, 2.5F, 3049);
  const MapScrollRange range = view.scrollRange();
  EXPECT_EQ(range.pageStep, 2032);
  EXPECT_EQ(range.maximum, 8130 - 2032);
  EXPECT_EQ(range.value, 3049);
  const MapScrollRange whole = MapView(kWidth, 8130, kMin).scrollRange();
  EXPECT_EQ(whole.maximum, 1);
  EXPECT_EQ(whole.value, 1);
}

TEST(MapViewMapping, SelectionBand) {
  const MapView view = viewAt(8130, 2.5F, 3049);  // positions 3049 to 5081 over 813 pixels
  struct Case {
    const char* name;
    TargetSelection selection;
    SelectionBand band;
  };
  const std::vector<Case> cases = {
      {"inside", {3048 + 100, 25}, {20 + 40, 10}},
      {"no selection", {3048 + 100, 0}, {20 + 40, 0}},
      {"across the left edge", {3000, 100}, {20, 20}},
      {"across the right edge", {5000, 1000}, {20 + 780, 33}},
      {"before the view", {10, 20}, {20, 0}},
      {"after the view", {6000, 20}, {20 + 813, 0}},
  };
  for (const Case& c : cases) {
    const SelectionBand band = view.selectionBand(c.selection, 20);
    EXPECT_EQ(band.left, c.band.left) << c.name;
    EXPECT_EQ(band.width, c.band.width) << c.name;
  }
}

TEST(MapViewMapping, DragSelection) {
  const MapView view = viewAt(8130, 2.5F, 3049);
  struct Case {
    const char* name;
    double down;
    std::optional<double> drag;
    TargetSelection selection;
  };
  const std::vector<Case> cases = {
      {"press without moving", 100, std::nullopt, {3298, 0}},
      {"drag to the right", 100, 140, {3298, 100}},
      {"drag to the left", 140, 100, {3298, 100}},
      {"fraction of a nucleotide", 100, 100.3, {3298, 0}},
      {"before the map", 10, -200, {2548, 525}},
      {"past the end of the target", 0, 5000, {3048, 8130 - 3048}},
  };
  for (const Case& c : cases) {
    const TargetSelection selection = view.dragSelection(c.down, c.drag);
    EXPECT_EQ(selection.start, c.selection.start) << c.name;
    EXPECT_EQ(selection.length, c.selection.length) << c.name;
    // The band drawn for a drag starts where the drag started.
    if (c.drag && *c.drag > c.down && *c.drag < kWidth) {
      EXPECT_EQ(view.selectionBand(selection, 0).left, static_cast<std::int64_t>(c.down)) << c.name;
    }
  }
  // An empty target has nothing to select.
  const TargetSelection none = MapView(kWidth, 0, kMin).dragSelection(10, 50);
  EXPECT_EQ(none.start, 0);
  EXPECT_EQ(none.length, 0);
}

TEST(MapViewMapping, WheelScrollsBySquareOfTheTurn) {
  struct Case {
    std::int64_t delta;
    std::int64_t origin;
  };
  // At 2.5 nucleotides per pixel from 3049.
  const std::vector<Case> cases = {{1, 3051}, {-1, 3046},  {4, 3089}, {-4, 3009},
                                   {0, 3049}, {200, 6097}, {-200, 1}};
  for (const Case& c : cases) {
    MapView view = viewAt(8130, 2.5F, 3049);
    view.scrollByWheel(c.delta);
    EXPECT_EQ(view.visibleOrigin(), c.origin) << c.delta;
  }
}

}  // namespace
}  // namespace quillon
