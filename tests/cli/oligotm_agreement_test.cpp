#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/file_io.h"
#include "engine/sequence/sequence_ops.h"
#include "tests/support/cli_run.h"
#include "tests/support/temporary_folder.h"

// The melting temperature under reaction conditions, as the thermodynamic tool that most
// primer design programs share gives it (oligotm, Debian package primer3) with the same model:
// SantaLucia's nearest-neighbour parameters and salt correction, Mg2+ and dNTP turned into a
// Na+ equivalent. Runs where oligotm is installed, as ./test installs it.
namespace quillon {
namespace {

using testing::fileText;
using testing::runCli;
using testing::shellQuoted;

constexpr int kPrimerCount = 200;
constexpr double kTolerance = 0.1;  // degrees Celsius

struct Conditions {
  const char* monovalent;  // mM
  const char* divalent;    // mM
  const char* dntp;        // mM
  const char* oligo;       // nM
};

// The defaults, a usual PCR buffer, more Mg2+ than dNTP at a low primer concentration, and
// low salt with much primer.
constexpr Conditions kConditions[] = {
    {"50", "0", "0", "300"},
    {"20", "1.5", "0.2", "250"},
    {"100", "3", "0.8", "50"},
    {"10", "0", "0", "1000"},
};

bool oligotmInstalled() { return std::system("command -v oligotm >/dev/null 2>&1") == 0; }

// Primers of 15 to 35 bases that are not their own reverse complement: a self-complementary
// primer anneals to itself, which oligotm counts with the whole strand concentration.
std::vector<std::string> randomPrimers() {
  std::mt19937 random(2001);
  std::vector<std::string> primers;
  while (std::ssize(primers) < kPrimerCount) {
    std::string primer(15 + random() % 21, ' ');
    for (char& base : primer) base = "ACGT"[random() % 4];
    if (complement(primer) != primer) primers.push_back(primer);
  }
  return primers;
}

std::vector<double> numbersOf(const std::string& text) {
  std::vector<double> numbers;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) numbers.push_back(std::stod(line));
  return numbers;
}

class OligotmAgreement : public testing::TemporaryFolderTest {
 protected:
  void SetUp() override {
    TemporaryFolderTest::SetUp();
    if (!oligotmInstalled()) GTEST_SKIP() << "oligotm (package primer3) is not installed";
  }

  // oligotm takes one primer a run: one script runs them all, without a shell per primer.
  std::vector<double> oligotmTms(const std::vector<std::string>& primers, const Conditions& c) {
    std::string script;
    for (const std::string& primer : primers) {
      script += std::string("oligotm -tp 1 -sc 1 -mv ") + c.monovalent + " -dv " + c.divalent +
                " -n " + c.dntp + " -d " + c.oligo + " " + primer + "\n";
    }
    saveFileAtomically(folder_ / "oligotm.sh", script);
    const std::filesystem::path out = folder_ / "oligotm.txt";
    const std::string command =
        "sh " + shellQuoted(folder_ / "oligotm.sh") + " >" + shellQuoted(out) + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return numbersOf(fileText(out));
  }

  static std::vector<double> ourTms(const std::vector<std::string>& primers, const Conditions& c) {
    std::string arguments = std::string("tm --na ") + c.monovalent + " --mg " + c.divalent +
                            " --dntp " + c.dntp + " --oligo " + c.oligo;
    for (const std::string& primer : primers) arguments += " " + primer;
    const testing::CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<double> tms;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with('#')) tms.push_back(std::stod(line.substr(line.find('\t') + 1)));
    }
    return tms;
  }
};

TEST_F(OligotmAgreement, RandomPrimersUnderSeveralConditionsAgreeWithinATenthOfADegree) {
  const std::vector<std::string> primers = randomPrimers();
  for (const Conditions& conditions : kConditions) {
    const std::string named = std::string(conditions.monovalent) + "/" + conditions.divalent + "/" +
                              conditions.dntp + "/" + conditions.oligo;
    const std::vector<double> theirs = oligotmTms(primers, conditions);
    const std::vector<double> ours = ourTms(primers, conditions);
    ASSERT_EQ(theirs.size(), primers.size()) << named;
    ASSERT_EQ(ours.size(), primers.size()) << named;
    for (std::size_t i = 0; i < primers.size(); ++i) {
      EXPECT_NEAR(ours[i], theirs[i], kTolerance) << primers[i] << " under " << named;
    }
  }
}

}  // namespace
}  // namespace quillon
