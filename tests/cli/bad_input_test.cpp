/*
 * Gives every quillon-cli command that reads a file a set of unusable files and checks that each
 * one is refused. Each refusal must have status 2, empty stdout, and one stderr line naming the
 * file. Every file is named with spaces and non-ASCII letters. An empty file is refused too,
 * except by convert, which prints an empty target.
 */
#include "tests/support/bad_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/input_limits.h"
#include "tests/support/cli_run.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::runCli;
using testing::shellQuoted;

// A valid target, so that the dcaps enzymes case gets past its target and reaches the enzyme file
// under test.
const fs::path kGoodTarget = fs::path(QUILLON_TEST_DATA_DIR) / "dcaps" / "pWM5_snp.embl";

// A command that reads a file: its arguments around the file, and the most bytes that
// file may hold.
struct FileDoor {
  // Used in the bad file names and in the trace of a failing case.
  std::string label;
  // The command text placed before the quoted file.
  std::string before;
  std::string after;
  // The size limit for this kind of file. The huge file is made one byte larger than this.
  std::int64_t maxBytes;
};

// Two of the cases read a target, one reads a primer list and one reads an enzyme list, and each
// has its own byte limit.
const std::vector<FileDoor> kDoors = {
    {"convert", "convert --target", "", kMaxTargetFileBytes},
    {"list", "list", "", kMaxPrimerFileBytes},
    {"dcapsTarget", "dcaps --subst a --target", "", kMaxTargetFileBytes},
    {"dcapsEnzymes", "dcaps --subst a --target " + shellQuoted(kGoodTarget) + " --enzymes", "",
     kMaxEnzymeFileBytes},
};

class CliBadInput : public testing::TemporaryFolderTest {
 protected:
  // For example, door "list" and kind "missing.txt" give a path in folder_ named from
  // kAwkwardName, then " list missing.txt".
  fs::path awkwardPath(const std::string& door, std::string_view kind) const {
    return folder_ / (std::string(testing::kAwkwardName) + " " + door + " " + std::string(kind));
  }

  // The bad files of one door, named with spaces and letters outside ASCII. The folder
  // itself stands for a folder given as a file.
  std::vector<fs::path> badFiles(const FileDoor& door) const {
    // The folder is passed where a file is expected. The missing file is never created.
    std::vector<fs::path> files = {folder_, awkwardPath(door.label, "missing.txt")};
    files.push_back(awkwardPath(door.label, "picture.png"));
    testing::writeBytes(files.back(), testing::binaryGarbage());
    files.push_back(awkwardPath(door.label, "failing.txt"));
    testing::makeFileFailingOnRead(files.back());
    files.push_back(awkwardPath(door.label, "huge.txt"));
    // A sparse file reaches the size without writing its bytes to disk.
    testing::makeSparseFile(files.back(), door.maxBytes + 1);
    const fs::path locked = awkwardPath(door.label, "locked.txt");
    // A file without read permission is added only if makeFileWithoutPermission succeeds, so the
    // list can hold one case fewer.
    if (testing::makeFileWithoutPermission(locked)) files.push_back(locked);
    return files;
  }
};

// The whole file path must appear in the message, so the name's spaces and non-ASCII letters must
// be printed as they are.
void expectOneLineNaming(const CliRun& run, const fs::path& file) {
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(run.out, "");
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
}

TEST_F(CliBadInput, EveryBadFileGivesStatus2AndOneLineNamingIt) {
  for (const FileDoor& door : kDoors) {
    for (const fs::path& file : badFiles(door)) {
      SCOPED_TRACE(door.label + " " + file.filename().string());
      const CliRun run = runCli(door.before + " " + shellQuoted(file) + " " + door.after);
      expectOneLineNaming(run, file);
      // A file over the size limit must also state the limit, formatted by byteCountText.
      if (file.filename().string().ends_with("huge.txt")) {
        EXPECT_NE(run.err.find("can hold at most " + byteCountText(door.maxBytes)),
                  std::string::npos)
            << run.err;
      }
    }
  }
}

// An empty target is an empty raw target, which convert prints; every other command needs
// something in its file.
TEST_F(CliBadInput, EmptyFileIsAnEmptyTargetOrARefusalNamingIt) {
  // Each empty file is named after its case, so a message naming the wrong file does not match.
  for (const FileDoor& door : kDoors) {
    SCOPED_TRACE(door.label);
    const fs::path empty = awkwardPath(door.label, "empty.txt");
    testing::writeBytes(empty, "");
    const CliRun run = runCli(door.before + " " + shellQuoted(empty) + " " + door.after);
    if (door.label == "convert") {
      EXPECT_EQ(run.status, 0) << run.err;
      // The target name printed is the file name, since an empty file gives no name of its own.
      EXPECT_EQ(run.out, ">" + empty.filename().string() + "\n");
    } else {
      expectOneLineNaming(run, empty);
    }
  }
}

TEST_F(CliBadInput, NameHoldingALineEndStillGivesOneLine) {
  // The newline in the file name would split the message into two lines unless it is written as
  // the two characters backslash and n.
  const fs::path file = folder_ / "two\nlines.fa";
  testing::writeBytes(file, testing::binaryGarbage());
  const CliRun run = runCli("convert --target " + shellQuoted(file));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_NE(run.err.find("two\\nlines.fa"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace quillon
