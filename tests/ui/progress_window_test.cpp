/*
 * Checks ProgressWindow as the task runner drives it. Each report passed to updateMe shows its
 * value clamped to between zero and the maximum, with the phase label and step info. The second
 * argument of showMe sets whether cancelling is allowed; cancel requests are only emitted while it
 * is. closeMe hides the window and clears the step info.
 */
#include "ui/tasks/progress_window.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include "engine/tasks/task_progress.h"
#include "engine/texts/localized_texts.h"
#include "tests/ui/wait_until.h"

namespace quillon::ui {
namespace {

TEST(ProgressWindow, TheBarNeverShowsMoreThanItsMaximum) {
  struct Case {
    int value, maximum, shown;
  };
  // Values over the maximum show the maximum, and negative values show zero. The maximum itself is
  // always shown as given.
  const Case cases[] = {{0, 100, 0},     {40, 100, 40}, {100, 100, 100},
                        {250, 100, 100}, {7, 5, 5},     {-3, 10, 0}};
  ProgressWindow window(LocalizedTexts::englishDefaults());
  window.showMe(nullptr, true);
  for (const Case& c : cases) {
    window.updateMe({c.value, c.maximum, "Searching", ""});
    EXPECT_EQ(window.value(), c.shown) << c.value << " of " << c.maximum;
    EXPECT_EQ(window.maximum(), c.maximum);
  }
}

TEST(ProgressWindow, ShowsThePhaseAndStepOfItsTaskAndForgetsTheStepWhenClosed) {
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  TaskProgress progress;
  // A task with no phase started yet reports "Please wait".
  EXPECT_EQ(ProgressReport::of(progress, texts).label, "Please wait");
  progress.startPhase("Searching matches", 40);
  progress.set(55);  // a worker that overshoots its total
  progress.setStepInfo("primer 12 of 40");

  ProgressWindow window(texts);
  window.showMe(nullptr, false);
  window.updateMe(ProgressReport::of(progress, texts));
  EXPECT_EQ(window.label(), "Searching matches");
  EXPECT_EQ(window.stepInfo(), "primer 12 of 40");
  // The worker set 55 of 40, so the bar is clamped to full.
  EXPECT_EQ(window.value(), window.maximum());
  EXPECT_FALSE(window.cancelButton()->isEnabled());
  window.closeMe();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.stepInfo(), "");
}

TEST(ProgressWindow, SitsAtTheOwnersTopCentredOnIt) {
  QWidget owner;
  owner.setGeometry(100, 150, 800, 600);
  owner.show();
  ProgressWindow window(LocalizedTexts::englishDefaults(), &owner);
  window.showMe(&owner, true);
  EXPECT_EQ(window.frameGeometry().top(), owner.frameGeometry().top());
  // The window's top edge matches the owner's, and its centre is within 2 pixels of the owner's
  // centre.
  EXPECT_NEAR(window.frameGeometry().center().x(), owner.frameGeometry().center().x(), 2);
}

TEST(ProgressWindow, CancelAndTheCloseBoxAskForACancelOnlyWhenAllowed) {
  ProgressWindow window(LocalizedTexts::englishDefaults());
  QSignalSpy asked(&window, &ProgressWindow::cancelRequested);
  window.showMe(nullptr, true);
  window.cancelButton()->click();
  window.close();
  // The button and the close box each emit one request, and neither hides the window.
  EXPECT_EQ(asked.count(), 2);
  EXPECT_TRUE(window.isVisible());  // the runner closes it once its task has ended

  window.showMe(nullptr, false);
  window.cancelButton()->click();
  window.close();
  // With cancelling not allowed, neither adds a request.
  EXPECT_EQ(asked.count(), 2);
}

}  // namespace
}  // namespace quillon::ui
