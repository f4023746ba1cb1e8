#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace quillon {

// The number of threads a search may use: `requested`, or every core when it is 0. More
// threads than cores only add switching (20,000 threads take ten times as long as 2), so
// the count is capped at the number of cores; results never depend on it.
unsigned workerThreadCount(std::int64_t requested);

// A few threads kept for the length of one search, so that the many short rounds of work
// it hands out do not each pay for starting threads. The thread that owns the team works
// too: a team of one runs everything on it.
class WorkerTeam {
 public:
  explicit WorkerTeam(unsigned threads);
  ~WorkerTeam();
  WorkerTeam(const WorkerTeam&) = delete;
  WorkerTeam& operator=(const WorkerTeam&) = delete;

  unsigned size() const { return static_cast<unsigned>(helpers_.size()) + 1; }

  // Runs work() on every member at once and returns when all have returned. work must not
  // throw.
  void runOnAll(const std::function<void()>& work);

 private:
  void helperLoop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void()>* job_ = nullptr;
  std::uint64_t round_ = 0;
  unsigned busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> helpers_;
};

// Calls work(i) for every i in [0, count) on the team, each i once, in no set order. work must
// be safe to call concurrently for different i. An exception thrown by work stops the work
// and is thrown again here.
template <typename Work>
void forEachIndex(WorkerTeam& team, std::int64_t count, const Work& work) {
  std::atomic<std::int64_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  const std::function<void()> member = [&] {
    try {
      for (std::int64_t i = next++; i < count; i = next++) work(i);
    } catch (...) {
      next = count;
      const std::scoped_lock lock(failureMutex);
      if (!failure) failure = std::current_exception();
    }
  };
  if (count <= 1 || team.size() == 1) {
    member();
  } else {
    team.runOnAll(member);
  }
  if (failure) std::rethrow_exception(failure);
}

// Calls produce(i) for every i in [0, count) on the team and returns the results in index
// order, so that the outcome does not depend on how many threads ran or which finished
// first. produce must be safe to call concurrently for different i, and its result may not be
// bool (a vector of bool packs its elements into shared bytes). An exception thrown by produce
// stops the work and is thrown again here.
template <typename Produce>
auto mapInOrder(WorkerTeam& team, std::int64_t count, const Produce& produce)
    -> std::vector<decltype(produce(std::int64_t{0}))> {
  using Result = decltype(produce(std::int64_t{0}));
  static_assert(!std::is_same_v<Result, bool>,
                "results written side by side need bytes of their own");
  std::vector<Result> results(static_cast<std::size_t>(std::max<std::int64_t>(0, count)));
  forEachIndex(team, count,
               [&](std::int64_t i) { results[static_cast<std::size_t>(i)] = produce(i); });
  return results;
}

}  // namespace quillon
