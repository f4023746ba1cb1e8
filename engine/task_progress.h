#pragma once

#include <atomic>
#include <cstdint>

namespace quillon {

// Shared between a worker and whoever watches it: the worker advances `done` toward
// `total` and checks `cancelled()` at every step; the window polls both on a timer and
// calls requestCancel() from its Cancel button. Nothing else is shared.
class TaskProgress {
 public:
  void start(std::int64_t total) {
    done_.store(0, std::memory_order_relaxed);
    total_.store(total, std::memory_order_relaxed);
  }
  void advance(std::int64_t steps = 1) { done_.fetch_add(steps, std::memory_order_relaxed); }
  void set(std::int64_t done) { done_.store(done, std::memory_order_relaxed); }

  std::int64_t done() const { return done_.load(std::memory_order_relaxed); }
  std::int64_t total() const { return total_.load(std::memory_order_relaxed); }

  void requestCancel() { cancelled_.store(true, std::memory_order_release); }
  bool cancelled() const { return cancelled_.load(std::memory_order_acquire); }

 private:
  std::atomic<std::int64_t> done_{0};
  std::atomic<std::int64_t> total_{0};
  std::atomic<bool> cancelled_{false};
};

}  // namespace quillon
