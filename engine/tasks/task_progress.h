#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace quillon {

// Shared between a worker and whoever watches it: the worker names its phase (and, within
// it, the step it is on), advances `done` toward `total` and checks `cancelled()` at every
// step; the window's timer and the command line's progress line poll them, and Cancel calls
// requestCancel(). Nothing else is shared.
class TaskProgress {
 public:
  void start(std::int64_t total) {
    done_.store(0, std::memory_order_relaxed);
    total_.store(total, std::memory_order_relaxed);
  }
  // A new phase starts counting from nothing, with no step named yet.
  void startPhase(std::string phase, std::int64_t total) {
    {
      const std::scoped_lock lock(phaseMutex_);
      phase_ = std::move(phase);
      stepInfo_.clear();
    }
    start(total);
  }
  // A second, finer line under the phase ("primer 12 of 40"), for the progress window.
  void setStepInfo(std::string stepInfo) {
    const std::scoped_lock lock(phaseMutex_);
    stepInfo_ = std::move(stepInfo);
  }
  void advance(std::int64_t steps = 1) { done_.fetch_add(steps, std::memory_order_relaxed); }
  void set(std::int64_t done) { done_.store(done, std::memory_order_relaxed); }

  std::int64_t done() const { return done_.load(std::memory_order_relaxed); }
  std::int64_t total() const { return total_.load(std::memory_order_relaxed); }
  // What the worker is doing now, in words for the progress window ("" before it says).
  std::string phase() const {
    const std::scoped_lock lock(phaseMutex_);
    return phase_;
  }
  std::string stepInfo() const {
    const std::scoped_lock lock(phaseMutex_);
    return stepInfo_;
  }
  // 0 to 100, for a progress bar.
  int percent() const {
    const std::int64_t all = total();
    if (all <= 0) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(done() * 100 / all, 0, 100));
  }

  void requestCancel() { cancelled_.store(true, std::memory_order_release); }
  bool cancelled() const { return cancelled_.load(std::memory_order_acquire); }

 private:
  std::atomic<std::int64_t> done_{0};
  std::atomic<std::int64_t> total_{0};
  std::atomic<bool> cancelled_{false};
  mutable std::mutex phaseMutex_;
  std::string phase_;
  std::string stepInfo_;
};

}  // namespace quillon
