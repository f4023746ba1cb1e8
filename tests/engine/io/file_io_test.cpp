#include "engine/io/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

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

// A file size limit (ulimit -f) stands in for a full disk. The save runs in a child process
// that keeps the signal's default action, which ends a process writing past the limit: the
// save must come back with an error, the old version and no temporary file all the same.
TEST_F(FileIoTest, SizeLimitFailsTheSaveAndLeavesNoTemporary) {
  const fs::path file = folder_ / "list.qpl";
  saveFileAtomically(file, "previous");
  enum ChildEnd { Refused = 0, Saved = 1, OtherError = 2, SignalLeftPending = 3 };
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit small{};
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &small);
    ChildEnd end = Saved;
    try {
      saveFileAtomically(file, "a much longer new version");
    } catch (const UserError& e) {
      end = std::string(e.what()).find("too large") != std::string::npos ? Refused : OtherError;
    }
    sigset_t pending;
    ::sigpending(&pending);
    if (sigismember(&pending, SIGXFSZ)) end = SignalLeftPending;
    ::_exit(end);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the save ended its process with signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), Refused);
  EXPECT_EQ(readWholeFile(file), "previous");
  EXPECT_EQ(entriesInFolder(), 1u);
}

// Saving keeps what the user set up around a file: links stay links and the file they lead
// to receives the content (beside which the temporary file is made), permissions stay, and
// a file marked read-only is refused even for root, who could write it.
struct SaveCase {
  const char* label;
  // Lays out the folder and returns the path the save is given.
  std::function<fs::path(const fs::path& folder)> layOut;
  const char* fileHoldingTheContent;  // within the folder
  bool saved;                         // false: refused, the old content stays
  fs::perms permissionsAfter;
};

void writeWithPermissions(const fs::path& file, fs::perms permissions) {
  fs::create_directories(file.parent_path());
  saveFileAtomically(file, "old");
  fs::permissions(file, permissions);
}

constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms kGroupReads = kPrivate | fs::perms::group_read;
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read;

std::vector<fs::path> temporaryFilesUnder(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST_F(FileIoTest, SaveKeepsLinksPermissionsAndReadOnlyFiles) {
  const SaveCase cases[] = {
      {"LinkBeside",
       [](const fs::path& folder) {
         writeWithPermissions(folder / "real.qpl", kGroupReads);
         fs::create_symlink("real.qpl", folder / "link.qpl");
         return folder / "link.qpl";
       },
       "real.qpl", true, kGroupReads},
      {"LinkIntoAnotherFolderThroughALink",
       [](const fs::path& folder) {
         writeWithPermissions(folder / "lists" / "real.qpl", kPrivate);
         fs::create_directories(folder / "desk");
         fs::create_symlink("../lists/real.qpl", folder / "desk" / "first link");
         fs::create_symlink(folder / "desk" / "first link", folder / "second link");
         return folder / "second link";
       },
       "lists/real.qpl", true, kPrivate},
      {"LinkToAFileNotYetMade",
       [](const fs::path& folder) {
         fs::create_symlink("made.qpl", folder / "link.qpl");
         return folder / "link.qpl";
       },
       "made.qpl", true,
       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
           fs::perms::others_read},
      {"PrivateFile",
       [](const fs::path& folder) {
         writeWithPermissions(folder / "private.qpl", kPrivate);
         return folder / "private.qpl";
       },
       "private.qpl", true, kPrivate},
      {"ReadOnlyFile",
       [](const fs::path& folder) {
         writeWithPermissions(folder / "kept.qpl", kReadOnly);
         return folder / "kept.qpl";
       },
       "kept.qpl", false, kReadOnly},
      {"LinkToAReadOnlyFile",
       [](const fs::path& folder) {
         writeWithPermissions(folder / "kept.qpl", kReadOnly);
         fs::create_symlink("kept.qpl", folder / "link.qpl");
         return folder / "link.qpl";
       },
       "kept.qpl", false, kReadOnly},
  };
  // A new file gets what this mask leaves of read and write for all.
  const mode_t previousMask = ::umask(022);
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path folder = folder_ / c.label;
    fs::create_directories(folder);
    const fs::path given = c.layOut(folder);
    const bool givenWasLink = fs::is_symlink(given);
    const fs::path holder = folder / c.fileHoldingTheContent;
    if (c.saved) {
      EXPECT_NO_THROW(saveFileAtomically(given, "new"));
      EXPECT_EQ(readWholeFile(holder), "new");
    } else {
      EXPECT_THROW(saveFileAtomically(given, "new"), UserError);
      EXPECT_EQ(readWholeFile(holder), "old");
    }
    EXPECT_EQ(fs::is_symlink(given), givenWasLink);
    EXPECT_EQ(fs::status(holder).permissions(), c.permissionsAfter);
    EXPECT_EQ(temporaryFilesUnder(folder), std::vector<fs::path>());
  }
  ::umask(previousMask);
}

// Another user's file that this user may change (root here) keeps its owner and group.
TEST_F(FileIoTest, SaveKeepsTheOwnerWhereItMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const fs::path file = folder_ / "shared.qpl";
  saveFileAtomically(file, "old");
  constexpr uid_t kOtherUser = 4242;
  constexpr gid_t kOtherGroup = 4343;
  ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherGroup), 0);
  saveFileAtomically(file, "new");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, kOtherUser);
  EXPECT_EQ(status.st_gid, kOtherGroup);
  EXPECT_EQ(readWholeFile(file), "new");
}

TEST_F(FileIoTest, RefusalsSayWhy) {
  saveFileAtomically(folder_ / "kept.qpl", "old");
  fs::permissions(folder_ / "kept.qpl", kReadOnly);
  fs::create_directory(folder_ / "folder.qpl");
  fs::create_symlink("loop b", folder_ / "loop a");
  fs::create_symlink("loop a", folder_ / "loop b");
  // A pipe stands for devices too: a save must never replace one (as root, /dev/null).
  ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0666), 0);
  const std::pair<fs::path, std::string> cases[] = {
      {folder_ / "kept.qpl", "the file is read-only."},
      {folder_ / "folder.qpl", "it is a folder."},
      {folder_ / "pipe", "it is not a regular file."},
      {folder_ / "loop a", std::strerror(ELOOP)},
  };
  for (const auto& [file, why] : cases) {
    SCOPED_TRACE(file.string());
    try {
      saveFileAtomically(file, "new");
      ADD_FAILURE() << "saved";
    } catch (const UserError& e) {
      EXPECT_EQ(std::string(e.what()), "Could not save \"" + file.string() + "\": " + why);
    }
  }
  EXPECT_TRUE(fs::is_fifo(folder_ / "pipe"));
  EXPECT_EQ(temporaryFilesUnder(folder_), std::vector<fs::path>());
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

// A pipe shows how far a reader went: what it left unread is still in the pipe.
TEST(FileReading, PipeIsReadOneBytePastTheLimitAndNoFurther) {
  struct PipeCase {
    std::int64_t limit;
    std::size_t bytesSent;
    bool accepted;
    std::size_t bytesLeftInPipe;
  };
  const PipeCase cases[] = {
      {10, 100, false, 89},
      {10, 11, false, 0},
      {10, 10, true, 0},
      {10, 0, true, 0},
  };
  for (const PipeCase& c : cases) {
    SCOPED_TRACE(c.bytesSent);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string sent(c.bytesSent, 'a');
    ASSERT_EQ(::write(ends[1], sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    ::close(ends[1]);
    const std::string path = "/proc/self/fd/" + std::to_string(ends[0]);
    if (c.accepted) {
      EXPECT_EQ(readWholeFile(path, c.limit), sent);
    } else {
      EXPECT_THROW(readWholeFile(path, c.limit), UserError);
    }
    char rest[256];
    const ssize_t left = ::read(ends[0], rest, sizeof rest);
    EXPECT_EQ(left, static_cast<ssize_t>(c.bytesLeftInPipe));
    ::close(ends[0]);
  }
}

// A pipe sends more than one block's worth: the blocks join in order.
TEST(FileReading, LongPipeArrivesWhole) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::string sent(3 * (1 << 20) + 5, 'a');
  for (std::size_t i = 0; i < sent.size(); i += 4099) sent[i] = static_cast<char>('b' + i % 20);
  std::thread writer([&] {
    std::string_view rest = sent;
    while (!rest.empty()) {
      const ssize_t written = ::write(ends[1], rest.data(), rest.size());
      if (written <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(ends[1]);
  });
  const std::string read = readWholeFile("/proc/self/fd/" + std::to_string(ends[0]), 4 << 20);
  writer.join();
  ::close(ends[0]);
  EXPECT_TRUE(read == sent) << read.size() << " bytes read of " << sent.size();
}

}  // namespace
}  // namespace quillon
