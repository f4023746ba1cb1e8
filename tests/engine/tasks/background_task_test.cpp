/*
 * Tests BackgroundTask, which runs work with a TaskProgress that it reports to and polls for a
 * cancel. take() hands back a TaskOutcome marked Done, Cancelled or Failed. Also checks how many
 * worker threads a request gets and how UserError names its file.
 */
#include "engine/tasks/background_task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/tasks/worker_team.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

TEST(BackgroundTask, EndsDoneCancelledOrFailed) {
  BackgroundTask<int> done([](TaskProgress& progress) {
    progress.startPhase("Counting", 3);
    progress.advance(3);
    return TaskOutcome<int>::done(42);
  });
  // take() returns only after the work has ended, so finished() and the final progress can be read
  // right after; 3 of 3 steps reads as 100 percent.
  const TaskOutcome<int> answer = done.take();
  EXPECT_EQ(answer.end, TaskEnd::Done);
  EXPECT_EQ(answer.value, 42);
  EXPECT_TRUE(done.finished());
  EXPECT_EQ(done.progress().phase(), "Counting");
  EXPECT_EQ(done.progress().percent(), 100);

  BackgroundTask<int> cancelled([](TaskProgress& progress) {
    int steps = 0;
    while (!progress.cancelled()) {
      ++steps;
      std::this_thread::sleep_for(1ms);
    }
    return TaskOutcome<int>::cancelled(steps);
  });
  std::this_thread::sleep_for(5ms);
  cancelled.cancel();
  const TaskOutcome<int> stopped = cancelled.take();
  EXPECT_EQ(stopped.end, TaskEnd::Cancelled);
  ASSERT_TRUE(stopped.value.has_value());

  BackgroundTask<int> failed([](TaskProgress&) -> TaskOutcome<int> {
    // A UserError thrown by the work comes back as a Failed outcome carrying the error, not as an
    // exception from take().
    throw UserError("holds no sequence", "a.fasta", 3);
  });
  const TaskOutcome<int> refusal = failed.take();
  EXPECT_EQ(refusal.end, TaskEnd::Failed);
  ASSERT_TRUE(refusal.error.has_value());
  EXPECT_STREQ(refusal.error->what(), "a.fasta, line 3: holds no sequence");
  EXPECT_EQ(refusal.error->message(), "holds no sequence");
}

TEST(BackgroundTask, DestroyingARunningTaskCancelsAndWaits) {
  bool sawCancel = false;
  {
    // The task is dropped without take(). The loop ends only if destruction requests a cancel, and
    // sawCancel is set afterwards only if destruction also waits for the work to return.
    BackgroundTask<int> task([&](TaskProgress& progress) {
      while (!progress.cancelled()) std::this_thread::sleep_for(1ms);
      sawCancel = true;
      return TaskOutcome<int>::cancelled();
    });
  }
  EXPECT_TRUE(sawCancel);
}

TEST(BackgroundTask, ABugIsThrownAgainOnTheCallersThread) {
  BackgroundTask<int> task(
      [](TaskProgress&) -> TaskOutcome<int> { throw std::logic_error("bug"); });
  // Exceptions other than UserError are not turned into a Failed outcome: take() throws them
  // again.
  EXPECT_THROW(task.take(), std::logic_error);
}

TEST(WorkerThreadCount, NeverMoreThanTheCores) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  EXPECT_EQ(workerThreadCount(0), cores);
  EXPECT_EQ(workerThreadCount(1), 1u);
  EXPECT_EQ(workerThreadCount(20000), cores);
}

TEST(UserError, NamesItsFileOnce) {
  EXPECT_STREQ(UserError("bad").what(), "bad");
  const UserError inFile = UserError("bad").inFile("x.qpl");
  EXPECT_STREQ(inFile.what(), "x.qpl: bad");
  // A second inFile() keeps the first file name instead of adding another.
  EXPECT_STREQ(inFile.inFile("other.qpl").what(), "x.qpl: bad");
}

}  // namespace
}  // namespace quillon
