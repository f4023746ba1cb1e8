/*
 * Builds a target's composition profile on a BackgroundTask and polls it every 200 ms from a
 * QTimer on the interface thread. start cancels and joins any running worker before it launches a
 * new one, so at most one exists. Once the task reports finished, poll takes its outcome, clears
 * the task and target, and emits built with the target it was built for. It emits only when the
 * outcome is Done.
 */
#include "ui/tasks/target_profile_task.h"

namespace quillon::ui {
namespace {

constexpr int kPollMilliseconds = 200;

}  // namespace

TargetProfileTask::TargetProfileTask(QObject* parent) : QObject(parent) {
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, &TargetProfileTask::poll);
}

TargetProfileTask::~TargetProfileTask() { cancelAndWait(); }

void TargetProfileTask::start(std::shared_ptr<const IndexedTarget> target) {
  // Stops the timer and joins the old worker first, so its outcome can never be mistaken for the
  // new target's.
  cancelAndWait();
  target_ = std::move(target);
  // The worker holds its own share of the bases: edits replace the workspace's target, never
  // the buffer it reads.
  task_ = std::make_unique<BackgroundTask<TargetCompositionProfile>>(
      [target = target_](TaskProgress& progress) {
        auto profile = buildTargetCompositionProfile(target->sequence(), progress);
        if (!profile) return TaskOutcome<TargetCompositionProfile>::cancelled();
        return TaskOutcome<TargetCompositionProfile>::done(std::move(*profile));
      });
  poll_.start();
}

void TargetProfileTask::cancelAndWait() {
  poll_.stop();
  task_.reset();  // cancels and joins
  target_.reset();
}

void TargetProfileTask::poll() {
  if (!task_ || !task_->finished()) return;
  poll_.stop();
  // The task and the target are cleared before the signal, so isRunning is false and a slot
  // connected to built can call start again.
  TaskOutcome<TargetCompositionProfile> outcome = task_->take();
  task_.reset();
  auto target = std::move(target_);
  // A cancelled outcome emits nothing.
  if (outcome.end == TaskEnd::Done) emit built(std::move(target), std::move(*outcome.value));
}

}  // namespace quillon::ui
