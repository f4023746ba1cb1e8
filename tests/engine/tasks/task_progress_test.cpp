#include "engine/tasks/task_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace quillon {
namespace {

TEST(TaskProgress, StepInfoIsAFinerLineThatEachPhaseClears) {
  TaskProgress progress;
  EXPECT_EQ(progress.stepInfo(), "");
  progress.startPhase("Searching matches", 40);
  progress.setStepInfo("primer 12 of 40");
  EXPECT_EQ(progress.phase(), "Searching matches");
  EXPECT_EQ(progress.stepInfo(), "primer 12 of 40");
  progress.startPhase("Sorting", 1);
  EXPECT_EQ(progress.stepInfo(), "");
}

// The window's timer reads both lines while the worker rewrites them: every read must be one
// whole text the worker wrote, never a torn one.
TEST(TaskProgress, StepInfoReadsWholeTextsWhileTheWorkerWritesThem) {
  TaskProgress progress;
  const std::string shortText = "a";
  const std::string longText(200, 'b');
  std::thread worker([&] {
    for (int i = 0; i < 20000; ++i) progress.setStepInfo(i % 2 == 0 ? shortText : longText);
  });
  int torn = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string seen = progress.stepInfo();
    if (!seen.empty() && seen != shortText && seen != longText) ++torn;
  }
  worker.join();
  EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace quillon
