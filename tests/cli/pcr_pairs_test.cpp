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
#include "tests/support/random_bases.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/text_lines.h"

namespace quillon {
namespace {

using quillon::testing::fieldsOf;
using quillon::testing::linesOf;

namespace fs = std::filesystem;
using testing::CliRun;
using testing::runCli;
using testing::shellQuoted;

using testing::randomBases;

// The base after `base` in ACGT: a mismatch whatever the base.
char otherBase(char base) {
  const std::string bases = "ACGT";
  return bases[(bases.find(base) + 1) % 4];
}

// A genome of two records built by hand, and two pair rows: "p1 A1 B1" without sizes and
// "p2 A2 B2 140 160". Record "chr1 first" (400 bases): A1 at 21 facing B1 at 121..140 (p1,
// 120 bases, starts 100 apart); A2 at 201 facing B2 at 331..350 (p2, 150 bases, starts 130
// apart), each with a mismatch at its 5' end; A1 with B2 is a cross product of the two rows.
// Record "chr2" (300 bases): B1 at 31 facing A1 at 111..130 (p1 the other way round) and
// A1 at 151 facing A1 at 231..250 (A1 alone).
class PairedPcr : public testing::TemporaryFolderTest {
 protected:
  void SetUp() override {
    TemporaryFolderTest::SetUp();
    chr1_ = randomBases(400, 21);
    chr1_.replace(20, 20, a1_);
    chr1_.replace(120, 20, complement(b1_));
    std::string a2Site = a2_;
    a2Site[0] = otherBase(a2Site[0]);
    chr1_.replace(200, 20, a2Site);
    std::string b2Site = complement(b2_);
    b2Site[19] = otherBase(b2Site[19]);
    chr1_.replace(330, 20, b2Site);
    chr2_ = randomBases(300, 22);
    chr2_.replace(30, 20, b1_);
    chr2_.replace(110, 20, complement(a1_));
    chr2_.replace(150, 20, a1_);
    chr2_.replace(230, 20, complement(a1_));
    write("genome.fa", ">chr1 first\n" + chr1_ + "\n>chr2\n" + chr2_ + "\n");
    write("pairs.txt", "# id A B [min max]\np1 " + a1_ + " " + b1_ + "\np2\t" + a2_ + "\t" + b2_ +
                           "\t140\t160\n");
    write("primers.txt", a1_ + "\tA1\n" + b1_ + "\tB1\n" + a2_ + "\tA2\n" + b2_ + "\tB2\n");
  }

  void write(const std::string& name, const std::string& text) const {
    saveFileAtomically(folder_ / name, text);
  }

  CliRun pcr(const std::string& arguments, const std::string& target = "genome.fa") const {
    return runCli("pcr --target " + shellQuoted(folder_ / target) + " " + arguments);
  }
  std::string file(const std::string& name) const { return shellQuoted(folder_ / name); }

  std::string a1_ = randomBases(20, 11);
  std::string b1_ = randomBases(20, 12);
  std::string a2_ = randomBases(20, 13);
  std::string b2_ = randomBases(20, 14);
  std::string chr1_;
  std::string chr2_;
};

// The fields of a product row that do not depend on the rating: all but gc, ta and score.
std::string product(const std::vector<std::string>& fields) {
  EXPECT_EQ(fields.size(), 13u);
  if (fields.size() != 13u) return "";
  std::string text;
  for (const std::size_t at : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12}) {
    text += (text.empty() ? "" : " ") + fields[at];
  }
  return text;
}

TEST_F(PairedPcr, GivesTheProductsOfEachRowWithTheirPairStrandAndMismatches) {
  // The limit keeps p1's products (starts 100 and 80 apart); p2's own sizes take its
  // product, whose starts lie 130 apart.
  const CliRun run = pcr("--pairs " + file("pairs.txt") + " --limit 110");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 5u) << run.out;
  EXPECT_EQ(lines[0],
            "#record\tforward_id\treverse_id\tstart\tend\tsize\tgc\tta\tscore\tstrand\t"
            "forward_mismatches\treverse_mismatches\tpair");
  std::vector<std::string> products;
  for (std::size_t at = 1; at < lines.size(); ++at)
    products.push_back(product(fieldsOf(lines[at])));
  // Products come in the order of their forward match: A1's sites are found before B1's.
  const std::vector<std::string> expected = {
      "chr1 p1:A p1:B 21 140 120 + 0 0 p1",
      "chr1 p2:A p2:B 201 350 150 + 1 1 p2",
      "chr2 p1:A p1:A 151 250 100 . 0 0 p1",
      "chr2 p1:B p1:A 31 130 100 - 0 0 p1",
  };
  EXPECT_EQ(products, expected) << run.out;
}

TEST_F(PairedPcr, TheWholeListStillGivesTheCrossProducts) {
  const CliRun run = pcr("--primers " + file("primers.txt"));
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> products;
  for (const std::string& line : linesOf(run.out)) {
    if (!line.starts_with('#')) products.push_back(product(fieldsOf(line)));
  }
  const std::vector<std::string> expected = {
      "chr1 A1 B1 21 140 120 + 0 0 -",  "chr1 A1 B2 21 350 330 + 0 1 -",
      "chr1 A2 B2 201 350 150 + 1 1 -", "chr2 A1 A1 151 250 100 + 0 0 -",
      "chr2 B1 A1 31 130 100 + 0 0 -",  "chr2 B1 A1 31 250 220 + 0 0 -",
  };
  EXPECT_EQ(products, expected) << run.out;
}

TEST_F(PairedPcr, PrintsBedLinesOfTheProductsAndSites) {
  const CliRun table = pcr("--pairs " + file("pairs.txt") + " --limit 110");
  const CliRun bed = pcr("--pairs " + file("pairs.txt") + " --limit 110 --format bed");
  ASSERT_EQ(bed.status, 0) << bed.err;
  const std::vector<std::string> rows = linesOf(table.out);
  const std::vector<std::string> lines = linesOf(bed.out);
  ASSERT_EQ(lines.size(), 4u) << bed.out;
  const std::vector<std::string> expected = {"chr1\t20\t140\tp1\t", "chr1\t200\t350\tp2\t",
                                             "chr2\t150\t250\tp1\t", "chr2\t30\t130\tp1\t"};
  const std::string strands = "++.-";
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string score =
        std::to_string(std::clamp(std::stoi(fieldsOf(rows[at + 1])[8]), 0, 1000));
    EXPECT_EQ(lines[at], expected[at] + score + "\t" + strands[at]);
  }

  const CliRun sites = pcr("--pairs " + file("pairs.txt") + " --matches --format bed");
  ASSERT_EQ(sites.status, 0) << sites.err;
  const std::vector<std::string> siteLines = linesOf(sites.out);
  // A2's site, with its one mismatch; B2's on the other strand.
  EXPECT_NE(std::find_if(
                siteLines.begin(), siteLines.end(),
                [](const std::string& line) { return line.starts_with("chr1\t200\t220\tp2:A\t"); }),
            siteLines.end())
      << sites.out;
  EXPECT_NE(std::find_if(siteLines.begin(), siteLines.end(),
                         [](const std::string& line) {
                           return line.starts_with("chr1\t330\t350\tp2:B\t") &&
                                  line.ends_with("\t-");
                         }),
            siteLines.end())
      << sites.out;
}

TEST_F(PairedPcr, PrintsTheProductSequencesAsFasta) {
  const CliRun run = pcr("--pairs " + file("pairs.txt") + " --limit 110 --format fasta");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string expected =
      ">chr1:21-140 p1\n" + chr1_.substr(20, 60) + "\n" + chr1_.substr(80, 60) +
      "\n>chr1:201-350 p2\n" + chr1_.substr(200, 60) + "\n" + chr1_.substr(260, 60) + "\n" +
      chr1_.substr(320, 30) + "\n>chr2:151-250 p1\n" + chr2_.substr(150, 60) + "\n" +
      chr2_.substr(210, 40) + "\n>chr2:31-130 p1\n" + chr2_.substr(30, 60) + "\n" +
      chr2_.substr(90, 40) + "\n";
  EXPECT_EQ(run.out, expected);
}

TEST_F(PairedPcr, MatchesTellTheirStrandAndMismatches) {
  const CliRun run = pcr("--pairs " + file("pairs.txt") + " --matches");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> sites;
  for (const std::string& line : linesOf(run.out)) {
    const std::vector<std::string> fields = fieldsOf(line);
    ASSERT_EQ(fields.size(), 9u) << line;
    sites.push_back(fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3] + " " +
                    fields[7] + " " + fields[8]);
  }
  // Each sequence is searched once, under the names of every row and place holding it.
  EXPECT_EQ(
      std::count_if(sites.begin(), sites.end(),
                    [](const std::string& site) { return site.starts_with("chr1 p2:A F 201 + "); }),
      1)
      << run.out;
  EXPECT_NE(std::find(sites.begin(), sites.end(), "chr1 p2:A F 201 + 1"), sites.end()) << run.out;
  EXPECT_NE(std::find(sites.begin(), sites.end(), "chr1 p2:B B 331 - 1"), sites.end()) << run.out;
  EXPECT_NE(std::find(sites.begin(), sites.end(), "chr2 p1:A B 231 - 0"), sites.end()) << run.out;
}

// A sequence two rows share is searched once and gives its products once for each row.
TEST_F(PairedPcr, ASequenceInTwoRowsGivesItsProductsForEach) {
  write("shared.txt", "p1 " + a1_ + " " + b1_ + "\nalso " + b2_ + " " + a1_ + " 0 2000\n");
  const CliRun run = pcr("--pairs " + file("shared.txt") + " --matches");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\tp1:A,also:B\tF\t21\t"), std::string::npos) << run.out;
  const CliRun products = pcr("--pairs " + file("shared.txt"));
  std::vector<std::string> rows;
  for (const std::string& line : linesOf(products.out)) {
    if (!line.starts_with('#')) rows.push_back(product(fieldsOf(line)));
  }
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "chr1 p1:A p1:B 21 140 120 + 0 0 p1",
                      "chr1 also:B also:A 21 350 330 - 0 1 also",
                      "chr2 p1:A p1:A 151 250 100 . 0 0 p1",
                      "chr2 also:B also:B 151 250 100 . 0 0 also",
                      "chr2 p1:B p1:A 31 130 100 - 0 0 p1",
                      "chr2 p1:B p1:A 31 250 220 - 0 0 p1",
                  }))
      << products.out;
}

// Each refusal is one line naming the file (and its line, where there is one), status 2, and
// nothing on standard output, even when good records came before the bad one.
TEST_F(PairedPcr, RefusesBadPairFilesAndOptions) {
  write("missing.txt", "p1 " + a1_ + " " + b1_ + "\n\np2 " + a2_ + "\n");
  write("sizes.txt", "# min max\np1 " + a1_ + " " + b1_ + " 900 100\n");
  write("nosizes.txt", "p1 " + a1_ + " " + b1_ + " 100\n");
  write("empty.txt", "# nothing here\n");
  write("hollow.fa", ">chr1 first\n" + chr1_ + "\n>hollow\n\n");
  std::string binary = "\x89PNG\r\n\x1A\n";
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) % 256);
  write("picture.png", binary);
  ASSERT_EQ(std::system(("gzip -c " + file("pairs.txt") + " > " + file("pairs.txt.gz")).c_str()),
            0);
  const std::string packed = testing::fileText(folder_ / "pairs.txt.gz");
  write("cut.txt.gz", packed.substr(0, packed.size() / 2));
  struct Case {
    std::string arguments;
    std::vector<std::string> named;
    std::string target = "genome.fa";
  };
  const std::vector<Case> cases = {
      {"--pairs " + file("missing.txt"), {"missing.txt, line 3", "holds 2 cells"}},
      {"--pairs " + file("sizes.txt"), {"sizes.txt, line 2", "larger than the largest"}},
      {"--pairs " + file("nosizes.txt"), {"nosizes.txt, line 1", "holds 4 cells"}},
      {"--pairs " + file("empty.txt"), {"empty.txt", "no primer pair"}},
      {"--pairs - <" + file("sizes.txt"), {"standard input, line 2"}},
      {"--pairs - <" + file("picture.png"), {"standard input, line ", "binary"}},
      {"--pairs " + file("cut.txt.gz"), {"cut.txt.gz", "truncated"}},
      {"--pairs " + file("pairs.txt"), {"hollow.fa, line 3", "\"hollow\""}, "hollow.fa"},
      {"--pairs " + file("pairs.txt") + " --primers " + file("primers.txt"), {"exactly one"}},
      {"", {"exactly one"}},
      {"--pairs " + file("pairs.txt") + " --format xml", {"--format", "xml"}},
      {"--pairs " + file("pairs.txt") + " --format fasta --matches", {"--matches"}},
      {"--pairs " + file("pairs.txt") + " --min-size -1", {"--min-size"}},
  };
  for (const Case& test : cases) {
    const CliRun run = pcr(test.arguments, test.target);
    EXPECT_EQ(run.status, 2) << test.arguments;
    EXPECT_EQ(run.out, "") << test.arguments;
    EXPECT_EQ(linesOf(run.err).size(), 1u) << test.arguments << ": " << run.err;
    for (const std::string& part : test.named) {
      EXPECT_NE(run.err.find(part), std::string::npos) << test.arguments << ": " << run.err;
    }
  }
}

}  // namespace
}  // namespace quillon
