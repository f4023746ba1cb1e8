/*
 * Tests TargetMapPanel, which shows a DNA target as a horizontal map through a MapView. Scale is
 * nucleotides per pixel, and visibleOrigin is the one-based first position. The fixture shows a
 * 600-pixel-wide panel and reaches its children by object name: the map canvas, the zoom buttons
 * and the scroll bar. It also sends mouse events to the map at y = 20. With a 6000-base target the
 * whole view is 10 nucleotides per pixel from position 1, and the expected positions, bands and
 * zoom results below follow from that scale. Selections sent to the editor through
 * selectionDragged count from 0, while positions shown or requested count from 1.
 */
#include "ui/map/target_map_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "engine/sequence/sequence_ops.h"
#include "ui/map/map_overlay.h"

// Lets TargetSelection travel in a QVariant, so QSignalSpy can store the selectionDragged
// argument; the fixture also registers the type at run time.
Q_DECLARE_METATYPE(quillon::TargetSelection)

namespace quillon::ui {
namespace {

constexpr int kMapWidth = 600;

// Upper-case bases only, so the whole map is a single case run.
std::string targetOf(std::int64_t length) {
  std::string target;
  for (std::int64_t i = 0; i < length; ++i) target += "ACGT"[i % 4];
  return target;
}

class TargetMapPanelTest : public ::testing::Test {
 protected:
  TargetMapPanelTest() : panel(LocalizedTexts::englishDefaults()) {
    qRegisterMetaType<quillon::TargetSelection>();
    panel.resize(kMapWidth, 300);
    panel.show();
    QApplication::processEvents();
  }

  void setTarget(const std::string& text) {
    panel.setTarget(text, FindUpperAndLowercasesBoundaries(text));
  }

  QWidget* map() { return panel.findChild<QWidget*>("TargetMapCanvas"); }
  QToolButton* button(const char* name) { return panel.findChild<QToolButton*>(name); }
  QScrollBar* scrollBar() { return panel.findChild<QScrollBar*>("ScrollBar2"); }

  void mouse(QEvent::Type type, double x, Qt::MouseButtons buttons = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF local(x, 20);
    // A move carries no changing button but keeps the held buttons. A press or release names the
    // button, and after a release nothing is held.
    const Qt::MouseButton button =
        type == QEvent::MouseMove ? Qt::NoButton : static_cast<Qt::MouseButton>(buttons.toInt());
    if (type == QEvent::MouseButtonRelease) buttons = Qt::NoButton;
    QMouseEvent event(type, local, map()->mapToGlobal(local), button, buttons, modifiers);
    QApplication::sendEvent(map(), &event);
  }

  TargetMapPanel panel;
};

TEST_F(TargetMapPanelTest, StripsShareTheMapWidth) {
  EXPECT_EQ(panel.mapLeft(), 0);
  EXPECT_EQ(panel.mapWidth(), kMapWidth);
  EXPECT_EQ(map()->height(), 43);
  EXPECT_EQ(panel.findChild<QWidget*>("TargetExtraCanvas")->height(), 43);
  QWidget area;
  panel.setAmpliconArea(&area);
  QApplication::processEvents();
  EXPECT_EQ(area.width(), panel.mapWidth());
  EXPECT_GT(area.height(), 100);
  QWidget other;
  // setAmpliconArea takes the new area as a child and sizes it to the map width. The area it
  // replaces gets no parent, so the panel's destruction does not delete it, and nullptr hands back
  // the current one.
  panel.setAmpliconArea(&other);  // the first area is handed back, not deleted with the panel
  EXPECT_EQ(area.parent(), nullptr);
  EXPECT_TRUE(other.isVisibleTo(&panel));
  panel.setAmpliconArea(nullptr);
  EXPECT_EQ(other.parent(), nullptr);
}

// Every button and the scroll bar follow the view, at the limits too.
TEST_F(TargetMapPanelTest, ZoomButtonsAndScrollBarFollowTheView) {
  // 6000 bases over 600 pixels is 10 nucleotides per pixel.
  setTarget(targetOf(6000));  // 10 nucleotides per pixel
  struct Step {
    const char* button;
    float scale;
    std::int64_t origin;
    bool canZoomIn, canZoomOut;
  };
  const float fullZoom = panel.view().DrawingScaleMin();
  ASSERT_GT(fullZoom, 0.05F);
  ASSERT_LT(fullZoom, 0.2F);
  // Zooming in halves the scale around the centre: 600 × 5 = 3000 bases shown around 3001 give
  // origin 1501, and then 1500 bases around 3001 give 2251. Zooming out puts the old left edge at
  // the centre: 2251 − 1500 = 751, and 751 − 3000 falls before 1, so the origin is held at 1. At
  // 10 the whole target is shown and zoom-out is disabled.
  const std::vector<Step> steps = {
      {"ZoomPlusButton", 5, 1501, true, true},  // the centre (3001) stays
      {"ZoomPlusButton", 2.5, 2251, true, true},
      {"ZoomMoinsButton", 5, 751, true, true},  // the left edge becomes the centre
      {"ZoomMoinsButton", 10, 1, true, false},
      {"ZoomMoinsButton", 10, 1, true, false},  // at the limit nothing changes
      {"ZoomMaxButton", fullZoom, 3001, false, true},
      {"ZoomPlusButton", fullZoom, 3001, false, true},
      {"ZoomRestore", 10, 1, true, false},
  };
  QSignalSpy changed(&panel, &TargetMapPanel::viewChanged);
  for (const Step& step : steps) {
    changed.clear();
    ASSERT_NE(button(step.button), nullptr) << step.button;
    // A button disabled at its limit does nothing.
    const bool enabled = button(step.button)->isEnabled();
    QTest::mouseClick(button(step.button), Qt::LeftButton);
    EXPECT_EQ(changed.count(), enabled ? 1 : 0) << step.button;
    const MapView& view = panel.view();
    EXPECT_FLOAT_EQ(view.DrawingScale(), step.scale) << step.button;
    EXPECT_EQ(view.visibleOrigin(), step.origin) << step.button;
    EXPECT_EQ(button("ZoomPlusButton")->isEnabled(), step.canZoomIn) << step.button;
    EXPECT_EQ(button("ZoomMoinsButton")->isEnabled(), step.canZoomOut) << step.button;
    const MapScrollRange range = view.scrollRange();
    EXPECT_EQ(scrollBar()->minimum(), 1) << step.button;
    EXPECT_EQ(scrollBar()->maximum(), range.maximum) << step.button;
    EXPECT_EQ(scrollBar()->value(), step.origin) << step.button;
    // The page step is held at 1 or more even when the range gives less.
    EXPECT_EQ(scrollBar()->pageStep(), std::max<std::int64_t>(1, range.pageStep)) << step.button;
  }
}

TEST_F(TargetMapPanelTest, ZoomKeysInEitherCase) {
  setTarget(targetOf(6000));
  const float fullZoom = panel.view().DrawingScaleMin();
  struct KeyCase {
    char key;
    float scale;
  };
  // p and P zoom in, m zooms out, x does nothing, n and N go to full zoom, and o and O restore the
  // whole view.
  const std::vector<KeyCase> keys = {
      {'p', 5},        {'P', 2.5}, {'m', 5},        {'x', 5},
      {'N', fullZoom}, {'o', 10},  {'n', fullZoom}, {'O', 10},
  };
  for (const KeyCase& c : keys) {
    QTest::keyClick(&panel, c.key);
    EXPECT_FLOAT_EQ(panel.view().DrawingScale(), c.scale) << c.key;
  }
}

TEST_F(TargetMapPanelTest, ScrollBarAndWheelMoveTheView) {
  setTarget(targetOf(6000));
  // Zoom in gives 5 nucleotides per pixel with origin 1501.
  panel.zoom(ZoomMode::In, {});
  QSignalSpy changed(&panel, &TargetMapPanel::viewChanged);
  scrollBar()->setValue(2000);
  EXPECT_EQ(panel.view().visibleOrigin(), 2000);
  EXPECT_EQ(changed.count(), 1);

  // A plain vertical wheel over the map moves along the target: a notch towards the user
  // moves 25 pixels' worth (5 nucleotides per pixel) towards the end.
  QWheelEvent down(QPointF(100, 20), map()->mapToGlobal(QPointF(100, 20)), QPoint(),
                   QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(map(), &down);
  // 25 pixels × 5 = 125, so the origin goes from 2000 to 2125 and the scroll bar follows.
  EXPECT_EQ(panel.view().visibleOrigin(), 2125);
  EXPECT_EQ(scrollBar()->value(), 2125);
  QWheelEvent left(QPointF(100, 20), map()->mapToGlobal(QPointF(100, 20)), QPoint(), QPoint(120, 0),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(map(), &left);
  // A horizontal notch the other way moves back the same 125.
  EXPECT_EQ(panel.view().visibleOrigin(), 2000);
}

TEST_F(TargetMapPanelTest, DragSelectsFromTheBaseUnderTheMouse) {
  setTarget(targetOf(6000));  // 10 nucleotides per pixel from position 1
  QSignalSpy dragged(&panel, &TargetMapPanel::selectionDragged);
  // Reads the TargetSelection of the latest selectionDragged.
  const auto last = [&] { return dragged.last().at(0).value<TargetSelection>(); };

  mouse(QEvent::MouseButtonPress, 100);
  ASSERT_EQ(dragged.count(), 1);
  EXPECT_EQ(last().start, 1000);  // position 1001 is under x = 100; the editor counts from 0
  EXPECT_EQ(last().length, 0);

  mouse(QEvent::MouseMove, 150);
  EXPECT_EQ(last().start, 1000);
  EXPECT_EQ(last().length, 500);

  // Past the anchor the other way, the selection runs from the base under the mouse (500) up to
  // the anchor (1000).
  mouse(QEvent::MouseMove, 50);  // backwards: starts under the mouse
  EXPECT_EQ(last().start, 500);
  EXPECT_EQ(last().length, 500);

  // x = −40 would fall before position 1, so the start is held at 0 and the length runs to the
  // anchor.
  mouse(QEvent::MouseMove, -40);  // past the map's left edge: from the target's start
  EXPECT_EQ(last().start, 0);
  EXPECT_EQ(last().length, 1000);

  mouse(QEvent::MouseButtonRelease, -40);
  const int count = dragged.count();
  mouse(QEvent::MouseMove, 300, Qt::NoButton);  // moving after the release selects nothing
  EXPECT_EQ(dragged.count(), count);
}

TEST_F(TargetMapPanelTest, SelectionBandFollowsTheEditor) {
  setTarget(targetOf(6000));
  EXPECT_TRUE(panel.selectionBandRect().isEmpty());
  panel.setSelection({1000, 500});
  // 1000 / 10 = 100 pixels from the left, and 500 bases are 50 pixels wide.
  EXPECT_EQ(panel.selectionBandRect(), QRect(100, 16, 50, 12));
  // At 5 per pixel from 1501, bases 1001..1500 end before the first position shown, so no band is
  // drawn.
  panel.zoom(ZoomMode::In, {});  // 5 per pixel from 1501: the band starts off the map
  EXPECT_TRUE(panel.selectionBandRect().isEmpty());
  panel.setSelection({1400, 200});
  // Bases 1401..1600 are cut at 1501; the 100 visible bases are 20 pixels from x = 0.
  EXPECT_EQ(panel.selectionBandRect(), QRect(0, 16, 20, 12));
}

TEST_F(TargetMapPanelTest, ShiftDragShowsARubberBandAndZoomsToItUnlessAtFullZoom) {
  setTarget(targetOf(6000));
  QSignalSpy dragged(&panel, &TargetMapPanel::selectionDragged);
  mouse(QEvent::MouseButtonPress, 200, Qt::LeftButton, Qt::ShiftModifier);
  mouse(QEvent::MouseMove, 120, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(panel.rubberBandRect().left(), 120);
  EXPECT_EQ(panel.rubberBandRect().width(), 80);
  EXPECT_EQ(dragged.count(), 0);
  mouse(QEvent::MouseButtonRelease, 120);
  EXPECT_TRUE(panel.rubberBandRect().isNull());
  // The 80 pixels of 10 bases (1201 to 2001) now fill the map.
  EXPECT_FLOAT_EQ(panel.view().DrawingScale(), 800.0F / panel.mapWidth());
  EXPECT_EQ(panel.view().visibleOrigin(), 1201);

  // At full zoom a shift-drag draws no rubber band and selects like a plain drag, so the press and
  // the move each emit selectionDragged.
  panel.zoom(ZoomMode::Full, {});
  mouse(QEvent::MouseButtonPress, 200, Qt::LeftButton, Qt::ShiftModifier);
  mouse(QEvent::MouseMove, 120, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_TRUE(panel.rubberBandRect().isNull());
  EXPECT_EQ(dragged.count(), 2);
  mouse(QEvent::MouseButtonRelease, 120);
}

TEST_F(TargetMapPanelTest, DoubleClickAndContextMenuAskForThePositionUnderTheMouse) {
  setTarget(targetOf(6000));
  QSignalSpy feature(&panel, &TargetMapPanel::featureSelectRequested);
  QSignalSpy origin(&panel, &TargetMapPanel::setOriginRequested);
  mouse(QEvent::MouseButtonDblClick, 42);
  ASSERT_EQ(feature.count(), 1);
  // x = 42 at 10 per pixel from 1 is position 421; x = 7 below gives 71.
  EXPECT_EQ(feature.at(0).at(0).value<std::int64_t>(), 421);

  QAction runPcr("Run PCR");
  std::unique_ptr<QMenu> withoutPcr = panel.contextMenuAt(QPoint(7, 20));
  // Without a PCR action the menu holds only "Set origin here"; once set, the same action object
  // is appended.
  EXPECT_EQ(withoutPcr->actions().size(), 1);
  panel.setRunPcrAction(&runPcr);
  std::unique_ptr<QMenu> menu = panel.contextMenuAt(QPoint(7, 20));
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions().at(0)->text(), "Set origin here");
  EXPECT_EQ(menu->actions().at(1), &runPcr);
  menu->actions().at(0)->trigger();
  ASSERT_EQ(origin.count(), 1);
  EXPECT_EQ(origin.at(0).at(0).value<std::int64_t>(), 71);
}

TEST_F(TargetMapPanelTest, PositionTagFollowsTheMouseOverTheMap) {
  setTarget(targetOf(6000));
  mouse(QEvent::MouseMove, 250, Qt::NoButton);
  EXPECT_TRUE(panel.positionTagShown());
  EXPECT_EQ(panel.positionTagText(), "2501");
  QWidget* tag = panel.findChild<QWidget*>("MousePositionCanvas");
  // The tag is centred on the mouse's x.
  EXPECT_EQ(tag->x() + tag->width() / 2, 250);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(map(), &leave);
  EXPECT_FALSE(panel.positionTagShown());
}

// The whole target shows once the panel has its width, even when the target came first.
TEST(TargetMapPanelLayout, TargetGivenBeforeTheFirstLayoutIsShownWhole) {
  TargetMapPanel panel(LocalizedTexts::englishDefaults());
  const std::string target = targetOf(6000);
  panel.setTarget(target, FindUpperAndLowercasesBoundaries(target));
  panel.resize(kMapWidth, 300);
  panel.show();
  QApplication::processEvents();
  // The scale is worked out once the panel has its 600 pixels, although the target was set before
  // the panel was shown.
  EXPECT_FLOAT_EQ(panel.view().DrawingScale(), 10);
  EXPECT_EQ(panel.view().visibleOrigin(), 1);

  // A wider window keeps the same stretch in view.
  panel.zoom(ZoomMode::In, {});
  panel.resize(2 * kMapWidth, 300);
  QApplication::processEvents();
  // After Zoom in, 3000 bases from 1501 are in view. At 1200 pixels the same 3000 bases give 2.5
  // per pixel, with the same origin.
  EXPECT_FLOAT_EQ(panel.view().DrawingScale(), 2.5);
  EXPECT_EQ(panel.view().visibleOrigin(), 1501);
}

QImage grabMap(QWidget* map) { return map->grab().toImage(); }

// True when every pixel of the image has the given colour; the empty-map test compares against the
// top-left pixel.
bool allPixels(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != colour) return false;
    }
  }
  return true;
}

TEST_F(TargetMapPanelTest, EmptyTargetDrawsAndShowsNothing) {
  setTarget("");
  EXPECT_TRUE(panel.mapGroup().empty());
  EXPECT_TRUE(panel.extraGroup().empty());
  EXPECT_FALSE(button("ZoomPlusButton")->isEnabled());
  EXPECT_FALSE(button("ZoomMoinsButton")->isEnabled());
  QSignalSpy dragged(&panel, &TargetMapPanel::selectionDragged);
  mouse(QEvent::MouseMove, 100, Qt::NoButton);
  EXPECT_FALSE(panel.positionTagShown());
  mouse(QEvent::MouseButtonPress, 100);
  mouse(QEvent::MouseButtonRelease, 100);
  EXPECT_EQ(dragged.count(), 0);
  const QImage image = grabMap(map());
  // A map with no target is one uniform colour.
  EXPECT_TRUE(allPixels(image, image.pixel(0, 0)));

  // An edited target that becomes empty takes its tag away too.
  setTarget(targetOf(100));
  mouse(QEvent::MouseMove, 100, Qt::NoButton);
  EXPECT_TRUE(panel.positionTagShown());
  setTarget("");
  EXPECT_FALSE(panel.positionTagShown());
}

TEST_F(TargetMapPanelTest, MapLineIsPaintedInTheColourOfItsCase) {
  // At 10 per pixel, x < 300 shows upper-case bases and x ≥ 300 lower case, so x = 150 and x = 450
  // fall well inside each half.
  const std::string target = std::string(3000, 'A') + std::string(3000, 'c');
  setTarget(target);
  const QImage image = grabMap(map());
  const QColor upper = image.pixelColor(150, 22);
  const QColor lower = image.pixelColor(450, 22);
  EXPECT_GT(upper.blue(), upper.red() + 40);          // blue over white
  EXPECT_GT(lower.red(), lower.blue() + 40);          // pink over white
  EXPECT_EQ(image.pixel(150, 2), image.pixel(0, 0));  // nothing above the line
}

TEST_F(TargetMapPanelTest, CompositionStripFollowsTheProfile) {
  setTarget(targetOf(6000));
  TargetCompositionProfile profile;
  profile.TargetGCcompositionArray.assign(5990, 50);
  profile.TargetComplexityArray.assign(5990, 90);
  panel.setProfile(&profile);
  EXPECT_FALSE(panel.extraGroup().empty());
  // A null profile empties the composition strip.
  panel.setProfile(nullptr);  // being rebuilt
  EXPECT_TRUE(panel.extraGroup().empty());
  panel.setProfile(&profile);
  const std::size_t shapes = panel.extraGroup().members().size();
  panel.zoom(ZoomMode::Full, {});
  // Full zoom redraws the strip for the new view, so the shape count changes.
  EXPECT_NE(panel.extraGroup().members().size(), shapes);
  // The profile is a local but the fixture's panel outlives it, so the panel is handed nullptr
  // before the profile is destroyed.
  panel.setProfile(nullptr);
}

// Counts each call the panel makes. Hover and click claim every point left of x = 50, as if a
// symbol were drawn there.
class FakeOverlay final : public MapOverlay {
 public:
  void paint(QPainter&, const MapView&, QSize size) override {
    ++paints;
    paintedSize = size;
  }
  bool hover(QPoint position, const MapView&, QSize) override {
    ++hovers;
    return position.x() < 50;
  }
  void leave() override { ++leaves; }
  bool click(QPoint position, const MapView&, QSize) override {
    ++clicks;
    return position.x() < 50;
  }

  int paints = 0, hovers = 0, leaves = 0, clicks = 0;
  QSize paintedSize;
};

TEST_F(TargetMapPanelTest, OverlayIsPaintedAndMeetsTheMouseFirst) {
  setTarget(targetOf(6000));
  FakeOverlay overlay;
  panel.setOverlay(&overlay);
  grabMap(map());
  EXPECT_GE(overlay.paints, 1);
  // The overlay is painted at the map canvas's size.
  EXPECT_EQ(overlay.paintedSize, QSize(kMapWidth, 43));

  // Over one of the overlay's symbols the tag hides and the click is the overlay's.
  QSignalSpy dragged(&panel, &TargetMapPanel::selectionDragged);
  mouse(QEvent::MouseMove, 20, Qt::NoButton);
  EXPECT_EQ(overlay.hovers, 1);
  // A claimed hover hides the position tag, and the claimed click starts no selection.
  EXPECT_FALSE(panel.positionTagShown());
  mouse(QEvent::MouseButtonPress, 20);
  mouse(QEvent::MouseButtonRelease, 20);
  EXPECT_EQ(overlay.clicks, 1);
  EXPECT_EQ(dragged.count(), 0);

  // Elsewhere the map has them.
  mouse(QEvent::MouseMove, 200, Qt::NoButton);
  EXPECT_TRUE(panel.positionTagShown());
  mouse(QEvent::MouseButtonPress, 200);
  mouse(QEvent::MouseButtonRelease, 200);
  // Unclaimed points still reach the overlay first, then fall through to the map's own tag and
  // selection.
  EXPECT_EQ(overlay.clicks, 2);
  EXPECT_EQ(dragged.count(), 1);

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(map(), &leave);
  EXPECT_EQ(overlay.leaves, 1);
  // The overlay is removed before the local FakeOverlay is destroyed, since the panel outlives it.
  panel.setOverlay(nullptr);
}

}  // namespace
}  // namespace quillon::ui
