/*
 * Runs the quillon-cli analysis commands (tm, rate, dimers, score) as child processes and checks
 * their exact stdout, stderr and exit status. Good input prints tab-separated rows with a header
 * and exits with 0. Bad input prints nothing on stdout, exactly one line on stderr, and exits with
 * 2. The tests also fix the reaction-condition options and how primer arguments are cleaned.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/cli_run.h"

namespace {

using quillon::testing::CliRun;
using quillon::testing::runCli;

// Case does not change the melting temperature. The mostly-N sequence prints -1.00 instead of
// failing the command.
TEST(CliTm, PrintsOneLinePerSequence) {
  const CliRun run = runCli("tm ACGTACGTACGTACGTACGT acgtacgtacgtacgtacgt NNNNNACGTACGT");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "#sequence\ttm\n"
            "ACGTACGTACGTACGTACGT\t55.46\n"
            "acgtacgtacgtacgtacgt\t55.46\n"
            "NNNNNACGTACGT\t-1.00\n");
}

// Thirteen columns: the sequence, the length, the note, then five criteria, each followed by its
// class.
const std::string kRateHeader =
    "#sequence\tlength\tnote\ttm\ttm_class\tgc\tgc_class\tend_stability\tend_stability_class\t"
    "complexity\tcomplexity_class\tself_end_dimer\tself_end_dimer_class\n";

// The primer ending in R is still listed: its note and every class are ND, and its tm column is
// left empty.
TEST(CliRate, PrintsEveryCriterionWithItsClass) {
  const CliRun run = runCli("rate AGCTGACCTGAAGGCATTCA AGCTGACCTGAAGGCATTCR");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            kRateHeader +
                "AGCTGACCTGAAGGCATTCA\t20\t100\t56\tGood\t50\tGood\t2\tGood\t88\tGood\t0\tGood\n"
                "AGCTGACCTGAAGGCATTCR\t20\tND\t\tND\tND\tND\tND\tND\tND\tND\tND\tND\n");
}

TEST(CliRate, RangesAndLimitCanBeChanged) {
  // Tm 55.90 is 1.1 below 57-67 (half-width 5): 6.6 points, note 93. GC 50 is 5 above
  // 30-45 (half-width 7.5): dev 0.66666669 in 32 bits, 20.0000006 points, note 72.
  const CliRun run = runCli("rate --tm 57-67 --gc 30-45 AGCTGACCTGAAGGCATTCA");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.out,
      kRateHeader + "AGCTGACCTGAAGGCATTCA\t20\t72\t56\tBad\t50\tBad\t2\tGood\t88\tGood\t0\tGood\n");

  // With --deg 2, the primer with three leading n's shows its tm as "56(-1)".
  const CliRun limited = runCli("rate --deg 2 nnnggatccAGCTGACCTGAAGGCATTCA");
  EXPECT_EQ(limited.status, 0);
  EXPECT_NE(limited.out.find("\t56(-1)\t"), std::string::npos) << limited.out;
}

// The first line is the score alone, then the report starts with the pair it concerns. The second
// pair prints only its score of 0 and no report.
TEST(CliDimers, PrintsTheScoreThenTheReport) {
  const CliRun run = runCli("dimers AAAAAAAAAAGCAATATTGC AAAAAAAAAAGCAATATTGC");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with(
      "44\nEnd Primer Dimer : AAAAAAAAAAGCAATATTGC versus AAAAAAAAAAGCAATATTGC\n"))
      << run.out;
  EXPECT_EQ(runCli("dimers GAATTCGGCCGAATTCAAAAA GAATTCGGCCGAATTCAAAAA").out, "0\n");
}

// The alignment has one mark per base of the 20-base primers: 4 slashes, 15 copies of the
// non-ASCII bar, and a colon.
TEST(CliScore, PrintsScoreAndAlignment) {
  const std::string bar = "\u01C0";
  std::string bars;
  for (int i = 0; i < 15; ++i) bars += bar;
  EXPECT_EQ(runCli("score AAAAAAAAAAAAAAAAAAAG AAAAAAAAAAAAAAAAAAAA").out,
            "90\t////" + bars + ":\n");
  // --priming 16 with a mismatch at the 13th base gives a score of 84.
  EXPECT_EQ(runCli("score --priming 16 AAAAAAAAAAAAAAAAAAAAAAAA AAAAAAAAAAAATAAAAAAAAAAA")
                .out.substr(0, 3),
            "84\t");
  // The quotes pass the second sequence with a leading space, and the command still scores the
  // pair, giving 94.
  EXPECT_EQ(runCli("score ACGTACGTACGTACGT ' CGTACGTACGTACGT'").out.substr(0, 3), "94\t");
}

TEST(CliTm, ReactionConditionsAreOptionsWithTheirDefaultsInTheHelp) {
  const std::string primer = " GGCATCAGTTCAGGAACCTTAGCA";
  const CliRun standard = runCli("tm" + primer);
  // Giving the defaults explicitly must produce the same output as giving no option.
  EXPECT_EQ(runCli("tm --na 50 --mg 0 --dntp 0 --oligo 300" + primer).out, standard.out);
  // Mg2+ equal to the dNTP gives the same Tm as no Mg2+, and "50.0" is accepted as 50.
  EXPECT_EQ(runCli("tm --na 50.0 --mg 1 --dntp 1" + primer).out, standard.out);
  EXPECT_EQ(runCli("tm --na 20 --mg 1.5 --dntp 0.2 --oligo 250" + primer).out,
            "#sequence\ttm\nGGCATCAGTTCAGGAACCTTAGCA\t64.64\n");
  const CliRun rated = runCli("rate --na 20 --mg 1.5 --dntp 0.2 --oligo 250" + primer);
  EXPECT_EQ(rated.status, 0) << rated.err;
  EXPECT_NE(rated.out.find("\t65\t"), std::string::npos) << rated.out;
  // The help of each of tm, rate and design must name every option with its unit, range and
  // default.
  for (const char* command : {"tm", "rate", "design"}) {
    const std::string help = runCli(std::string(command) + " --help").out;
    for (const char* text : {"--na", "mM, 0 to 1000 (default 50)", "--mg", "(default 0)", "--dntp",
                             "--oligo", "nM, 0.01 to 1000000 (default 300)"}) {
      EXPECT_NE(help.find(text), std::string::npos) << command << ": " << text;
    }
  }
  // With no monovalent cations, Mg2+ below the dNTP is refused with status 2 and this exact single
  // line.
  const CliRun refused = runCli("tm --na 0 --mg 0.5 --dntp 0.8" + primer);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err,
            "quillon-cli: Without monovalent cations, the Mg2+ (0.5 mM) must exceed the dNTP "
            "(0.8 mM) that binds it, or no cation is left for the melting temperature.\n");
}

// Each case is missing an argument, has a malformed or out-of-range value, or gives too short a
// sequence. One case gives --deg the largest 64-bit value.
TEST(CliInput, BadInputGetsOneLineAndStatusTwo) {
  for (const char* arguments :
       {"tm",
        "tm ''",
        "tm 123",
        "tm A",
        "rate A",
        "rate --gc 60-40 ACGT",
        "rate --tm 50to60 ACGT",
        "rate --deg 0 ACGT",
        "rate --deg 2049 ACGT",
        "rate --deg 9223372036854775807 NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
        "dimers ACGT",
        "dimers ACGT ''",
        "score ACGT",
        "score ACGT 'AC-T'",
        "score --priming -5 ACGT ACGT",
        "score --priming 21 ACGTACGTACGTACGTACGT ACGTACGTACGTACGTACGT",
        "score ACGTACGTAC ACGTACGTAC",
        "tm --na 1e3 ACGTACGT",
        "tm --oligo 0 ACGTACGT",
        "tm --mg 101 ACGTACGT",
        "tm --dntp=-1 ACGTACGT",
        "rate --na 0 ACGTACGT",
        "rate --na abc ACGTACGT"}) {
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_TRUE(run.out.empty()) << arguments;
    ASSERT_FALSE(run.err.empty()) << arguments;
    // find('\n') equal to the last index proves that the only line break is the final one.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
  }
}

// 1000 bases are accepted and 1001 are refused, and the refusal states the length.
TEST(CliInput, LongerThanAnyOligoIsRefused) {
  const std::string longPrimer(1001, 'A');
  for (const std::string& arguments :
       {"tm " + longPrimer, "rate " + longPrimer, "dimers ACGTACGT " + longPrimer}) {
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 2) << arguments.substr(0, 10);
    EXPECT_NE(run.err.find("1001 bases"), std::string::npos) << run.err;
  }
  EXPECT_EQ(runCli("tm " + std::string(1000, 'A')).status, 0);
}

TEST(CliInput, PrimerArgumentsAreCleanedAsPrimerFilesAreWithANotice) {
  // U is read as T, so the output matches the DNA sequence. stderr says what the argument was read
  // as.
  const CliRun rna = runCli("tm ACGUACGUACGUACGUACGU");
  EXPECT_EQ(rna.status, 0);
  EXPECT_EQ(rna.out, runCli("tm ACGTACGTACGTACGTACGT").out);
  EXPECT_NE(rna.err.find("read as ACGTACGTACGTACGTACGT"), std::string::npos) << rna.err;

  const CliRun typo = runCli("rate AGCTGACCXGAAGGCATTCA");
  EXPECT_EQ(typo.status, 0);
  // Skips the header line and keeps the first field of the single row, which is the cleaned
  // sequence.
  const std::string row = typo.out.substr(typo.out.find('\n') + 1);
  EXPECT_EQ(row.substr(0, row.find('\t')), "AGCTGACCNGAAGGCATTCA");
  EXPECT_NE(typo.err.find("\"AGCTGACCXGAAGGCATTCA\" was read as AGCTGACCNGAAGGCATTCA"),
            std::string::npos)
      << typo.err;
  // A sequence that needs no cleaning produces no notice at all.
  EXPECT_TRUE(runCli("tm ACGTACGTACGTACGTACGT").err.empty());
}

}  // namespace
