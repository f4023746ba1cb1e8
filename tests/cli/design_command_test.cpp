/*
 * Runs the design subcommand through runCli and checks its tab-separated table on standard output
 * and its report on standard error. The rows helper checks the header line, then splits each later
 * line into fields and expects ten per row. The tests use these rows to check primer lengths,
 * positions, clamps, lowercase marks, imposed primers, Tms under reaction conditions, the
 * specificity columns and option refusals. Each run starts the program afresh, so nothing carries
 * over between runs except the temporary genome that the specificity test writes and then removes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/text_lines.h"

namespace {

using quillon::testing::CliRun;
using quillon::testing::fieldsOf;
using quillon::testing::linesOf;
using quillon::testing::runCli;

// The target paths are single-quoted for the shell, and each prefix ends with a space so that
// options can be appended directly.
const std::string kMito =
    std::string("design --target '") + QUILLON_TEST_DATA_DIR + "/design/mito_3kb.fasta' ";
const std::string kMarked =
    std::string("design --target '") + QUILLON_TEST_DATA_DIR + "/design/mito_1200_marked.fasta' ";
// The ten columns of the table. The specificity test appends three more columns to this header.
const std::string kHeader =
    "#forward\tforward_position\tforward_tm\tforward_quality\treverse\treverse_position\t"
    "reverse_tm\treverse_quality\tamplicon_length\tpair_score";

// The result rows, each split into its fields, after checking the header.
std::vector<std::vector<std::string>> rows(const CliRun& run) {
  std::vector<std::string> lines = linesOf(run.out);
  EXPECT_FALSE(lines.empty());
  // Returns early so that lines.front() is never read on empty output; the EXPECT above has
  // already recorded the failure.
  if (lines.empty()) return {};
  EXPECT_EQ(lines.front(), kHeader);
  std::vector<std::vector<std::string>> fields;
  // Starts at 1 to skip the header, so the result holds only result rows.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    fields.push_back(fieldsOf(lines[i]));
    // Streams the whole line, so a failure shows which row had the wrong field count.
    EXPECT_EQ(fields.back().size(), 10u) << lines[i];
  }
  return fields;
}

TEST(CliDesign, DefaultsSearchTheWholeTargetAndPrintTheCompletionOnStandardError) {
  const CliRun run = runCli(kMito);
  ASSERT_EQ(run.status, 0) << run.err;
  // With no --pairs option the run yields 100 rows, and the last line of standard error must
  // report the same count.
  EXPECT_EQ(rows(run).size(), 100u);
  // With no zones given, the report shows the forward zone 1-3000, the reverse zone 0-2999 and
  // amplicon lengths of 20-2999. Only the start is compared here because the count follows.
  EXPECT_TRUE(
      run.err.starts_with("forward zone: 1-3000\nreverse zone: 0-2999\n"
                          "amplicon length: 20-2999\nFound "))
      << run.err;
  // Compared exactly, including the double space before "primer pairs".
  EXPECT_TRUE(run.err.ends_with("Found 100  primer pairs\n")) << run.err;
}

TEST(CliDesign, ZonesLengthsAndClampShapeTheRows) {
  // "50-" leaves the forward zone open at its end, and "-550" leaves the reverse zone open at its
  // start. The expected bounds match a shortest amplicon of 20: 531 + 20 - 1 = 550 and 50 + 20 - 1
  // = 69, and the longest is 550 - 50 + 1 = 501.
  const CliRun run = runCli(kMito +
                            "--forward-zone 50- --reverse-zone -550 --pairs 7 --gc-clamp 2 "
                            "--length 20-22");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(
      run.err.starts_with("forward zone: 50-531\nreverse zone: 69-550\n"
                          "amplicon length: 20-501\n"))
      << run.err;
  const auto found = rows(run);
  ASSERT_EQ(found.size(), 7u);
  // Scores must fall or stay equal from row to row. Starting at 101 lets the first row pass with
  // any score up to 101.
  int previousScore = 101;
  for (const auto& row : found) {
    // Field 0 is the forward primer and field 4 is the reverse primer. Both must meet the length
    // range and the clamp.
    for (const std::string& primer : {row[0], row[4]}) {
      EXPECT_GE(primer.size(), 20u);
      EXPECT_LE(primer.size(), 22u);
      // --gc-clamp 2 requires the last two bases to be G or C, in either case. This line and the
      // next check one base each.
      EXPECT_NE(std::string("GCgc").find(primer.back()), std::string::npos) << primer;
      EXPECT_NE(std::string("GCgc").find(primer[primer.size() - 2]), std::string::npos) << primer;
    }
    EXPECT_GE(std::stoi(row[1]), 50);
    EXPECT_LE(std::stoi(row[5]), 550);
    // amplicon_length counts both ends. For example, forward position 50 and reverse position 550
    // give 501.
    EXPECT_EQ(std::stoi(row[8]), std::stoi(row[5]) - std::stoi(row[1]) + 1);
    EXPECT_LE(std::stoi(row[9]), previousScore);
    previousScore = std::stoi(row[9]);
  }
}

TEST(CliDesign, LowerCaseOptionsFollowTheMarksOfTheTarget) {
  // With --lowercase-end 1, the last base of both primers must be lowercase, which follows the
  // marks in the marked target.
  const CliRun atEnd = runCli(kMarked + "--lowercase-end 1 --pairs 20");
  ASSERT_EQ(atEnd.status, 0) << atEnd.err;
  const auto found = rows(atEnd);
  ASSERT_FALSE(found.empty());
  for (const auto& row : found) {
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(row[0].back()))) << row[0];
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(row[4].back()))) << row[4];
  }
  // --no-lowercase must give all-uppercase primers, even on the marked target.
  const CliRun none = runCli(kMarked + "--no-lowercase --pairs 20");
  ASSERT_EQ(none.status, 0) << none.err;
  for (const auto& row : rows(none)) {
    for (const std::string& primer : {row[0], row[4]}) {
      for (char c : primer) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << primer;
    }
  }
}

TEST(CliDesign, AnImposedPrimerPairsWithTheOtherStrand) {
  // The imposed forward primer is expected at 141 with quality 100. The forward zone collapses to
  // 141-141, and the reverse zone becomes 141 + 200 - 1 = 340 to 141 + 600 - 1 = 740.
  const CliRun run = runCli(kMito + "--forward GAGTCGCCCTCCAAGTCACT --amplicon 200-600 --pairs 5");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto found = rows(run);
  ASSERT_EQ(found.size(), 5u);
  for (const auto& row : found) {
    EXPECT_EQ(row[0], "GAGTCGCCCTCCAAGTCACT");
    EXPECT_EQ(row[1], "141");
    EXPECT_EQ(row[3], "100");
  }
  EXPECT_TRUE(run.err.starts_with("forward zone: 141-141\nreverse zone: 340-740\n")) << run.err;

  // Given as the reverse primer it lies on the wrong strand.
  const CliRun wrongStrand = runCli(kMito + "--reverse GAGTCGCCCTCCAAGTCACT");
  // Both refusals end with status 2, and their messages are compared verbatim.
  EXPECT_EQ(wrongStrand.status, 2);
  EXPECT_EQ(wrongStrand.err,
            "quillon-cli: The imposed primer doesn't match to the strand you want\n");
  // A sequence not found in the target gives a different message from the wrong-strand case.
  const CliRun absent = runCli(kMito + "--reverse ACGTACGTACGTACGTAAAA");
  EXPECT_EQ(absent.status, 2);
  EXPECT_EQ(absent.err,
            "quillon-cli: Caution : the given primer doesn't match to the target. (At least wth "
            "the choosen parameters.)\n");
}

// The Tm of every candidate is taken under the reaction conditions: more salt raises it, so the
// same Tm range keeps other primers, each printed with the Tm the conditions give it.
TEST(CliDesign, ReactionConditionsGiveTheTmsThePrimersAreChosenBy) {
  const CliRun standard = runCli(kMito + "--pairs 5");
  const CliRun salty = runCli(kMito + "--pairs 5 --na 200 --mg 2 --dntp 0.5");
  ASSERT_EQ(salty.status, 0) << salty.err;
  // Passing the default conditions explicitly must print exactly what the run without options
  // prints.
  EXPECT_EQ(runCli(kMito + "--pairs 5 --na 50 --mg 0 --dntp 0 --oligo 300").out, standard.out);
  EXPECT_NE(salty.out, standard.out);
  ASSERT_EQ(rows(salty).size(), 5u);
  for (const std::vector<std::string>& row : rows(salty)) {
    // Each salty primer is passed to the tm subcommand with the same conditions.
    const CliRun tm = runCli("tm --na 200 --mg 2 --dntp 0.5 " + row[0]);
    const std::string shown = linesOf(tm.out).at(1);
    // The design's Tm is the whole degrees of the one tm prints.
    EXPECT_EQ(row[2],
              std::to_string(static_cast<long>(std::stod(shown.substr(shown.find('\t') + 1)))))
        << row[0];
  }
}

// The pairs checked on a genome holding their stretch of the target twice: once in the
// target's own record, once more in a second record.
TEST(CliDesign, SpecificityMarksOrDropsPairsWithOtherProducts) {
  // The bases of the target are gathered without FASTA header lines so they can be written into a
  // new genome.
  const std::filesystem::path mito =
      std::filesystem::path(QUILLON_TEST_DATA_DIR) / "design" / "mito_3kb.fasta";
  std::string bases;
  for (const std::string& line : linesOf(quillon::testing::fileText(mito))) {
    if (!line.starts_with(">")) bases += line;
  }
  const std::filesystem::path genome =
      std::filesystem::temp_directory_path() /
      ("quillon-specificity-" + std::to_string(::getpid()) + ".fa");
  // The record "copy" holds bases 51 to 850 of the target (substr(50, 800)). The forward zone
  // 100-150 and the reverse zone 500-550 fall inside it, so each pair has one extra product.
  std::ofstream(genome) << ">mito\n" << bases << "\n>copy\n" << bases.substr(50, 800) << "\n";
  const std::string zones = "--forward-zone 100-150 --reverse-zone 500-550 --pairs 5 ";
  // Specificity appends the off-target count, the best off-target site and a yes/no column.
  const std::string header = kHeader + "\toff_target_products\tbest_off_target_site\tspecific";

  const CliRun alone = runCli(kMito + zones + "--specificity '" + mito.string() + "'");
  ASSERT_EQ(alone.status, 0) << alone.err;
  std::vector<std::string> lines = linesOf(alone.out);
  // Expects the header plus the five requested pairs.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], header);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].ends_with("\tyes")) << lines[i];
    // Field 10 is off_target_products, which must be zero against the target alone.
    EXPECT_EQ(fieldsOf(lines[i]).at(10), "0") << lines[i];
  }
  EXPECT_NE(alone.err.find("Specificity on mito_3kb.fasta: 5 specific pairs of the 5 checked\n"),
            std::string::npos)
      << alone.err;

  const CliRun twice = runCli(kMito + zones + "--specificity '" + genome.string() + "'");
  ASSERT_EQ(twice.status, 0) << twice.err;
  lines = linesOf(twice.out);
  ASSERT_EQ(lines.size(), 6u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = fieldsOf(lines[i]);
    EXPECT_EQ(fields.at(10), "1") << lines[i];
    // Against the two-record genome, each pair reports one off-target product, 100 in field 11,
    // and "no" in the specific column.
    EXPECT_EQ(fields.at(11), "100") << lines[i];
    EXPECT_EQ(fields.at(12), "no") << lines[i];
  }
  const CliRun dropped =
      runCli(kMito + zones + "--specific-only --specificity '" + genome.string() + "'");
  ASSERT_EQ(dropped.status, 0) << dropped.err;
  EXPECT_EQ(linesOf(dropped.out).size(), 1u) << dropped.out;
  // Every pair was ranked and checked in search of a specific one.
  EXPECT_NE(dropped.err.find(": 0 specific pairs of the "), std::string::npos) << dropped.err;
  // Removes the temporary genome written above.
  std::filesystem::remove(genome);
}

TEST(CliDesign, BadOptionsAreRefusedWithOneLine) {
  // Each entry is appended to the target option alone. Every one must end with status 2, print
  // nothing on standard output and give a single line on standard error.
  const char* bad[] = {
      "--length 0-20",
      "--length 20-",
      "--amplicon 300-100",
      "--forward-zone 1-5000",
      "--reverse-zone abc",
      "--qmin 101",
      "--pairs 0",
      "--no-lowercase --lowercase-end 2",
      "--forward ACGTACGTACGTACGTACGT --reverse ACGTACGTACGTACGTACGT",
      "--forward ACGTNACGTACGTACGTACG",
      "--na 0",
      "--oligo 0",
      "--mg 1,5",
      "--dntp 2 --mg 1 --na 0",
      "--specificity /nonexistent/genome.fa",
      "--specificity - --off-target-score 101",
      "--specific-only",
      "--specificity - --specific-only",
  };
  for (const char* options : bad) {
    const CliRun run = runCli(kMito + options);
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_TRUE(run.out.empty()) << options;
    // Exactly one newline on standard error means a one-line message.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << options << ": " << run.err;
  }
  // A missing target file is refused with the same status.
  const CliRun missing = runCli("design --target /nonexistent/target.fasta");
  EXPECT_EQ(missing.status, 2);
}

}  // namespace
