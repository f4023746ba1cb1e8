#include "ui/tasks/heavy_task_timer.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

#include "ui/dialogs/user_dialogs.h"
#include "ui/tasks/progress_window.h"

namespace quillon::ui {
namespace {

QMenuBar* menuBarOf(QWidget* window) {
  if (window == nullptr) return nullptr;
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    // menuBar() would create one; a window without menus has nothing to hide.
    return qobject_cast<QMenuBar*>(main->menuWidget());
  }
  return window->findChild<QMenuBar*>();
}

}  // namespace

HeavyTaskTimer::HeavyTaskTimer(UserDialogs& dialogs, const LocalizedTexts& texts, QObject* parent)
    : QObject(parent), dialogs_(dialogs), texts_(texts) {
  connect(&timer_, &QTimer::timeout, this, &HeavyTaskTimer::onTick);
}

// No worker outlives its runner, and no control stays disabled after it.
HeavyTaskTimer::~HeavyTaskTimer() { cancelAndWait(); }

void HeavyTaskTimer::tellFailure(UserDialogs& dialogs, QWidget* owner, const std::string& reason) {
  dialogs.tell(owner, QString::fromStdString(reason));
}

void HeavyTaskTimer::start(const RunOptions& options, std::unique_ptr<Task> task) {
  owner_ = options.owner;
  progressWindow_ = options.progress;
  cancelRequested_ = false;
  endedByCancel_ = false;
  controls_.clear();
  menus_.clear();
  task_ = std::move(task);

  if (progressWindow_) {
    connect(progressWindow_, &ProgressWindow::cancelRequested, this, &HeavyTaskTimer::cancel,
            Qt::UniqueConnection);
    progressWindow_->showMe(owner_, options.cancellable);
    progressWindow_->updateMe(ProgressReport::of(task_->progress(), texts_));
  }
  if (!options.keepControlsEnabled) disableAllControls();
  // A period of 0 would poll without rest and starve the GUI thread's other events.
  timer_.start(std::max(options.periodMs, 1));
}

void HeavyTaskTimer::cancel() {
  if (state_ != TaskRunning) return;
  cancelRequested_ = true;
  // The worker hears of it at once; the tick decides whether it still counted as a Cancel.
  task_->cancel();
  if (progressWindow_) progressWindow_->showCancelling();
}

void HeavyTaskTimer::cancelAndWait() {
  if (!isRunning()) return;
  timer_.stop();
  task_->cancel();
  task_->collect();
  closeProgressWindow();
  restoreAllControls();
  state_ = TaskIdle;
  task_.reset();
}

void HeavyTaskTimer::onTick() {
  switch (state_) {
    case TaskIdle:
      timer_.stop();
      closeProgressWindow();
      return;
    case TaskRunning:
    case TaskCancelling:
      tickRunning();
      return;
    case TaskFinishing:
      endTask();
      return;
  }
}

void HeavyTaskTimer::tickRunning() {
  // A worker that has ended wins over a Cancel pressed since the last tick: its work is done.
  if (task_->finished()) {
    endedByCancel_ = state_ == TaskCancelling;
    state_ = TaskFinishing;
    timer_.start(0);
    return;
  }
  if (cancelRequested_) state_ = TaskCancelling;
  task_->tick();
  if (progressWindow_ && state_ == TaskRunning) {
    progressWindow_->updateMe(ProgressReport::of(task_->progress(), texts_));
  }
}

void HeavyTaskTimer::endTask() {
  timer_.stop();
  std::unique_ptr<Task> task = std::move(task_);
  const bool cancelled = endedByCancel_;
  // The worker is joined before anything it wrote is read and before the controls come back.
  task->collect();
  closeProgressWindow();
  restoreAllControls();
  // Idle before the owner hears of the end, so that it may start its next task from there.
  state_ = TaskIdle;
  UserDialogs& dialogs = dialogs_;
  const QPointer<QWidget> owner = owner_;
  const bool handled = task->deliver(cancelled, dialogs, owner);
  task->tick();
  if (!handled) dialogs.tell(owner, QString::fromUtf8(kCancelledMessage));
}

void HeavyTaskTimer::closeProgressWindow() {
  if (progressWindow_) progressWindow_->closeMe();
}

void HeavyTaskTimer::disableAllControls() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // A progress window, ours or another runner's, keeps its Cancel.
    if (!window->isVisible() || qobject_cast<ProgressWindow*>(window) != nullptr) continue;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      // Controls of a window of their own are that window's, met in its own turn.
      if (control->window() != window) continue;
      // Its own setting, not the one it inherits: a control restored after its parent must
      // come back to what it was, whatever the parent's state.
      controls_.push_back({control, !control->testAttribute(Qt::WA_ForceDisabled)});
      control->setEnabled(false);
    }
  }
  if (QMenuBar* bar = menuBarOf(owner_)) {
    for (QAction* menu : bar->actions()) {
      menus_.push_back({menu, menu->isVisible()});
      menu->setVisible(false);
    }
  }
}

void HeavyTaskTimer::restoreAllControls() {
  for (const ControlRestorer& restorer : controls_) {
    if (restorer.control) restorer.control->setEnabled(restorer.enabled);
  }
  for (const MenuRestorer& restorer : menus_) {
    if (restorer.menu) restorer.menu->setVisible(restorer.visible);
  }
  controls_.clear();
  menus_.clear();
}

}  // namespace quillon::ui
