#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/background_task.h"
#include "engine/tasks/task_outcome.h"
#include "engine/tasks/task_progress.h"

class QWidget;

namespace quillon {
class LocalizedTexts;
}

namespace quillon::ui {

class ProgressWindow;
class UserDialogs;

// How one task runs.
struct RunOptions {
  QWidget* owner = nullptr;            // its menus are hidden while the controls are disabled
  ProgressWindow* progress = nullptr;  // none: the task runs without a window
  int periodMs = 200;                  // how often the GUI looks at the worker
  bool keepControlsEnabled = false;    // false: every control but Cancel waits for the task
  bool cancellable = true;
};

// What the owner hears of a task, always on the GUI thread. Each is optional.
template <typename Value>
struct TaskCallbacks {
  std::function<void(Value&&)> done;  // once, after a normal end
  // Once, after a Cancel, with whatever the worker had gathered; true means handled. Without
  // it, or when it returns false, the user is told that the results may be incomplete.
  std::function<bool(std::optional<Value>&&)> cancelled;
  // Once, when the task could not do its work; without it the user is told the reason.
  std::function<void(const std::string&)> failed;
  std::function<void()> tick;  // every tick while running, and once more after the end
};

// Runs one long task at a time on a worker thread while the GUI stays responsive: it polls
// the worker on a timer, keeps the progress window up to date, disables the windows' controls
// during the task if asked, and calls the owner back on the GUI thread when the task ends.
//
// The worker runs on a real thread: a cancelled worker is waited for before the controls come
// back, so no two workers of one runner ever overlap and nothing the worker writes is read
// before it has ended. An owner that starts its task again on every edit (the target's
// profile) calls cancelAndWait() and then run(), which leaves one worker, on the latest data.
class HeavyTaskTimer : public QObject {
  Q_OBJECT

 public:
  enum State { TaskIdle, TaskRunning, TaskFinishing, TaskCancelling };

  static constexpr const char* kBusyMessage = "Please wait until the previous task ends";
  static constexpr const char* kCancelledMessage =
      "The previous task has been canceled. You should have weird results!";

  HeavyTaskTimer(UserDialogs& dialogs, const LocalizedTexts& texts, QObject* parent = nullptr);
  ~HeavyTaskTimer() override;

  // Starts `work` on a worker thread of its own, with a TaskProgress of its own. Refused
  // (false, nothing started) while a previous task has not ended; the caller may then tell
  // the user kBusyMessage.
  template <typename Value>
  bool run(const RunOptions& options, typename BackgroundTask<Value>::Job work,
           TaskCallbacks<Value> callbacks = {}) {
    if (isRunning()) return false;
    state_ = TaskRunning;  // before anything can yield, so that a second start is refused
    start(options, std::make_unique<Typed<Value>>(std::move(work), std::move(callbacks)));
    return true;
  }

  template <typename Value>
  bool run(const RunOptions& options, typename BackgroundTask<Value>::Job work,
           std::function<void(Value&&)> postAction, std::function<bool()> cancelAction = {},
           std::function<void(const std::string&)> failed = {}) {
    TaskCallbacks<Value> callbacks;
    callbacks.done = std::move(postAction);
    if (cancelAction) {
      callbacks.cancelled = [cancelAction = std::move(cancelAction)](std::optional<Value>&&) {
        return cancelAction();
      };
    }
    callbacks.failed = std::move(failed);
    return run<Value>(options, std::move(work), std::move(callbacks));
  }

  State state() const { return state_; }
  bool isRunning() const { return state_ != TaskIdle; }

  // Asks the running task to stop, as the Cancel button does; the owner hears of it through
  // its cancel callback once the worker has ended.
  void cancel();
  // Stops the running task and waits for its worker here, then gives the controls back:
  // for quitting, closing or replacing what the task works on. The owner's callbacks are not
  // called, since the caller is the one who stopped the task.
  void cancelAndWait();

 private:
  // The typed task behind the untyped timer and state work.
  class Task {
   public:
    virtual ~Task() = default;
    virtual const TaskProgress& progress() const = 0;
    virtual void cancel() = 0;
    virtual bool finished() const = 0;
    virtual void tick() = 0;
    // Waits for the worker to end and keeps its outcome.
    virtual void collect() = 0;
    // Hands the collected outcome to the owner; `cancelled`: the user asked for it while the
    // worker still ran. Returns false for a Cancel the owner did not handle.
    virtual bool deliver(bool cancelled, UserDialogs& dialogs, QWidget* owner) = 0;
  };

  template <typename Value>
  class Typed : public Task {
   public:
    Typed(typename BackgroundTask<Value>::Job work, TaskCallbacks<Value> callbacks)
        : callbacks_(std::move(callbacks)), task_(std::move(work)) {}
    const TaskProgress& progress() const override { return task_.progress(); }
    void cancel() override { task_.cancel(); }
    bool finished() const override { return task_.finished(); }
    void tick() override {
      if (callbacks_.tick) callbacks_.tick();
    }
    void collect() override {
      if (outcome_ || bug_) return;
      try {
        outcome_ = task_.take();
      } catch (const std::exception& bug) {
        bug_ = bug.what();
      } catch (...) {
        bug_ = "unknown error";
      }
    }
    bool deliver(bool cancelled, UserDialogs& dialogs, QWidget* owner) override {
      collect();
      // A fault of the program is not a success either: the user hears of it rather than the
      // window crashing in its event loop.
      if (bug_) return reportFailure(*bug_, dialogs, owner);
      if (outcome_->end == TaskEnd::Failed) {
        return reportFailure(outcome_->error->what(), dialogs, owner);
      }
      if (outcome_->end == TaskEnd::Done && !cancelled) {
        if (callbacks_.done) callbacks_.done(std::move(*outcome_->value));
        return true;
      }
      return callbacks_.cancelled && callbacks_.cancelled(std::move(outcome_->value));
    }

   private:
    bool reportFailure(const std::string& reason, UserDialogs& dialogs, QWidget* owner) {
      if (callbacks_.failed) {
        callbacks_.failed(reason);
      } else {
        HeavyTaskTimer::tellFailure(dialogs, owner, reason);
      }
      return true;
    }

    TaskCallbacks<Value> callbacks_;
    std::optional<TaskOutcome<Value>> outcome_;
    std::optional<std::string> bug_;
    BackgroundTask<Value> task_;  // last: its worker may start reading at once
  };

  // One control the runner disabled, and whether it was enabled of its own before.
  struct ControlRestorer {
    QPointer<QWidget> control;
    bool enabled = true;
  };
  // One menu of the owner's menu bar, and whether it showed before.
  struct MenuRestorer {
    QPointer<QAction> menu;
    bool visible = true;
  };

  static void tellFailure(UserDialogs& dialogs, QWidget* owner, const std::string& reason);

  void start(const RunOptions& options, std::unique_ptr<Task> task);
  void onTick();
  void tickRunning();
  void endTask();
  void disableAllControls();
  void restoreAllControls();
  void closeProgressWindow();

  UserDialogs& dialogs_;
  const LocalizedTexts& texts_;
  QTimer timer_;
  State state_ = TaskIdle;
  bool cancelRequested_ = false;  // Cancel pressed, not yet seen by a tick
  bool endedByCancel_ = false;    // the worker was still running when the Cancel was seen
  QPointer<QWidget> owner_;
  QPointer<ProgressWindow> progressWindow_;
  std::unique_ptr<Task> task_;
  std::vector<ControlRestorer> controls_;
  std::vector<MenuRestorer> menus_;
};

}  // namespace quillon::ui
