#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace quillon {

// The number of threads a search may use: `requested`, or every core when it is 0.
inline unsigned designThreadCount(unsigned requested) {
  if (requested != 0) return requested;
  return std::max(1u, std::thread::hardware_concurrency());
}

// Calls produce(i) for every i in [0, count) on up to `threads` threads and returns the
// results in index order, so that the outcome does not depend on how many threads ran or
// which finished first. produce must be safe to call concurrently for different i. An
// exception thrown by produce stops the work and is thrown again here.
template <typename Produce>
auto mapInOrder(std::int64_t count, unsigned threads, const Produce& produce)
    -> std::vector<decltype(produce(std::int64_t{0}))> {
  std::vector<decltype(produce(std::int64_t{0}))> results(
      static_cast<std::size_t>(std::max<std::int64_t>(0, count)));
  std::atomic<std::int64_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto work = [&] {
    try {
      for (std::int64_t i = next++; i < count; i = next++) {
        results[static_cast<std::size_t>(i)] = produce(i);
      }
    } catch (...) {
      next = count;
      const std::scoped_lock lock(failureMutex);
      if (!failure) failure = std::current_exception();
    }
  };
  {
    const auto helpers = std::min<std::int64_t>(threads, count) - 1;
    std::vector<std::jthread> pool;
    for (std::int64_t t = 0; t < helpers; ++t) pool.emplace_back(work);
    work();
  }  // the helpers have joined here, before the results are handed over
  if (failure) std::rethrow_exception(failure);
  return results;
}

}  // namespace quillon
