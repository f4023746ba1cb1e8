#include "engine/session/workspace.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tasks/task_progress.h"

namespace quillon {
namespace {

const std::string kTarget = "ACGTTGCAAGGCTTAACCGGTTAAGCTTGCAACGTAGCTAGCTAGGATCCAAGCTTAGGCAT";

TEST(Workspace, ACaseOnlyChangeKeepsTheUpperCaseCopyAndTheProfile) {
  Workspace workspace;
  workspace.setTarget("t", kTarget);
  const auto before = workspace.target();
  std::string recased = kTarget;
  recased[3] = 't';
  ASSERT_TRUE(workspace.setTargetCase(recased));
  EXPECT_EQ(workspace.target()->text, recased);
  EXPECT_EQ(workspace.target()->indexed, before->indexed);
  EXPECT_TRUE(workspace.target()->profileBuilt);
  EXPECT_EQ(workspace.target()->profile.TargetGCcompositionArray,
            before->profile.TargetGCcompositionArray);

  std::string otherBases = kTarget;
  otherBases[3] = 'A';
  EXPECT_FALSE(workspace.setTargetCase(otherBases));
  EXPECT_EQ(workspace.target()->text, recased);
}

// The window builds the profile on a worker while the user edits on: a profile built for
// bases that have changed since is dropped, and the final target's is kept.
TEST(Workspace, OnlyTheProfileOfTheCurrentBasesIsInstalled) {
  Workspace workspace;
  workspace.setTargetWithoutProfile("t", kTarget);
  const auto first = workspace.target()->indexed;
  EXPECT_FALSE(workspace.target()->profileBuilt);
  workspace.setTargetWithoutProfile("t", kTarget + "ACGT");
  const auto second = workspace.target()->indexed;
  workspace.setTargetName("renamed");  // a new snapshot over the same bases

  TaskProgress progress;
  TargetCompositionProfile stale = compositionProfileOf(*workspace.target(), progress);
  EXPECT_FALSE(workspace.installProfile(first, stale));
  EXPECT_FALSE(workspace.target()->profileBuilt);
  const TargetCompositionProfile current = compositionProfileOf(*workspace.target(), progress);
  EXPECT_TRUE(workspace.installProfile(second, current));
  EXPECT_TRUE(workspace.target()->profileBuilt);
  EXPECT_EQ(workspace.target()->name, "renamed");
  EXPECT_EQ(workspace.target()->profile.lastPosition(), current.lastPosition());
  EXPECT_GT(current.lastPosition(), 0);
}

}  // namespace
}  // namespace quillon
