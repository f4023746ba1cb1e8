/*
 * Runs "quillon-cli convert --target" on files written into a temporary folder and checks the
 * FASTA it prints. It also checks that a bad file gives one stderr line naming the file, with
 * status 2. Files are written with saveFileAtomically, and the folder is removed after each test.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/file_io.h"
#include "tests/support/cli_run.h"

namespace {

using quillon::testing::CliRun;
using quillon::testing::runCli;
using quillon::testing::shellQuoted;

namespace fs = std::filesystem;

// The path is quoted for the shell, so spaces in it do not split the argument.
CliRun convertTarget(const fs::path& file) {
  return runCli("convert --target " + shellQuoted(file));
}

// Each test gets a folder named after the process id, which keeps test processes running at the
// same time apart. TearDown deletes the folder.
class ConvertCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("quillon-convert-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Returns the full path, so the test can pass it to convert and look for it in the messages.
  fs::path write(const std::string& name, const std::string& bytes) {
    quillon::saveFileAtomically(folder_ / name, bytes);
    return folder_ / name;
  }
  fs::path folder_;
};

// 130 bases are printed as lines of 60, 60 and 10. The FASTA name "pX" comes from the LOCUS line.
TEST_F(ConvertCommand, PrintsTheTargetAsFastaInLinesOf60) {
  std::string bases;
  for (int i = 0; i < 130; ++i) bases += "ACGT"[i % 4];
  const CliRun run =
      convertTarget(write("plasmid.gb", "LOCUS       pX  130 bp\nORIGIN\n" + bases + "\n//\n"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, ">pX\n" + bases.substr(0, 60) + "\n" + bases.substr(60, 60) + "\n" +
                         bases.substr(120) + "\n");
  EXPECT_EQ(run.err, "");
}

// A 112-byte binary header with two non-zero bytes, followed by the bases. The printed name is the
// file name.
TEST_F(ConvertCommand, ReadsAStriderDocument) {
  std::string document(112, '\0');
  document[1] = 1;
  document[31] = 4;
  const CliRun run = convertTarget(write("p.xdna", document + "ACGT"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, ">p.xdna\nACGT\n");
}

TEST_F(ConvertCommand, BadFilesGiveOneLineNamingTheFileAndStatus2) {
  // A GenBank record without ORIGIN, an xdna file of 30 bytes (shorter than the 112-byte header
  // above), and a file that does not exist.
  const fs::path cases[] = {
      write("no_origin.gb", "LOCUS       pX\nFEATURES  source  1..9\n"),
      write("cut.xdna", std::string(30, '\0')),
      folder_ / "missing.fa",
  };
  for (const fs::path& file : cases) {
    const CliRun run = convertTarget(file);
    EXPECT_EQ(run.status, 2) << file;
    EXPECT_EQ(run.out, "") << file;
    EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
