#include "ui/app/main_window.h"

#include <gtest/gtest.h>

namespace quillon::ui {
namespace {

TEST(MainWindow, OpensWithTitleAndDesignedSize) {
  MainWindow window;
  window.show();
  EXPECT_EQ(window.windowTitle(), "Quillon");
  EXPECT_EQ(window.objectName(), "Window1");
  EXPECT_EQ(window.size(), QSize(850, 678));
  EXPECT_EQ(window.minimumSize(), QSize(800, 564));
  EXPECT_TRUE(window.close());
}

}  // namespace
}  // namespace quillon::ui
