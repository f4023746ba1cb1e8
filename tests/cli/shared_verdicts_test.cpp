/*
 * Runs the command-line tool as a child process and checks that its commands agree in how they
 * refuse input, clean typed primers, report notices, name files, read numbers, head tables and
 * fail on a full output device. Each test builds command strings from shell-quoted paths into the
 * shared test data folder or a per-test temporary folder, runs them and compares exit status,
 * standard output and standard error. Case tables are walked in order. In the first test, the
 * first command of a case fixes the error line that the other commands must repeat byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::runCli;
using testing::shellQuoted;

// The data folder comes from a build-time macro. The paths below are shell-quoted once here so
// each command string can splice them in directly.
const fs::path kData(QUILLON_TEST_DATA_DIR);
const std::string kTarget = shellQuoted(kData / "design" / "mito_3kb.fasta");
const std::string kSnpTarget = shellQuoted(kData / "dcaps" / "pWM5_snp.embl");
const std::string kPrimers = shellQuoted(kData / "primers" / "sequence_and_id_tab.txt");
const std::string kCutList = shellQuoted(kData / "primers" / "cut_short.qpl");

// Counts matches of `part` in `text`, overlapping ones included, since each search resumes one
// character past the last hit: "aa" occurs twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// One input given to several commands: each refuses it with status 2, prints nothing on
// standard output and the same one line on standard error (`tail` is how that line ends,
// after whatever names the command's own option).
struct SharedCase {
  std::string label;
  std::vector<std::string> commands;
  // An empty tail checks only that the line ends in a newline, so such cases rely on sameLine to
  // compare the whole message.
  std::string tail;
  bool sameLine = true;  // false where the line names each command's own option
};

class CliSharedVerdicts : public testing::TemporaryFolderTest {};

TEST_F(CliSharedVerdicts, TheSameInputGetsTheSameVerdictInEveryCommand) {
  const std::string missing = shellQuoted(folder_ / "missing target.fasta");
  const std::string binary = shellQuoted(folder_ / "picture.png");
  {
    // Writes bytes of a repeating arithmetic pattern, nul and high values included, as the binary
    // target the cases below refer to.
    std::string bytes(4096, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 256);
    std::FILE* file = std::fopen((folder_ / "picture.png").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  // Each case groups commands that get the same bad input through different subcommands or
  // options. The tails give the exact wording that must close the error line.
  const std::vector<SharedCase> cases = {
      {"Tm range of one degree",
       {"rate --tm 60-60 ACGTACGTACGTACGTACGT", "design --target " + kTarget + " --tm 60-60"},
       "--tm needs a minimum below its maximum, got \"60-60\"."},
      {"Tm range outside the preferences' limits",
       {"rate --tm 30-60 ACGTACGTACGTACGTACGT", "design --target " + kTarget + " --tm 30-60"},
       "--tm must lie between 40 and 75, got \"30-60\"."},
      {"Tm range that is no range",
       {"rate --tm 50to60 ACGTACGTACGTACGTACGT", "design --target " + kTarget + " --tm 50to60"},
       "--tm expects MIN-MAX with two whole numbers, got \"50to60\"."},
      {"thread count that is no number",
       {"pcr --target " + kTarget + " --primers " + kPrimers + " --skip-title --threads x",
        "design --target " + kTarget + " --threads x"},
       "--threads expects a whole number between 0 and 1000000, got \"x\"."},
      {"degeneracy limit above the preferences' bound",
       {"rate --deg 5000 ACGTACGTACGTACGTACGT"},
       "--deg must lie between 2 and 2048, got \"5000\"."},
      {"missing target file",
       {"convert --target " + missing, "pcr --target " + missing + " --primers " + kPrimers,
        "design --target " + missing, "dcaps --subst a --target " + missing},
       ""},
      {"binary target file",
       {"convert --target " + binary, "pcr --target " + binary + " --primers " + kPrimers,
        "design --target " + binary, "dcaps --subst a --target " + binary},
       ""},
      {"primer list cut short",
       {"list " + kCutList, "pcr --target " + kTarget + " --primers " + kCutList},
       "Nothing was run: mend the file, or remove what cannot be read."},
      {"sequence holding no nucleotide",
       {"tm 1234", "rate 1234"},
       "sequence \"1234\" holds no nucleotide: give a sequence of IUPAC letters."},
      {"primer holding no nucleotide, named by each command",
       {"dimers 1234 ACGT", "score 1234 ACGT", "design --target " + kTarget + " --forward 1234"},
       "\"1234\" holds no nucleotide: give a sequence of IUPAC letters.",
       false},
  };
  for (const SharedCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::string firstLine;
    for (const std::string& command : c.commands) {
      SCOPED_TRACE(command);
      const CliRun run = runCli(command);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      ASSERT_FALSE(run.err.empty());
      // The first newline must be the last character, which proves the error is exactly one line.
      // The check also fails when no newline is printed, since find then gives npos.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
      EXPECT_TRUE(run.err.ends_with(c.tail + "\n")) << run.err;
      // Cases whose line names each command's own option stop here, after the tail check.
      if (!c.sameLine) continue;
      // The first command's error becomes the reference that every later command in the case must
      // match exactly. Standard error was just shown non-empty, so the reference is set only once
      // per case.
      if (firstLine.empty()) firstLine = run.err;
      EXPECT_EQ(run.err, firstLine);
    }
  }
}

// A typed primer is cleaned as the primer files clean theirs, in every command, and the
// change is told in the same words.
TEST_F(CliSharedVerdicts, ATypedPrimerIsCleanedAlikeInEveryCommand) {
  // The typed primer carries a U and an X, which the expected notice shows read as T and N.
  const std::string primer = "ACGTACGUACGTACXTACGTA";
  const std::string told = "\"" + primer +
                           "\" was read as ACGTACGTACGTACNTACGTA (U read as T, letters that are no "
                           "nucleotide code read as N, digits and punctuation removed).\n";
  for (const std::string& command :
       {"tm " + primer, "rate " + primer, "dimers " + primer + " ACGTACGTACGTACGTACGTA",
        "score " + primer + " ACGTACGTACGTACGTACGTA"}) {
    SCOPED_TRACE(command);
    const CliRun run = runCli(command);
    EXPECT_EQ(run.status, 0) << run.err;
    // The notice must close standard error, whatever the command printed there before it.
    EXPECT_TRUE(run.err.ends_with(told)) << run.err;
    if (command.starts_with("tm") || command.starts_with("rate")) {
      // Only tm and rate echo the sequence as a table row. The leading newline anchors it at a
      // line start after the header, so the cleaned form, not the typed one, must begin that row.
      EXPECT_TRUE(run.out.find("\nACGTACGTACGTACNTACGTA\t") != std::string::npos) << run.out;
    }
  }
}

// Every refusal about a file names it once, whichever command reads it.
TEST_F(CliSharedVerdicts, ARefusedFileIsNamedOnce) {
  const fs::path empty = folder_ / "empty.fasta";
  // Opening for writing and closing at once leaves an empty file, which pcr and design must refuse
  // as a target.
  std::fclose(std::fopen(empty.c_str(), "wb"));
  const fs::path cut = kData / "primers" / "cut_short.qpl";
  const std::vector<std::pair<std::string, fs::path>> runs = {
      {"pcr --target " + shellQuoted(empty) + " --primers " + kPrimers, empty},
      {"design --target " + shellQuoted(empty), empty},
      {"list " + shellQuoted(cut), cut},
      {"pcr --target " + kTarget + " --primers " + shellQuoted(cut), cut},
      {"dcaps --subst g --target " + kTarget, kData / "design" / "mito_3kb.fasta"},
  };
  for (const auto& [command, file] : runs) {
    SCOPED_TRACE(command);
    const CliRun run = runCli(command);
    EXPECT_EQ(run.status, 2);
    // The full path must appear once. Since the file name is part of that path, a count of one for
    // the name as well means the name is not repeated elsewhere in the message.
    EXPECT_EQ(occurrences(run.err, file.string()), 1u) << run.err;
    EXPECT_EQ(occurrences(run.err, file.filename().string()), 1u) << run.err;
  }
}

// A notice that loses no primer lets every command run: it goes to standard error, once.
TEST_F(CliSharedVerdicts, ANoticeThatLosesNothingLetsEveryCommandRun) {
  const fs::path list = folder_ / "twice.qpl";
  std::FILE* file = std::fopen(list.c_str(), "wb");
  // Both primers carry UID 0000001, so one of them gets a new identifier. The run must still
  // succeed, with the notice as the only text on standard error.
  const std::string text =
      "// Quillon Primer list created with Quillon <version> 1.8.2</version>"
      "<parameters>40/60/50/68</parameters>\n<OwnerIndex></OwnerIndex>\n<Familly></Familly>\n"
      "<primer><UID>0000001</UID><Cat></Cat><ID>A</ID><SEQ>GAGTCGCCCTCCAAGTCACT</SEQ><NAME></NAME>"
      "<OWNER></OWNER><L>20</L><Q>0</Q><TM>0</TM><details></details></primer>\n"
      "<primer><UID>0000001</UID><Cat></Cat><ID>B</ID><SEQ>ACGTACGTACGTACGTACGT</SEQ><NAME></NAME>"
      "<OWNER></OWNER><L>20</L><Q>0</Q><TM>0</TM><details></details></primer>\n";
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  for (const std::string& command :
       {"list " + shellQuoted(list),
        "pcr --matches --target " + kTarget + " --primers " + shellQuoted(list)}) {
    SCOPED_TRACE(command);
    const CliRun run = runCli(command);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "quillon-cli: " + list.string() +
                           ": 1 primer(s) had a missing or repeated identifier and were given "
                           "new ones.\n");
    // Some output must have been written, so the notice did not stop the run.
    EXPECT_NE(run.out.find("\n"), std::string::npos);
  }
}

TEST(CliNumbers, ZeroReadsAlikeHoweverItIsWritten) {
  const std::string pcr = "pcr --target " + kTarget + " --primers " + kPrimers + " --skip-title";
  // A limit written with an extra leading zero must read as the same number, so the two runs must
  // print identical tables.
  const CliRun zero = runCli(pcr + " --limit 0");
  const CliRun zeros = runCli(pcr + " --limit 00");
  ASSERT_EQ(zero.status, 0) << zero.err;
  EXPECT_EQ(zeros.status, 0) << zeros.err;
  EXPECT_EQ(zeros.out, zero.out);
}

// Every table starts with one line of column names after "#".
TEST(CliTables, EveryTableHasAHashLineOfColumnNames) {
  const std::vector<std::pair<std::string, std::string>> tables = {
      {"tm ACGTACGTACGTACGTACGT", "#sequence\ttm\n"},
      {"rate ACGTACGTACGTACGTACGT", "#sequence\tlength\tnote\ttm\ttm_class\t"},
      {"list " + shellQuoted(kData / "primers" / "primers.fasta"),
       "#id\tsequence\tlength\tquality\ttm\n"},
      {"pcr --target " + kTarget + " --primers " + kPrimers + " --skip-title",
       "#record\tforward_id\treverse_id\tstart\tend\tsize\tgc\tta\tscore\tstrand\t"
       "forward_mismatches\treverse_mismatches\tpair\n"},
      {"pcr --matches --target " + kTarget + " --primers " + kPrimers + " --skip-title",
       "#record\tid\tdirection\tstart\tscore\tsite\talignment\tstrand\tmismatches\n"},
      {"design --pairs 2 --target " + kTarget, "#forward\tforward_position\tforward_tm\t"},
      {"dcaps --subst a --target " + kSnpTarget, "#enzyme\tsite\ttarget\tanalysis\t"},
  };
  for (const auto& [command, header] : tables) {
    SCOPED_TRACE(command);
    const CliRun run = runCli(command);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with(header)) << run.out.substr(0, 200);
    // A count of one means the header's own '#' is the only one in the whole output, so no data
    // row contains that character.
    EXPECT_EQ(occurrences(run.out, "#"), 1u);
  }
}

// A full disk must not pass for a whole result: status 2 and one line.
TEST(CliOutput, AWriteErrorOnStandardOutputFailsTheRun) {
  // /dev/full accepts writes only to fail them with "No space left on device", which lets the test
  // force a write error on standard output.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // Standard error goes to a file in the system temporary folder named by process id. Each run's
  // redirection truncates it, so the text read back belongs to that command alone.
  const fs::path err =
      fs::temp_directory_path() / ("quillon-cli-full-" + std::to_string(::getpid()));
  for (const std::string& command :
       {std::string("tm ACGTACGTACGTACGTACGT"), std::string("rate ACGTACGTACGTACGTACGT"),
        std::string("dimers AAAAAAAAAAGCAATATTGC AAAAAAAAAAGCAATATTGC"),
        std::string("score ACGTACGTACGTACGTACGT ACGTACGTACGTACGTACGT"),
        "convert --target " + kTarget, "list " + shellQuoted(kData / "primers" / "primers.fasta"),
        "pcr --target " + kTarget + " --primers " + kPrimers + " --skip-title",
        "design --pairs 2 --target " + kTarget, "dcaps --subst a --target " + kSnpTarget}) {
    SCOPED_TRACE(command);
    // The binary is run through the shell directly rather than through runCli, so that standard
    // output can be redirected to /dev/full.
    const std::string line =
        shellQuoted(QUILLON_CLI_PATH) + " " + command + " >/dev/full 2>" + shellQuoted(err);
    const int raw = std::system(line.c_str());
    // A run ended by a signal gives -1 here, so only a normal exit with status 2 passes.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    // design's summary goes to standard error before its table.
    const std::string text = testing::fileText(err);
    EXPECT_TRUE(
        text.ends_with("quillon-cli: cannot write to standard output: No space left on device.\n"))
        << text;
    // First and last positions agree only when the prefix appears once; ends_with above has
    // already shown it appears at least once.
    EXPECT_EQ(text.find("quillon-cli:"), text.rfind("quillon-cli:")) << text;
  }
  fs::remove(err);
}

}  // namespace
}  // namespace quillon
