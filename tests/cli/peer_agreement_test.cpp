#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/file_io.h"
#include "engine/sequence/sequence_ops.h"
#include "tests/support/cli_run.h"
#include "tests/support/random_bases.h"
#include "tests/support/temporary_folder.h"

// Products of pairs on a genome of two records, as an established exact-search tool of the
// field finds them: the same records, places, strands and mismatch counts. Runs where that
// tool (ipcress, Debian package exonerate) is installed, as ./test installs it.
namespace quillon {
namespace {

namespace fs = std::filesystem;
using testing::fileText;
using testing::runCli;
using testing::shellQuoted;

using testing::randomBases;

// `primer` with its bases at `places` (from the 5' end) changed: a primer made for a related
// strain, or carrying a tail that the template lacks.
std::string withMismatches(std::string primer, std::initializer_list<std::size_t> places) {
  const std::string bases = "ACGT";
  for (const std::size_t at : places) primer[at] = bases[(bases.find(primer[at]) + 2) % 4];
  return primer;
}

std::vector<std::string> fieldsOf(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::istringstream stream(line);
  for (std::string field; std::getline(stream, field, separator);) {
    if (!field.empty()) fields.push_back(field);
  }
  return fields;
}

bool peerInstalled() { return std::system("command -v ipcress >/dev/null 2>&1") == 0; }

class PeerAgreement : public testing::TemporaryFolderTest {
 protected:
  void SetUp() override {
    TemporaryFolderTest::SetUp();
    if (!peerInstalled()) GTEST_SKIP() << "ipcress (package exonerate) is not installed";
    std::string chr1 = randomBases(3000, 31);
    std::string chr2 = randomBases(2500, 32);
    // p1 on chr1, read on the + strand.
    addPair("p1", chr1, 100, 20, 500, 20);
    // p2 on chr2, the other way round: its second primer lies on the left.
    rows_ += "p2 " + complement(chr2.substr(700, 20)) + " " + chr2.substr(200, 22) + " 50 1000\n";
    // p3 on chr1 with one mismatch in its first primer's 5' half and two in its second's.
    rows_ += "p3 " + withMismatches(chr1.substr(1500, 20), {1}) + " " +
             withMismatches(complement(chr1.substr(1900, 22)), {0, 4}) + " 50 1000\n";
    // p4 on both records: the same stretch copied into chr2.
    chr2.replace(1500, 400, chr1.substr(2200, 400));
    addPair("p4", chr1, 2250, 21, 2550, 20);
    saveFileAtomically(folder_ / "genome.fa",
                       ">chr1 first record\n" + chr1 + "\n>chr2 second record\n" + chr2 + "\n");
    saveFileAtomically(folder_ / "pairs.txt", rows_);
  }

  void addPair(const std::string& id, const std::string& record, std::size_t left,
               std::size_t leftLength, std::size_t right, std::size_t rightLength) {
    rows_ += id + " " + record.substr(left, leftLength) + " " +
             complement(record.substr(right, rightLength)) + " 50 1000\n";
  }

  // "record pair start end size strand left-mismatches right-mismatches" of each product.
  std::set<std::string> peerProducts() const {
    const fs::path out = folder_ / "peer.txt";
    const std::string command = "ipcress --mismatch 2 " + shellQuoted(folder_ / "pairs.txt") + " " +
                                shellQuoted(folder_ / "genome.fa") + " >" + shellQuoted(out) +
                                " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::set<std::string> products;
    std::istringstream lines(fileText(out));
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("ipcress: ")) continue;
      // ipcress: chr1:filter(unmasked) p1 420 A 100 0 B 500 0 forward
      const std::vector<std::string> f = fieldsOf(line, ' ');
      const std::string record = f[1].substr(0, f[1].find(':'));
      const long size = std::stol(f[3]);
      const long start = std::stol(f[5]) + 1;
      const std::string strand = f[10] == "forward" ? "+" : f[10] == "revcomp" ? "-" : ".";
      products.insert(record + " " + f[2] + " " + std::to_string(start) + " " +
                      std::to_string(start + size - 1) + " " + f[3] + " " + strand + " " + f[6] +
                      " " + f[9]);
    }
    return products;
  }

  std::set<std::string> ourProducts() const {
    const testing::CliRun run = runCli("pcr --target " + shellQuoted(folder_ / "genome.fa") +
                                       " --pairs " + shellQuoted(folder_ / "pairs.txt"));
    EXPECT_EQ(run.status, 0) << run.err;
    std::set<std::string> products;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("#")) continue;
      // record forward_id reverse_id start end size gc ta score strand fm rm pair
      const std::vector<std::string> f = fieldsOf(line, '\t');
      products.insert(f[0] + " " + f[12] + " " + f[3] + " " + f[4] + " " + f[5] + " " + f[9] + " " +
                      f[10] + " " + f[11]);
    }
    return products;
  }

  std::string rows_;
};

// More mismatches than a product's "left right" counts allow the exact search.
bool beyondTwoMismatches(const std::string& product) {
  const std::vector<std::string> f = fieldsOf(product, ' ');
  return std::stol(f[6]) > 2 || std::stol(f[7]) > 2;
}

TEST_F(PeerAgreement, FindsTheProductsOfEveryRecordThatAnExactSearchFindsAndOnlyMoreMismatched) {
  const std::set<std::string> expected{"chr1 p1 101 520 420 + 0 0", "chr2 p2 201 720 520 - 0 0",
                                       "chr1 p3 1501 1922 422 + 1 2", "chr1 p4 2251 2570 320 + 0 0",
                                       "chr2 p4 1551 1870 320 + 0 0"};
  EXPECT_EQ(peerProducts(), expected);
  // The scored search also reaches sites whose mismatches lie where a polymerase forgives
  // them, which a search counting mismatches alone leaves out.
  std::set<std::string> ours = ourProducts();
  std::erase_if(ours, beyondTwoMismatches);
  EXPECT_EQ(ours, expected);
}

}  // namespace
}  // namespace quillon
