/*
 * Checks InformationPanel's text and font size. WriteInfo replaces the text unless appending is
 * on, and then a rule of 95 underscores separates the entries. Sizes are kept within limits, and
 * fontSizeChanged is emitted only for a real change.
 */
#include "ui/widgets/information_panel.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QSignalSpy>

namespace quillon::ui {
namespace {

TEST(InformationPanel, ReplacesItsTextUnlessAskedToAppendAfterARule) {
  LocalizedTexts texts;
  InformationPanel panel(texts, 12);
  panel.WriteInfo("first");
  panel.WriteInfo("second");
  EXPECT_EQ(panel.text(), "second\n");

  panel.setAppends(true);
  panel.WriteInfo("third");
  EXPECT_EQ(panel.text(), "second\n" + QString(95, '_') + "\nthird\n");
}

TEST(InformationPanel, FontSizeStepsStayWithinLimitsAndAreReported) {
  LocalizedTexts texts;
  InformationPanel panel(texts, 200);  // a stored size out of range is brought back
  EXPECT_EQ(panel.fontSize(), InformationPanel::kLargestFontSize);
  QSignalSpy changes(&panel, &InformationPanel::fontSizeChanged);
  // A step up from the largest size changes nothing, so nothing is emitted.
  panel.changeFontSize(1);
  EXPECT_EQ(changes.count(), 0);  // already at the largest size: nothing to store
  panel.changeFontSize(-1);
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes.at(0).at(0).toInt(), InformationPanel::kLargestFontSize - 1);
  EXPECT_EQ(panel.field()->font().pointSize(), InformationPanel::kLargestFontSize - 1);
}

}  // namespace
}  // namespace quillon::ui
