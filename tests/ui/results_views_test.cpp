/*
 * Checks two views of PCR results drawn over a map: the overlay that draws and hit-tests one
 * triangle per primer match, and the amplicon area with one bar per amplicon. The fixture builds
 * real results from a queue of five primer sites on a pseudo-random target. It wires the overlay's
 * hoveredMatchChanged signal to the area's regroupFor, so hovering a symbol reorders the area's
 * rows. Positions come from the same MapView the views use, so zooming or scrolling moves painting
 * and hit-testing together.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "engine/display/map_view.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/session/pcr_results.h"
#include "engine/session/workspace.h"
#include "tests/engine/pseudo_random_bases.h"
#include "ui/map/amplicon_area.h"
#include "ui/map/match_symbols_overlay.h"
#include "wait_until.h"

namespace quillon::ui {
namespace {

constexpr int kWidth = 1000;
const QSize kStrip(kWidth, 60);

// A fixed seed gives the same target, and so the same match sequences, on every run.
std::string bases(std::size_t length) { return pseudoRandomBases(length, 777U); }

// Primer P matches forward at 101 and 501 (matches 1, 2); primer R reverse at 301, 401 and
// 801 (matches 3, 4, 5). Without a limit that gives the amplicons (1,3), (1,4), (1,5), (2,5).
class ResultsViews : public ::testing::Test {
 protected:
  std::string target = bases(1000);
  Workspace workspace;
  PcrResults results;
  MapView view{kWidth, 1000, 0.1F};
  MatchSymbolsOverlay overlay;
  AmpliconArea area;

  void SetUp() override {
    workspace.setTarget("target", target);
    MatchQueue queue;
    queue.appendPrimerSites({site("P", "F", 101), site("P", "F", 501)});
    queue.appendPrimerSites({site("R", "B", 301), site("R", "B", 401), site("R", "B", 801)});
    queue.appendEndMarker();
    // Each site's MatchColorAsText is "1", which selects the second entry, red, as the triangles'
    // colour.
    const std::vector<FamilyColor> families = {{"", ""}, {"255/0/0", "red"}};
    results = PcrResults(queue, workspace.jobInputs(), families, "0");
    overlay.setResults(&results);
    // 35 pixels of height hold only three bar rows, which the row test relies on.
    area.resize(kWidth + 20, 35);
    area.setResults(&results);
    area.relayout(view, 0);
    // Once connected, hovering a match regroups the area's rows.
    QObject::connect(&overlay, &MatchSymbolsOverlay::hoveredMatchChanged, &area,
                     &AmpliconArea::regroupFor);
  }

  PrimerMatchQueueElement site(const std::string& id, const std::string& direction,
                               std::int64_t start) {
    PrimerMatchQueueElement record;
    record.PrimerID = id;
    record.direction = direction;
    record.targetStartMatch = start;
    // start is 1-based, so the stretch begins at index start - 1; a site at 101 covers bases 101
    // to 120.
    const std::string stretch = target.substr(static_cast<std::size_t>(start - 1), 20);
    // A reverse site stores the complement of the target stretch as its primer sequence.
    record.sequence = direction == "F" ? stretch : complement(stretch);
    record.targetSequence = stretch;
    record.matchScore.ANS = 95;
    record.MatchColorAsText = "1";
    return record;
  }

  QPoint symbolCentre(std::int64_t index) const {
    const SymbolPlacement symbol = MatchSymbolsOverlay::placementOf(results, index, view, kStrip);
    // The offsets give a point inside the symbol, used to sample its colour and to hover or click
    // it.
    return QPoint(static_cast<int>(symbol.origin) + 6, static_cast<int>(symbol.top) + 10);
  }

  QImage paintStrip() {
    QImage image(kStrip, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    overlay.paint(painter, view, kStrip);
    return image;
  }
};

TEST_F(ResultsViews, SymbolsFollowTheZoom) {
  ASSERT_EQ(results.ampliconCount(), 4);
  for (int step = 0; step < 3; ++step) {
    const QPoint centre = symbolCentre(1);
    // At each zoom step the symbol sits one pixel right of the view's x for base 101.
    EXPECT_EQ(centre.x() - 6, std::llround(view.xOf(101) + 1)) << "zoom step " << step;
    // The triangle is drawn there in its family's red, and the mouse finds it there.
    const QColor pixel = paintStrip().pixelColor(centre);
    EXPECT_GT(pixel.red(), 200) << step;
    EXPECT_LT(pixel.green(), 150) << step;
    EXPECT_TRUE(overlay.hover(centre, view, kStrip)) << step;
    EXPECT_EQ(overlay.hoveredMatch(), 1) << step;
    overlay.leave();
    // Zooming in around base 100 changes the scale, so each round checks the symbol at its new
    // place.
    view.zoom(ZoomMode::In, TargetSelection{100, 1});
  }
  // Scrolled far right, the symbol at 101 is hidden and takes no mouse.
  view.scrollTo(600);
  EXPECT_FALSE(overlay.hover(symbolCentre(1), view, kStrip));
}

TEST_F(ResultsViews, HoverFlashesEveryBrotherUntilTheMouseLeaves) {
  QSignalSpy lines(&overlay, &MatchSymbolsOverlay::hoverLineChanged);
  ASSERT_TRUE(overlay.hover(symbolCentre(4), view, kStrip));
  EXPECT_TRUE(overlay.isFlashing());
  // Hovering match 4 (R at 401) flashes all three matches of primer R and sends the hover line "R
  // (401)" once.
  EXPECT_EQ(overlay.flash().targets(), (std::vector<std::int64_t>{3, 4, 5}));
  ASSERT_EQ(lines.count(), 1);
  EXPECT_EQ(lines.at(0).at(0).toString(), "R (401)");

  // The flash ramps up over time; at full intensity each brother's border takes the flash colour.
  ASSERT_TRUE(waitUntil([&] { return overlay.flash().intensity() >= 100; }));
  const RgbColor flash = overlay.flash().color();
  for (const std::int64_t brother : {3, 4, 5}) {
    EXPECT_EQ(overlay.borderColorOf(brother), QColor(flash.red, flash.green, flash.blue));
  }
  EXPECT_EQ(overlay.borderColorOf(1), QColor(Qt::black));  // another primer

  overlay.leave();
  EXPECT_FALSE(overlay.isFlashing());
  EXPECT_EQ(overlay.borderColorOf(4), QColor(Qt::black));
  // Leaving sends an empty hover line.
  EXPECT_EQ(lines.last().at(0).toString(), QString());
}

TEST_F(ResultsViews, ClearingTheResultsWhileHoveringStopsTheFlash) {
  // Told by the window.
  ASSERT_TRUE(overlay.hover(symbolCentre(1), view, kStrip));
  // Setting the cleared results again is how the window tells the overlay: the flash stops at
  // once, and later hovering or painting finds nothing.
  results.clear();
  overlay.setResults(&results);
  EXPECT_FALSE(overlay.isFlashing());
  EXPECT_TRUE(overlay.flash().targets().empty());
  QTest::qWait(120);
  EXPECT_FALSE(overlay.hover(QPoint(105, 10), view, kStrip));
  paintStrip();

  // Not told: the next step of the flash finds nothing left and stops.
  SetUp();
  ASSERT_TRUE(overlay.hover(symbolCentre(1), view, kStrip));
  results.clear();
  ASSERT_TRUE(waitUntil([&] { return !overlay.isFlashing(); }, 1000));
  EXPECT_TRUE(overlay.flash().targets().empty());
  paintStrip();
}

TEST_F(ResultsViews, HoveringAMatchBringsItsAmpliconsToTheTop) {
  // Rows start in amplicon order: 1 (1,3), 2 (1,4), 3 (1,5), 4 (2,5).
  EXPECT_EQ(area.rowOrder(), (std::vector<std::int64_t>{1, 2, 3, 4}));
  area.scrollBar()->setValue(area.scrollBar()->maximum());
  ASSERT_TRUE(overlay.hover(symbolCentre(5), view, kStrip));  // reverse at 801
  // Match 5 is in amplicons 3 and 4, which move ahead of 1 and 2, and the scroll goes back to the
  // top.
  EXPECT_EQ(area.rowOrder(), (std::vector<std::int64_t>{4, 3, 1, 2}));
  EXPECT_EQ(area.scrollBar()->value(), 0);
  overlay.leave();  // the rows stay, so the mouse can reach them
  EXPECT_EQ(area.rowOrder(), (std::vector<std::int64_t>{4, 3, 1, 2}));
  ASSERT_TRUE(overlay.hover(symbolCentre(1), view, kStrip));  // forward at 101
  // Match 1 is in amplicons 1 to 3, so the order returns to 1, 2, 3, 4.
  EXPECT_EQ(area.rowOrder(), (std::vector<std::int64_t>{1, 2, 3, 4}));

  // The bars span from the forward symbol to the reverse one; rows 10 pixels apart.
  const std::optional<BarBounds> first = area.visibleBar(1);
  ASSERT_TRUE(first.has_value());
  // The bar's left edge is the same pixel as the forward symbol's origin.
  EXPECT_EQ(first->left, std::llround(view.xOf(101) + 1));
  EXPECT_EQ(first->top, AmpliconArea::kTemplateTop + 10);
  // Only three rows fit in the area's height; the fourth waits for the scroll bar.
  EXPECT_FALSE(area.visibleBar(4).has_value());
  EXPECT_GT(area.scrollBar()->maximum(), 0);
  area.scrollBar()->setValue(area.scrollBar()->maximum());
  EXPECT_TRUE(area.visibleBar(4).has_value());
}

TEST_F(ResultsViews, ClicksSelectAndTellTheIndex) {
  QSignalSpy matchClicks(&overlay, &MatchSymbolsOverlay::matchClicked);
  QSignalSpy ampliconClicks(&area, &AmpliconArea::ampliconClicked);
  QSignalSpy hoverLines(&area, &AmpliconArea::hoverLineChanged);
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

  // Clicking symbol 2 selects match 2 and emits its index.
  ASSERT_TRUE(overlay.click(symbolCentre(2), view, kStrip));
  ASSERT_EQ(matchClicks.count(), 1);
  EXPECT_EQ(matchClicks.at(0).at(0).toLongLong(), 2);
  EXPECT_TRUE(results.isSelectedMatch(2));
  EXPECT_FALSE(overlay.click(QPoint(3, 30), view, kStrip));  // the target line, no symbol

  const BarBounds bar = *area.visibleBar(2);
  const QPoint onBar(static_cast<int>(bar.left + bar.width / 2), static_cast<int>(bar.top) + 4);
  QTest::mouseMove(&area, onBar);
  // Hovering follows real mouse moves, hence the wait. Amplicon 2 runs from base 101 to base 420,
  // the end of the reverse site at 401, so 420 - 101 + 1 = 320 bases.
  ASSERT_TRUE(waitUntil([&] { return area.hoveredAmplicon() == 2; }, 1000));
  EXPECT_EQ(hoverLines.last().at(0).toString().left(11), "P+R (320 nu");
  QTest::mouseClick(&area, Qt::LeftButton, {}, onBar);
  ASSERT_EQ(ampliconClicks.count(), 1);
  EXPECT_EQ(ampliconClicks.at(0).at(0).toLongLong(), 2);
  EXPECT_TRUE(results.isSelectedAmplicon(2));
  // Selecting an amplicon clears the match selection made by the earlier click.
  EXPECT_FALSE(results.isSelectedMatch(2));
  // Beside the bar: nothing.
  QTest::mouseClick(&area, Qt::LeftButton, {}, QPoint(static_cast<int>(bar.left) - 20, onBar.y()));
  // A click 20 pixels left of the bar emits nothing.
  EXPECT_EQ(ampliconClicks.count(), 1);
}

}  // namespace
}  // namespace quillon::ui
