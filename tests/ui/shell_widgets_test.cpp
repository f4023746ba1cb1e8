#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

#include "ui/app/window_menu.h"
#include "ui/widgets/splitter.h"

namespace quillon::ui {
namespace {

constexpr int kTop = 280;
constexpr int kBottom = 150;
constexpr int kHeight = 700;

TEST(SplitterMove, DropsQuickShakyAndOutOfBoundsMoves) {
  struct Case {
    int dy, barTop;
    qint64 ticks;
    int previous, applied;
  } cases[] = {
      {10, 346, 3, 0, 10},     // an ordinary move
      {10, 346, 2, 0, 0},      // closer than 3 ticks to the last move
      {-10, 346, 5, 10, 0},    // exactly undoes the previous move
      {0, 346, 5, 0, 0},       // no move
      {-100, 300, 5, 0, -20},  // stops 280 pixels below the top
      {100, 500, 5, 0, 50},    // stops 150 pixels above the bottom
      {-5, 270, 5, 0, 10},     // a bar beyond a border is pulled back to it
      {5, 560, 5, 0, -10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(splitterMoveY(c.dy, c.barTop, kHeight, kTop, kBottom, c.ticks, c.previous), c.applied)
        << "dy " << c.dy << " at " << c.barTop;
  }
}

TEST(WindowMenu, EntriesFollowTheWindowsThatAreOpen) {
  QMenu menu;
  WindowMenuList list(&menu);
  QWidget main;
  main.setWindowTitle("Quillon");
  QWidget design;
  design.setWindowTitle("Primer design");
  list.track(&main);
  list.track(&design);
  main.show();
  design.show();
  ASSERT_EQ(list.entries().size(), 2);
  EXPECT_EQ(list.entries().at(1)->text(), "Primer design");
  design.close();
  ASSERT_EQ(list.entries().size(), 1);
  EXPECT_EQ(list.entries().at(0)->text(), "Quillon");
  design.show();
  EXPECT_EQ(list.entries().size(), 2);
}

}  // namespace
}  // namespace quillon::ui
