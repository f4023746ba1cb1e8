#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "cli/cli_error.h"
#include "engine/tasks/background_task.h"

namespace quillon::cli {

// Runs a job as the windows run it, in a BackgroundTask, and takes its value. On a terminal
// the job's phase and percentage are redrawn on one line of standard error, then wiped;
// redirected output gets nothing but the result. A failed job ends the run with its error.
template <typename Value>
Value runJob(typename BackgroundTask<Value>::Job job) {
  BackgroundTask<Value> task(std::move(job));
  if (::isatty(STDERR_FILENO)) {
    constexpr auto kStep = std::chrono::milliseconds(20);
    constexpr int kStepsPerRedraw = 10;
    std::size_t drawn = 0;
    for (int step = 0; !task.finished(); ++step) {
      std::this_thread::sleep_for(kStep);
      if (step % kStepsPerRedraw != 0) continue;
      const std::string line =
          task.progress().phase() + " " + std::to_string(task.progress().percent()) + "%";
      std::fprintf(stderr, "\r%-*s", static_cast<int>(drawn), line.c_str());
      std::fflush(stderr);
      drawn = std::max(drawn, line.size());
    }
    std::fprintf(stderr, "\r%*s\r", static_cast<int>(drawn), "");
  }
  TaskOutcome<Value> outcome = task.take();
  switch (outcome.end) {
    case TaskEnd::Done:
      return std::move(*outcome.value);
    case TaskEnd::Failed:
      failWith(outcome.error->what());
    case TaskEnd::Cancelled:
      break;
  }
  failWith("the run was cancelled.");
}

}  // namespace quillon::cli
