/*
 * Runs the list subcommand on primer files from the test data folder and compares its five-column
 * table of id, sequence, length, quality and Tm. A .qpl list, a tab-delimited file read with
 * --skip-title and a FASTA file are checked line for line. Malformed, missing or wrongly addressed
 * inputs must end with status 2 and exactly one line on standard error.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/cli_run.h"

namespace {

using quillon::testing::CliRun;
using quillon::testing::runCli;
using quillon::testing::shellQuoted;

namespace fs = std::filesystem;

// Folder of the primer list fixtures used by every test below.
const fs::path kData = fs::path(QUILLON_TEST_DATA_DIR) / "primers";

// The file's own notes and Tm texts (90/36, 70/32, 80/40) are not what the rating gives: the
// primers are printed as the standard quality settings rate them.
TEST(ListCommand, PrintsAPrimerListFileRatedAfresh) {
  // shellQuoted keeps a path with spaces or quotes as one argument.
  const CliRun run = runCli("list " + shellQuoted(kData / "old_version_1_6_1.qpl"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "#id\tsequence\tlength\tquality\ttm\n"
            "Pr0001\tACGTACGTACGT\t12\t0\t39\n"
            "Pr0002\tTTTTAAAACCCC\t12\t0\t29\n"
            "Pr0003\tGGGCCCAAATTT\t12\t37\t37\n");
}

TEST(ListCommand, PrintsDelimitedAndFastaFiles) {
  const CliRun tab = runCli("list --skip-title " + shellQuoted(kData / "sequence_and_id_tab.txt"));
  EXPECT_EQ(tab.status, 0) << tab.err;
  // The primer holding N is rated ND and has an empty Tm field, while its lowercase bases are
  // printed as given.
  EXPECT_EQ(tab.out,
            "#id\tsequence\tlength\tquality\ttm\n"
            "Pr0001\tACGTACGTAC\t10\t4\t27\n"
            "Pr0002\tggccttaaNN\t10\tND\t\n"
            "Pr0003\tTTTTGGGG\t8\t0\t13\n");
  const CliRun fasta = runCli("list " + shellQuoted(kData / "primers.fasta"));
  EXPECT_EQ(fasta.status, 0) << fasta.err;
  // The FASTA id keeps the whole header text, and the Tm of the six-base primer may be negative
  // (-2).
  EXPECT_EQ(fasta.out,
            "#id\tsequence\tlength\tquality\ttm\n"
            "Pr0001 forward\tACGTACGTACGT\t12\t0\t39\nPr0002\tggcctt\t6\t0\t-2\n");
}

TEST(ListCommand, MalformedFilesGiveOneLineAndStatus2) {
  const fs::path cut = kData / "cut_short.qpl";
  const CliRun run = runCli("list " + shellQuoted(cut));
  // A list read in part is refused as every command refuses it: nothing is printed.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // The message must name the file that was cut short.
  EXPECT_NE(run.err.find(cut.string()), std::string::npos);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);

  // Covers a missing file, an unknown column name in two positions, a semicolon file read with
  // default settings, and a path that treats a file as a folder.
  for (const std::string& arguments :
       {"list " + shellQuoted(kData / "missing-file.qpl"),
        "list --columns sequence,id,name " + shellQuoted(kData / "sequence_and_id_tab.txt"),
        "list " + shellQuoted(kData / "sequence_and_id_semicolon.csv"),
        "list --columns sequence,colour " + shellQuoted(kData / "sequence_and_id_tab.txt"),
        "list " + shellQuoted(kData / "primers.fasta") + "/nothing.qpl"}) {
    const CliRun bad = runCli(arguments);
    EXPECT_EQ(bad.status, 2) << arguments;
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
  }
}

}  // namespace
