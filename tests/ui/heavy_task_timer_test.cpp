/*
 * Tests HeavyTaskTimer, which runs a worker on another thread while the GUI thread ticks at a set
 * period, locks the owner window's controls and shows a progress window until the task ends. The
 * fixture builds a shown window whose controls start in a mixed state. Each test starts a task
 * through run<int> with options() and usually waits with waitUntil for isRunning to turn false. It
 * then checks which callback fired (done, cancelled, failure or tick), what ScriptedDialogs
 * recorded in told, and whether controlsAreBack. loopUntilCancelled is the shared worker, and it
 * returns only once its progress reports a cancel.
 */
#include "ui/tasks/heavy_task_timer.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/texts/localized_texts.h"
#include "engine/user_error.h"
#include "tests/ui/scripted_dialogs.h"
#include "tests/ui/wait_until.h"
#include "ui/tasks/progress_window.h"

namespace quillon::ui {
namespace {

using namespace std::chrono_literals;

// A visible window with a menu bar, two buttons and a field, one button disabled from the
// start, and a progress window over it.
class HeavyTaskTimerTest : public ::testing::Test {
 protected:
  // offButton starts disabled and the Debug menu starts hidden, so controlsAreBack can tell a
  // runner that restores each control's earlier state from one that simply enables or shows
  // everything.
  HeavyTaskTimerTest() {
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    // The casts give the initializer list one element type; the three pointers otherwise differ.
    for (QWidget* control : {static_cast<QWidget*>(runButton), static_cast<QWidget*>(offButton),
                             static_cast<QWidget*>(field)}) {
      // Adding each control to the layout reparents it under central, so the window owns and
      // deletes the buttons and field created without a parent.
      layout->addWidget(control);
    }
    offButton->setEnabled(false);
    window.setCentralWidget(central);
    fileMenu = window.menuBar()->addMenu("File");
    hiddenMenu = window.menuBar()->addMenu("Debug");
    hiddenMenu->menuAction()->setVisible(false);
    // A widget with a hidden parent never reports visible, so the window must be shown for
    // progress.isVisible() to mean anything.
    window.show();
  }

  // A 10 ms period makes ticks frequent, so the waits below stay short; only the kept-controls
  // test asks for a run that cannot be cancelled.
  RunOptions options(bool cancellable = true) {
    RunOptions run;
    run.owner = &window;
    run.progress = &progress;
    run.periodMs = 10;
    run.cancellable = cancellable;
    return run;
  }

  // True only when every control is in its pre-run state, including the disabled button and the
  // hidden menu, which must stay that way.
  bool controlsAreBack() const {
    return runButton->isEnabled() && field->isEnabled() && !offButton->isEnabled() &&
           fileMenu->menuAction()->isVisible() && !hiddenMenu->menuAction()->isVisible();
  }

  ScriptedDialogs dialogs;
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  QMainWindow window;
  QPushButton* runButton = new QPushButton("Run");
  QPushButton* offButton = new QPushButton("Off");
  QLineEdit* field = new QLineEdit;
  QMenu* fileMenu = nullptr;
  QMenu* hiddenMenu = nullptr;
  // Declared after window, so it is destroyed first and detaches from its parent; in the other
  // order the window would delete it and this member would then be destroyed again.
  ProgressWindow progress{texts, &window};
  // Declared last, so it is destroyed first, while the window, controls and progress window it
  // hands back still exist.
  HeavyTaskTimer runner{dialogs, texts};
};

// A worker that stops only when told to, and says how far it got.
TaskOutcome<int> loopUntilCancelled(TaskProgress& progress) {
  // The phase label "Looping" is what the bar is later expected to show.
  progress.startPhase("Looping", 1000);
  int steps = 0;
  // The do-while counts at least one step even when the cancel is already set, so the partial
  // result is always above zero.
  do {
    ++steps;
    std::this_thread::sleep_for(1ms);
  } while (!progress.cancelled());
  // The cancelled outcome carries the steps done so far as the partial result.
  return TaskOutcome<int>::cancelled(steps);
}

TEST_F(HeavyTaskTimerTest, AWorkerThatReturnsAtOnceRaisesPostActionOnceAndClosesItsWindow) {
  int posted = 0;
  int value = 0;
  TaskCallbacks<int> callbacks;
  callbacks.done = [&](int&& result) {
    ++posted;
    value = result;
    // The owner may start its next task from here.
    EXPECT_FALSE(runner.isRunning());
  };
  // Even with a worker that returns at once, the runner still counts as running right after run(),
  // because the end is only seen later on the GUI thread.
  ASSERT_TRUE(runner.run<int>(
      options(), [](TaskProgress&) { return TaskOutcome<int>::done(7); }, callbacks));
  EXPECT_TRUE(runner.isRunning());
  EXPECT_TRUE(progress.isVisible());
  ASSERT_TRUE(waitUntil([&] { return !runner.isRunning(); }));
  // At a 10 ms period, 50 ms gives about five more ticks in which a repeated done call would show
  // up.
  QTest::qWait(50);  // no late second delivery
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(progress.isVisible());
  EXPECT_TRUE(controlsAreBack());
  EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(HeavyTaskTimerTest, DuringATaskOnlyCancelWorksAndTheMenusAreHidden) {
  // The handler returning true means the cancel was handled, so no message is expected.
  ASSERT_TRUE(runner.run<int>(
      options(), loopUntilCancelled, [](int&&) {}, [] { return true; }));
  EXPECT_FALSE(runButton->isEnabled());
  EXPECT_FALSE(field->isEnabled());
  // The whole menu bar is disabled, and File is hidden as well.
  EXPECT_FALSE(window.menuBar()->isEnabled());
  EXPECT_FALSE(fileMenu->menuAction()->isVisible());
  EXPECT_TRUE(progress.cancelButton()->isEnabled());
  EXPECT_EQ(progress.cancelButton()->objectName(), "ProgressWindowCancelButton");

  // The bar follows the worker's phase.
  ASSERT_TRUE(waitUntil([&] { return progress.label() == "Looping"; }));

  progress.cancelButton()->click();
  ASSERT_TRUE(waitUntil([&] { return !runner.isRunning(); }));
  EXPECT_TRUE(controlsAreBack());
  EXPECT_FALSE(progress.isVisible());
}

TEST_F(HeavyTaskTimerTest, ACancelledWorkerIsJoinedBeforeTheCancelActionAndTheControls) {
  struct Case {
    const char* name;
    bool withHandler;
    bool handled;
    bool expectMessage;
  };
  // The user is told about the cancel unless a handler exists and returns true.
  const Case cases[] = {
      {"handled", true, true, false},
      {"handler says no", true, false, true},
      {"no handler", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.told.clear();
    // Atomic because the worker thread writes it while the GUI thread reads it.
    std::atomic<bool> workerEnded{false};
    int posted = 0;
    int cancelCalls = 0;
    std::optional<int> partial;
    bool controlsBackAtCancel = false;
    TaskCallbacks<int> callbacks;
    callbacks.done = [&](int&&) { ++posted; };
    if (c.withHandler) {
      callbacks.cancelled = [&](std::optional<int>&& gathered) {
        ++cancelCalls;
        partial = gathered;
        // The handler must run only after the worker has fully ended, including its 60 ms
        // wind-down.
        EXPECT_TRUE(workerEnded.load());
        controlsBackAtCancel = controlsAreBack();
        return c.handled;
      };
    }
    ASSERT_TRUE(runner.run<int>(
        options(),
        [&](TaskProgress& progress) {
          TaskOutcome<int> outcome = loopUntilCancelled(progress);
          // A slow wind-down: the controls must still wait for it.
          std::this_thread::sleep_for(60ms);
          workerEnded = true;
          return outcome;
        },
        callbacks));
    // About three ticks, so the worker is inside its loop before Cancel is clicked.
    QTest::qWait(30);
    progress.cancelButton()->click();
    // Cancel is disabled as soon as it is clicked, so a second click cannot repeat it.
    EXPECT_FALSE(progress.cancelButton()->isEnabled());
    // 20 ms after the click the worker is still in its 60 ms wind-down, so the run and the locked
    // controls must persist.
    QTest::qWait(20);
    EXPECT_TRUE(runner.isRunning());
    EXPECT_FALSE(runButton->isEnabled());  // still waiting for the worker
    ASSERT_TRUE(waitUntil([&] { return !runner.isRunning(); }));
    EXPECT_TRUE(workerEnded.load());
    EXPECT_TRUE(controlsAreBack());
    // A cancelled outcome never reaches the done callback, whichever case applies.
    EXPECT_EQ(posted, 0);
    if (c.withHandler) {
      EXPECT_EQ(cancelCalls, 1);
      EXPECT_TRUE(controlsBackAtCancel);
      ASSERT_TRUE(partial.has_value());
      EXPECT_GT(*partial, 0);
    }
    if (c.expectMessage) {
      ASSERT_EQ(dialogs.told.size(), 1U);
      EXPECT_EQ(dialogs.told[0],
                "The previous task has been canceled. You should have weird results!");
    } else {
      EXPECT_TRUE(dialogs.told.empty());
    }
  }
}

TEST_F(HeavyTaskTimerTest, AWorkerThatEndsInTheSameTickAsTheCancelCountsAsFinished) {
  // The worker ignores the Cancel and ends; the tick sees it ended before it sees the Cancel.
  RunOptions slowTicks = options();
  // With 200 ms between ticks, the worker's end and the cancel both land before the next tick.
  slowTicks.periodMs = 200;
  int posted = 0;
  bool cancelled = false;
  std::atomic<bool> returning{false};
  ASSERT_TRUE(runner.run<int>(
      slowTicks,
      [&](TaskProgress&) {
        returning = true;
        return TaskOutcome<int>::done(1);
      },
      [&](int&&) { ++posted; }, [&] { return cancelled = true; }));
  // The GUI thread does not tick while it sleeps here: the worker ends before the next tick.
  while (!returning) std::this_thread::sleep_for(1ms);
  // The extra 20 ms lets the worker finish returning after it sets the flag.
  std::this_thread::sleep_for(20ms);
  runner.cancel();
  ASSERT_TRUE(waitUntil([&] { return !runner.isRunning(); }));
  EXPECT_EQ(posted, 1);
  EXPECT_FALSE(cancelled);
  EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(HeavyTaskTimerTest, ASecondRunWhileOneRunsIsRefused) {
  ASSERT_TRUE(runner.run<int>(
      options(), loopUntilCancelled, [](int&&) {}, [] { return true; }));
  bool secondStarted = false;
  // The refused run returns false and never calls its worker.
  EXPECT_FALSE(runner.run<int>(
      options(),
      [&](TaskProgress&) {
        secondStarted = true;
        return TaskOutcome<int>::done(0);
      },
      [](int&&) {}));
  // cancelAndWait returns only after the run has ended, so no waitUntil is needed before the
  // checks.
  runner.cancelAndWait();
  EXPECT_FALSE(runner.isRunning());
  EXPECT_FALSE(secondStarted);
  EXPECT_TRUE(controlsAreBack());
  EXPECT_FALSE(progress.isVisible());
  EXPECT_TRUE(dialogs.told.empty());  // the caller stopped it: nobody to tell
  EXPECT_STREQ(HeavyTaskTimer::kBusyMessage, "Please wait until the previous task ends");

  // Each task has a Cancel of its own: the next one starts uncancelled.
  int posted = 0;
  ASSERT_TRUE(runner.run<int>(
      options(),
      [](TaskProgress& progress) {
        // If the cancel carried over from the last run, this worker would return cancelled and
        // posted would stay 0.
        return progress.cancelled() ? TaskOutcome<int>::cancelled() : TaskOutcome<int>::done(2);
      },
      [&](int&&) { ++posted; }));
  ASSERT_TRUE(waitUntil([&] { return !runner.isRunning(); }));
  EXPECT_EQ(posted, 1);
}

TEST_F(HeavyTaskTimerTest, AFailureIsReportedNotDeliveredAsSuccess) {
  const auto failing = [](TaskProgress&) -> TaskOutcome<int> {
    throw UserError("holds no sequence", "a.fasta", 3);
  };
  int posted = 0;
  std::string reason;
  // The fifth argument is the failure handler; {} leaves the cancel handler empty.
  ASSERT_TRUE(runner.run<int>(
      options(), failing, [&](int&&) { ++posted; }, {},
      [&](const std::string& why) { reason = why; }));
  ASSERT_TRUE(waitUntil([&] { return !runner.isRunning(); }));
  EXPECT_EQ(posted, 0);
  // A UserError with file and line reaches the handler as "file, line N: message".
  EXPECT_EQ(reason, "a.fasta, line 3: holds no sequence");

  // Without a failure handler the user is told.
  ASSERT_TRUE(runner.run<int>(options(), failing, [&](int&&) { ++posted; }));
  ASSERT_TRUE(waitUntil([&] { return !runner.isRunning(); }));
  EXPECT_EQ(posted, 0);
  ASSERT_EQ(dialogs.told.size(), 1U);
  EXPECT_EQ(dialogs.told[0], "a.fasta, line 3: holds no sequence");
  EXPECT_TRUE(controlsAreBack());
}

TEST_F(HeavyTaskTimerTest, KeptControlsAndNoWindowLeaveEverythingAsItWas) {
  RunOptions quiet = options(false);
  quiet.progress = nullptr;
  quiet.keepControlsEnabled = true;
  int ticks = 0;
  TaskCallbacks<int> callbacks;
  callbacks.tick = [&] { ++ticks; };
  ASSERT_TRUE(runner.run<int>(quiet, loopUntilCancelled, callbacks));
  // At a 10 ms period, 40 ms should give several tick callbacks.
  QTest::qWait(40);
  EXPECT_TRUE(runButton->isEnabled());
  EXPECT_TRUE(fileMenu->menuAction()->isVisible());
  EXPECT_FALSE(progress.isVisible());
  EXPECT_GT(ticks, 0);
  // Although the run is not cancellable, cancelAndWait still ends loopUntilCancelled, which
  // returns only after seeing a cancel.
  runner.cancelAndWait();
}

TEST_F(HeavyTaskTimerTest, ADeletedControlIsSkippedWhenTheControlsComeBack) {
  auto* doomed = new QPushButton("Doomed", window.centralWidget());
  window.centralWidget()->layout()->addWidget(doomed);
  doomed->show();
  ASSERT_TRUE(runner.run<int>(
      options(), loopUntilCancelled, [](int&&) {}, [] { return true; }));
  EXPECT_FALSE(doomed->isEnabled());
  // The button is deleted while it is disabled, and restoring the controls must pass over it.
  delete doomed;
  runner.cancel();
  ASSERT_TRUE(waitUntil([&] { return !runner.isRunning(); }));
  EXPECT_TRUE(controlsAreBack());
}

// Going out of scope with the worker still looping must cancel and join it, because stopped is set
// only after the loop ends.
TEST_F(HeavyTaskTimerTest, DestroyingTheRunnerStopsItsWorkerAndGivesTheControlsBack) {
  std::atomic<bool> stopped{false};
  {
    HeavyTaskTimer shortLived(dialogs, texts);
    ASSERT_TRUE(shortLived.run<int>(
        options(),
        [&](TaskProgress& progress) {
          TaskOutcome<int> outcome = loopUntilCancelled(progress);
          stopped = true;
          return outcome;
        },
        [](int&&) {}));
    QTest::qWait(20);
  }
  EXPECT_TRUE(stopped.load());
  EXPECT_TRUE(controlsAreBack());
}

}  // namespace
}  // namespace quillon::ui
