#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/tasks/task_progress.h"
#include "engine/tasks/worker_team.h"

namespace quillon {

// How a stream ended.
enum class StreamEnd {
  Finished,   // every result was consumed
  Stopped,    // consume asked to stop
  Cancelled,  // the caller's Cancel was seen between two results
};

// How long the assembling thread sleeps at most before it looks at the Cancel request again.
inline constexpr std::chrono::milliseconds kStreamCancelPoll{5};
// Results the assembling thread lets pile up before it is woken to hand them on.
inline constexpr std::int64_t kStreamWakeBatch = 16;

// Calls produce(i, stop) for every i in [0, count) and hands each result to consume(i, result)
// on the calling thread in index order, as soon as it and every result before it are ready:
// the consumer sees the same sequence whatever the number of threads, and can act on each
// result (append it, count it) while later ones are still being produced. consume returns
// false to stop; results produced past the stop are dropped.
//
// On a team of one, everything runs on the calling thread and produce gets `cancel` itself.
// On a larger team the calling thread only assembles, so that it answers a Cancel within
// kStreamCancelPoll however long one item takes, and the other members produce: a team of
// n + 1 gives n producers. They get a stop request of their own, raised as soon as the stream
// ends (stop, Cancel, error), which a long item should poll to give up early; an item given up
// that way is never consumed.
//
// An exception from produce(i) is thrown again here once results 0 .. i - 1 are consumed, as
// the one-thread loop would; one from consume is thrown again at once. Either way the
// producers are stopped and joined first.
template <typename Produce, typename Consume>
StreamEnd streamInOrder(WorkerTeam& team, std::int64_t count, const Produce& produce,
                        const Consume& consume, const TaskProgress* cancel = nullptr) {
  using Result = decltype(produce(std::int64_t{0}, static_cast<const TaskProgress*>(nullptr)));
  const auto cancelled = [cancel] { return cancel != nullptr && cancel->cancelled(); };

  if (team.size() == 1 || count <= 1) {
    for (std::int64_t i = 0; i < count; ++i) {
      if (cancelled()) return StreamEnd::Cancelled;
      if (!consume(i, produce(i, cancel))) return StreamEnd::Stopped;
    }
    return StreamEnd::Finished;
  }

  struct Slot {
    std::optional<Result> result;
    std::exception_ptr error;
    bool ready = false;
  };
  std::vector<Slot> slots(static_cast<std::size_t>(count));
  std::mutex mutex;
  std::condition_variable filled;
  std::int64_t next = 0;  // the next index to produce, under `mutex`
  // The slot whose filling wakes the assembler, under `mutex`; -1 while it does not sleep.
  std::int64_t awaited = -1;
  TaskProgress stop;  // the producers' own Cancel
  StreamEnd end = StreamEnd::Finished;
  std::exception_ptr failure;

  const auto produceAll = [&] {
    for (;;) {
      std::int64_t i = 0;
      {
        const std::scoped_lock lock(mutex);
        if (stop.cancelled() || next >= count) return;
        i = next++;
      }
      Slot slot;
      try {
        slot.result.emplace(produce(i, &stop));
      } catch (...) {
        slot.error = std::current_exception();
      }
      bool wakes = false;
      {
        const std::scoped_lock lock(mutex);
        slots[static_cast<std::size_t>(i)] = std::move(slot);
        slots[static_cast<std::size_t>(i)].ready = true;
        wakes = i == awaited;
      }
      if (wakes) filled.notify_all();
    }
  };

  const auto assemble = [&] {
    for (std::int64_t i = 0; i < count; ++i) {
      Slot slot;
      {
        std::unique_lock lock(mutex);
        Slot& waited = slots[static_cast<std::size_t>(i)];
        if (!waited.ready) {
          // Woken once a batch of results is ready rather than for each: thousands of short
          // items would otherwise cost a sleep and a wake each, on the cores that produce them.
          // One poll period at most, so that slow items are still handed on without delay.
          awaited = std::min(i + kStreamWakeBatch, count) - 1;
          filled.wait_for(lock, kStreamCancelPoll, [&] {
            return slots[static_cast<std::size_t>(awaited)].ready || cancelled();
          });
          awaited = i;
          while (!waited.ready && !cancelled()) filled.wait_for(lock, kStreamCancelPoll);
          awaited = -1;
        }
        if (cancelled()) {
          end = StreamEnd::Cancelled;
          return;
        }
        slot = std::move(waited);
      }
      if (slot.error) {
        failure = slot.error;
        return;
      }
      try {
        if (!consume(i, std::move(*slot.result))) {
          end = StreamEnd::Stopped;
          return;
        }
      } catch (...) {
        failure = std::current_exception();
        return;
      }
    }
  };

  const std::thread::id assembler = std::this_thread::get_id();
  team.runOnAll([&] {
    if (std::this_thread::get_id() != assembler) {
      produceAll();
      return;
    }
    assemble();
    // However the assembly ended, the producers stop before the team is released.
    stop.requestCancel();
  });
  if (failure) std::rethrow_exception(failure);
  return end;
}

}  // namespace quillon
