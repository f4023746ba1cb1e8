#include "engine/io/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/user_error.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public testing::TemporaryFolderTest {
 protected:
  std::size_t entriesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
};

TEST_F(FileIoTest, SaveReplacesTheFileAndLeavesNoTemporary) {
  const fs::path file = folder_ / "list é.qpl";
  saveFileAtomically(file, "old");
  saveFileAtomically(file, "new content");
  EXPECT_EQ(readWholeFile(file), "new content");
  EXPECT_EQ(entriesInFolder(), 1u);
}

TEST_F(FileIoTest, FailedWriteIsReportedAndKeepsThePreviousFile) {
  const fs::path file = folder_ / "list.qpl";
  saveFileAtomically(file, "previous");
  // A file size limit stands in for a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4;
  ::setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_THROW(saveFileAtomically(file, "a much longer new version"), UserError);
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(readWholeFile(file), "previous");
  EXPECT_EQ(entriesInFolder(), 1u);
}

TEST_F(FileIoTest, ReadOnlyFolderIsReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const fs::path file = folder_ / "prefs";
  saveFileAtomically(file, "kept");
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_THROW(saveFileAtomically(file, "lost"), UserError);
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(readWholeFile(file), "kept");
}

TEST_F(FileIoTest, ReadingRefusesMissingFoldersAndOversizedFiles) {
  EXPECT_THROW(readWholeFile(folder_ / "absent"), UserError);
  EXPECT_THROW(readWholeFile(folder_), UserError);
  saveFileAtomically(folder_ / "big", std::string(100, 'A'));
  EXPECT_THROW(readWholeFile(folder_ / "big", 10), UserError);
  try {
    readWholeFile(folder_ / "absent");
  } catch (const UserError& e) {
    EXPECT_NE(std::string(e.what()).find("absent"), std::string::npos);
  }
}

// Devices and pipes announce no size: the limit is checked while they are read.
TEST(FileReading, EndlessDeviceStopsAtTheLimitWithTheKindOfFile) {
  try {
    readWholeFile("/dev/zero", 1'000'000, "a target file");
    FAIL() << "an endless device was read";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(),
                 "The file \"/dev/zero\" is too large (more than 1 MB): a target file can hold "
                 "at most 1 MB.");
  }
}

}  // namespace
}  // namespace quillon
