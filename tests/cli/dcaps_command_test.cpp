/*
 * Runs "quillon-cli dcaps" on shipped test targets and on enzyme lists written for a test, and
 * compares the tab-separated rows it prints. Each row has ten fields, the last being its 0-based
 * index. Bad input must give status 2, no stdout, and a single stderr line that contains the
 * expected text.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/file_io.h"
#include "tests/support/cli_run.h"
#include "tests/support/text_lines.h"

namespace {

using quillon::testing::CliRun;
using quillon::testing::linesOf;
using quillon::testing::runCli;

namespace fs = std::filesystem;

// arguments go to the shell as typed, so every path in them must already be quoted.
CliRun runDcaps(const std::string& arguments) { return runCli("dcaps " + arguments); }

// Wraps the path in single quotes for the shell.
std::string dataFile(const std::string& name) {
  return "'" + (fs::path(QUILLON_TEST_DATA_DIR) / "dcaps" / name).string() + "'";
}

// Ten column names, so every row must hold exactly nine tabs.
const std::string kHeader =
    "#enzyme\tsite\ttarget\tanalysis\tversion\tstrand\tprimer\tnext_up\tnext_down\tindex";

class DcapsCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("quillon-dcaps-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string write(const std::string& name, const std::string& text) {
    quillon::saveFileAtomically(folder_ / name, text);
    return "'" + (folder_ / name).string() + "'";
  }
  fs::path folder_;
};

TEST_F(DcapsCommand, PrintsTheRowsOfARealTargetWithTheShippedEnzymes) {
  // 3 kb of a Leptospira contig, its base 1500 (t) marked as the SNP.
  const CliRun run = runDcaps("--target " + dataFile("leptospira_3kb_snp.fasta") + " --subst g");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> rows = linesOf(run.out);
  // Only the count is bounded here. Rows 1 and 4 are compared in full, and the loop below checks
  // the shape of every row.
  ASSERT_GT(rows.size(), 50u);
  EXPECT_EQ(rows[0], kHeader);
  // GCATC over the wild type's t, read in one orientation: no other site in the target.
  EXPECT_EQ(rows[1], "BmsI\tGCATC\tGCAtC\tCAPS\tWT \tFwd\t\tNone\tNone\t0");
  EXPECT_EQ(rows[4], "AluBI\tAGCT\tAgCT\tCAPS\tMUT \tFwd\t\t577\t586\t3");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(std::count(rows[i].begin(), rows[i].end(), '\t'), 9) << rows[i];
    // The index field runs from 0 in step with the row, so row i ends with i - 1.
    EXPECT_TRUE(rows[i].ends_with("\t" + std::to_string(i - 1))) << rows[i];
  }
}

TEST_F(DcapsCommand, ReadsTheEnzymesOfAnEnzymeListFile) {
  // Four enzymes. CviKI-1 has "Use it" set to False. EcoRI has "In stock" False and "Use it" True.
  const std::string list = write(
      "few.qrl",
      "#Quillon Restriction Enzymes list\n#Version: 1.9.0\n#Suppliers:N=New England Biolabs;\n"
      "#Name\tIsoschizomers\tRecognition sequence\tSuppliers\tIn stock\tUse it\tdCAPS validated\n"
      "AluI\t\tAG^CT\tN\tTrue\tTrue\tFalse\n"
      "EcoRI\t\tG^AATTC\tN\tFalse\tTrue\tFalse\n"
      "CviKI-1\t\tRG^CY\tN\tFalse\tFalse\tFalse\n"
      "BfaI\t\tC^TAG\tN\tFalse\tTrue\tFalse\n");
  // The pWM5 replicon, its base 194 (g of AGCT) marked as the SNP.
  const CliRun run =
      runDcaps("--target " + dataFile("pWM5_snp.embl") + " --subst a --enzymes " + list);
  ASSERT_EQ(run.status, 0) << run.err;
  // Only AluI and BfaI produce rows, with indexes 0 and 1.
  EXPECT_EQ(run.out, kHeader +
                         "\n"
                         // Read on both strands, the palindrome shows once.
                         "AluI\tAGCT\tAgCT\tCAPS\tWT \tFwd\t\t24\tNone\t0\n"
                         "BfaI\tCTAG\tATAg\tdCAPS\tWT \tFwd\tGCACAGAAGCTCTGTCATGGCTGAAAGCGGGTCTA"
                         "\tNR\tNone\t1\n");
}

TEST_F(DcapsCommand, BadInputGivesOneLineAndStatus2) {
  // A ten-base target, which the command asks to be trimmed.
  const std::string shortTarget = write("short.fa", ">short\nACGTaCGTAC\n");
  const std::string notEnzymes = write("notes.txt", "nothing to see\n");
  const std::string target = dataFile("pWM5_snp.embl");
  struct Case {
    std::string arguments;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"--target " + target + " --subst 'c, t'",
       "You typed: ' c, t ' but you can only choose a single nucleotide substitution with  a, c, "
       "t."},
      {"--target " + shortTarget + " --subst g", "You have to trim the target sequence"},
      {"--target " + target + " --subst a --enzymes " + notEnzymes,
       "is neither an enzyme list file nor a REBASE data file."},
      {"--target " + target + " --subst a --enzymes '" + (folder_ / "none.qrl").string() + "'",
       "none.qrl"},
  };
  for (const Case& c : cases) {
    const CliRun run = runDcaps(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_EQ(run.out, "") << c.arguments;
    // linesOf must find exactly one line, so a message broken over several lines fails here.
    EXPECT_EQ(linesOf(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
