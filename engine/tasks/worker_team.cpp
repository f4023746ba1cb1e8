/*
 * The owning thread and its helpers run the same job in rounds. runOnAll publishes the job, sets
 * busy_ to the helper count and bumps round_. Helpers wake on the new round, run it and count
 * busy_ down, while the owner runs the job too and then waits for zero.
 */
#include "engine/tasks/worker_team.h"

namespace quillon {

unsigned workerThreadCount(std::int64_t requested) {
  // hardware_concurrency may report 0, so at least one core is assumed.
  const auto cores = static_cast<std::int64_t>(std::max(1u, std::thread::hardware_concurrency()));
  if (requested <= 0) return static_cast<unsigned>(cores);
  return static_cast<unsigned>(std::min(requested, cores));
}

WorkerTeam::WorkerTeam(unsigned threads) {
  for (unsigned t = 1; t < threads; ++t) helpers_.emplace_back([this] { helperLoop(); });
}

WorkerTeam::~WorkerTeam() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void WorkerTeam::runOnAll(const std::function<void()>& work) {
  {
    const std::scoped_lock lock(mutex_);
    job_ = &work;
    busy_ = static_cast<unsigned>(helpers_.size());
    ++round_;
  }
  wake_.notify_all();
  work();
  std::unique_lock lock(mutex_);
  // job_ points at the caller's `work`, so waiting until busy_ is 0 keeps it alive while any
  // helper still runs it.
  finished_.wait(lock, [this] { return busy_ == 0; });
  job_ = nullptr;
}

void WorkerTeam::helperLoop() {
  std::uint64_t seen = 0;
  for (;;) {
    const std::function<void()>* job = nullptr;
    {
      std::unique_lock lock(mutex_);
      // Comparing against the last round seen makes each helper run each round exactly once.
      wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
      job = job_;
    }
    (*job)();
    {
      const std::scoped_lock lock(mutex_);
      --busy_;
    }
    finished_.notify_one();
  }
}

}  // namespace quillon
