#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "engine/tasks/task_outcome.h"
#include "engine/tasks/task_progress.h"
#include "engine/user_error.h"

namespace quillon {

// One job on a worker thread of its own, watched without any toolkit: the caller polls
// progress() and finished() (the window on its 200 ms timer, the command line between two
// redraws of its progress line), may cancel(), and takes the outcome on its own thread once
// the worker has ended. The job returns its outcome itself, so that it decides what a
// Cancel keeps; a UserError it throws ends it as failed, any other exception is a bug and
// is thrown again by take().
//
// Destroying a task that still runs cancels it and waits for the worker: no worker ever
// outlives the state it reads.
template <typename Value>
class BackgroundTask {
 public:
  using Job = std::function<TaskOutcome<Value>(TaskProgress&)>;

  explicit BackgroundTask(Job job) : worker_([this, job = std::move(job)] { run(job); }) {}
  ~BackgroundTask() {
    cancel();
    if (worker_.joinable()) worker_.join();
  }
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  const TaskProgress& progress() const { return progress_; }
  void cancel() { progress_.requestCancel(); }
  bool finished() const { return finished_.load(std::memory_order_acquire); }

  // Waits for the worker and hands over its outcome; call once.
  TaskOutcome<Value> take() {
    if (worker_.joinable()) worker_.join();
    if (bug_) std::rethrow_exception(bug_);
    return std::move(*outcome_);
  }

 private:
  void run(const Job& job) {
    try {
      outcome_ = job(progress_);
    } catch (const UserError& error) {
      outcome_ = TaskOutcome<Value>::failed(error);
    } catch (...) {
      bug_ = std::current_exception();
    }
    finished_.store(true, std::memory_order_release);
  }

  TaskProgress progress_;
  std::optional<TaskOutcome<Value>> outcome_;
  std::exception_ptr bug_;
  std::atomic<bool> finished_{false};
  std::thread worker_;  // last: it starts once everything it touches exists
};

}  // namespace quillon
