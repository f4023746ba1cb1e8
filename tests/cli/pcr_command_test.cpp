/*
 * Runs the pcr subcommand against a synthetic phage target built in SetUp. Primer files are
 * written in tab, FASTA and .qpl form. PcrCommand::run changes into a per-process temporary
 * folder, runs the binary there and reads back the out and err files. Every test therefore relies
 * on SetUp having written phage.fa and the primer files first. The amplicon helper checks the
 * 13-field rows and reduces each to record, ids, positions, size and GC, and gcOf recomputes the
 * expected GC from target_. GenomePcr adds a second record plus gzip copies, so the tests can
 * cover multi-record targets, compressed input, standard input and refusals of damaged streams.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/primers/primer_list_file.h"
#include "engine/sequence/sequence_ops.h"
#include "tests/support/random_bases.h"
#include "tests/support/text_lines.h"

namespace {

using quillon::testing::linesOf;

namespace fs = std::filesystem;

// status stays -1 when the program did not exit normally.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Binary mode keeps the bytes exact, so gzip data and NUL bytes survive both slurp and write.
std::string slurp(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

void write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

using quillon::testing::randomBases;

// A phage-sized synthetic target (48,502 bases) with two primer pairs: one whose forward primer
// sits at 101 and whose reverse primer starts at 301 on the other strand (a 220 bp product),
// one around 20,001 to 20,722, and a primer whose 3' end runs off the end of the target.
class PcrCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes that run in parallel apart.
    folder_ = fs::temp_directory_path() / ("quillon-cli-pcr-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    // Fixed seeds make the target, and so every expected position, the same on each run.
    target_ = randomBases(48502, 2024);
    // Offset 100 (0-based) puts F1 at position 101. The site written at offset 300 spans 301-320,
    // so the F1-R1 product is 320 - 101 + 1 = 220 bases.
    target_.replace(100, 20, forward1_);
    target_.replace(300, 20, quillon::complement(reverse1_));
    std::string fasta = ">synthetic phage\n";
    for (std::size_t at = 0; at < target_.size(); at += 60) fasta += target_.substr(at, 60) + "\n";
    write(folder_ / "phage.fa", fasta);
    // F2 starts at 20001. R2 is built from the bases at 20701-20722, so F2-R2 is 722 bases. End
    // takes the last 17 target bases and adds ACG, so its last three bases lie past the target.
    primers_ = {{"F1", forward1_},
                {"R1", reverse1_},
                {"F2", target_.substr(20000, 22)},
                {"R2", quillon::complement(target_.substr(20700, 22))},
                {"End", target_.substr(target_.size() - 17) + "ACG"}};
    std::string tab;
    std::string fastaPrimers;
    quillon::PrimerStore store;
    for (const auto& [id, sequence] : primers_) {
      tab += sequence + "\t" + id + "\n";
      fastaPrimers += ">" + id + "\n" + sequence + "\n";
      // NewPrimerMethod's result selects the new row, which gets only an id and a sequence; the
      // rating is left to the command.
      quillon::PrimerRecord& record = store.row(store.NewPrimerMethod());
      record[quillon::kIDColumn] = id;
      record[quillon::kSequenceColumn] = sequence;
    }
    write(folder_ / "primers.txt", tab);
    write(folder_ / "primers.fa", fastaPrimers);
    quillon::SavePrimerList(folder_ / "primers.qpl", store, "");
    // An empty FASTA file, used for the refusal cases.
    write(folder_ / "empty.fa", "");
  }
  // Removes the folder and every file the tests wrote in it.
  void TearDown() override { fs::remove_all(folder_); }

  CliRun run(const std::string& arguments) const {
    // The arguments are not quoted, so test cases can carry redirections such as "<genome.fa".
    // Output goes to the files out and err in the folder.
    const std::string command = std::string("cd '") + folder_.string() + "' && '" +
                                QUILLON_CLI_PATH + "' pcr " + arguments + " >out 2>err";
    const int raw = std::system(command.c_str());
    // A run ended by a signal gives status -1.
    return CliRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(folder_ / "out"),
                  slurp(folder_ / "err")};
  }

  // GC percent of target positions first..last (1-based), with one decimal.
  std::string gcOf(std::int64_t first, std::int64_t last) const {
    // Converts 1-based inclusive bounds to substr's arguments. For example, gcOf(101, 320) takes
    // substr(100, 220).
    const std::string product = target_.substr(static_cast<std::size_t>(first - 1),
                                               static_cast<std::size_t>(last - first + 1));
    char text[32];
    // One decimal, in the form that the gc column is compared against.
    std::snprintf(text, sizeof text, "%.1f", quillon::GCcomposition(product));
    return text;
  }

  fs::path folder_;
  std::string target_;
  // Default member initializers run at construction, before SetUp, so SetUp can place these
  // primers into target_.
  std::string forward1_ = randomBases(20, 1);
  std::string reverse1_ = randomBases(20, 2);
  std::vector<std::pair<std::string, std::string>> primers_;
};

// The record and the fields before the Tm and the score, which depend on the rating.
std::string amplicon(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  // Returns the raw line on a wrong field count, so the caller's equality check fails and shows
  // the line.
  EXPECT_EQ(fields.size(), 13u) << line;
  if (fields.size() != 13u) return line;
  // Without pairs every product reads left to right, and names no pair.
  EXPECT_EQ(fields[9], "+") << line;
  EXPECT_EQ(fields[12], "-") << line;
  // The Ta (field 7) and the score (field 8) depend on the rating, so they are only bounded here
  // and left out of the result.
  const int ta = std::stoi(fields[7]);
  const int score = std::stoi(fields[8]);
  EXPECT_TRUE(ta > 40 && ta < 80) << line;
  EXPECT_LE(score, 100) << line;
  // Joins fields 0 to 6 with spaces: record, forward id, reverse id, start, end, size and gc.
  return fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3] + " " + fields[4] + " " +
         fields[5] + " " + fields[6];
}

TEST_F(PcrCommand, PrintsTheAmpliconsInOrderOfTheirForwardThenReverseMatch) {
  // With --limit 0 the run lists all four products, while the default limit keeps fewer.
  const CliRun result = run("--target phage.fa --primers primers.txt --limit 0");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> lines = linesOf(result.out);
  ASSERT_EQ(lines.size(), 5u) << result.out;
  EXPECT_EQ(lines[0],
            "#record\tforward_id\treverse_id\tstart\tend\tsize\tgc\tta\tscore\tstrand\t"
            "forward_mismatches\treverse_mismatches\tpair");
  EXPECT_EQ(amplicon(lines[1]), "synthetic F1 R1 101 320 220 " + gcOf(101, 320));
  // F1 with R2 gives 20722 - 101 + 1 = 20622 bases.
  EXPECT_EQ(amplicon(lines[2]), "synthetic F1 R2 101 20722 20622 " + gcOf(101, 20722));
  // "Smart" finds a weak site of the last primer on the reverse strand at 9,135 (its 3' end
  // cannot anneal at the end of the target).
  EXPECT_EQ(amplicon(lines[3]), "synthetic F1 End 101 9154 9054 " + gcOf(101, 9154));
  // R1 at 301 lies before the forward primer F2, so F2 pairs with R2 only.
  EXPECT_EQ(amplicon(lines[4]), "synthetic F2 R2 20001 20722 722 " + gcOf(20001, 20722));
  // The default limit (5,000 bases) keeps the two short products only.
  EXPECT_EQ(linesOf(run("--target phage.fa --primers primers.txt").out).size(), 3u);
  // A limit of 250 keeps only the 220-base product, so the header plus one row remain.
  EXPECT_EQ(linesOf(run("--target phage.fa --primers primers.txt --limit 250").out).size(), 2u);
  // The smallest size drops the 220-base product and keeps the 722-base one.
  const std::vector<std::string> large =
      linesOf(run("--target phage.fa --primers primers.txt --min-size 221").out);
  ASSERT_EQ(large.size(), 2u);
  EXPECT_EQ(amplicon(large[1]), "synthetic F2 R2 20001 20722 722 " + gcOf(20001, 20722));
  // A limit of 150 is below every product size, so only the header is left.
  EXPECT_EQ(linesOf(run("--target phage.fa --primers primers.txt --limit 150").out).size(), 1u);
}

TEST_F(PcrCommand, PrintsTheMatchesInQueueOrder) {
  // --matches lists each primer site instead of products. The FASTA primer file and the classic
  // preset are used here.
  const CliRun result = run("--target phage.fa --primers primers.fa --matches --preset classic");
  ASSERT_EQ(result.status, 0) << result.err;
  // The alignment column uses this bar character for matched bases. With "//" added, each string
  // is 20 columns wide: F1's alignment starts with "//" and R1's ends with it.
  const std::string bar = "\u01C0";
  std::string f1Line = "//";
  for (int i = 0; i < 18; ++i) f1Line += bar;
  std::string r1Line;
  for (int i = 0; i < 18; ++i) r1Line += bar;
  r1Line += "//";
  const std::vector<std::string> lines = linesOf(result.out);
  ASSERT_EQ(lines.size(), 5u) << result.out;  // "Classic" misses End's weak site
  EXPECT_EQ(lines[0], "#record\tid\tdirection\tstart\tscore\tsite\talignment\tstrand\tmismatches");
  EXPECT_EQ(lines[1], "synthetic\tF1\tF\t101\t100\t" + forward1_ + "\t" + f1Line + "\t+\t0");
  // R1's site is printed as quillon::complement of reverse1_ on the "-" strand, matching what
  // SetUp wrote into the target.
  EXPECT_EQ(lines[2], "synthetic\tR1\tB\t301\t100\t" + quillon::complement(reverse1_) + "\t" +
                          r1Line + "\t-\t0");
  EXPECT_TRUE(lines[3].starts_with("synthetic\tF2\tF\t20001\t100\t")) << lines[3];
  EXPECT_TRUE(lines[4].starts_with("synthetic\tR2\tB\t20701\t100\t")) << lines[4];
}

TEST_F(PcrCommand, GivesTheSameOutputForEveryPrimerFileKindAndThreadCount) {
  // The tab file on one thread is the reference. FASTA with three threads, .qpl, and tab with
  // default threads must print the same bytes.
  const CliRun reference = run("--target phage.fa --primers primers.txt --threads 1");
  ASSERT_EQ(reference.status, 0) << reference.err;
  for (const std::string arguments :
       {"--primers primers.fa --threads 3", "--primers primers.qpl", "--primers primers.txt"}) {
    const CliRun other = run("--target phage.fa " + arguments);
    EXPECT_EQ(other.status, 0) << arguments << other.err;
    EXPECT_EQ(other.out, reference.out) << arguments;
  }
}

TEST_F(PcrCommand, WarnsOnStandardErrorWhenTheMatchLimitStopsTheSearch) {
  // With --max-matches 2 the search stops early and warns on standard error, but still exits with
  // 0.
  const CliRun result = run("--target phage.fa --primers primers.txt --matches --max-matches 2");
  EXPECT_EQ(result.status, 0);
  // F1, R1, then F2 brings the matches above 2: R2 and End are skipped.
  EXPECT_EQ(linesOf(result.out).size(), 4u);
  // The warning text is compared verbatim.
  EXPECT_EQ(result.err, "quillon-cli: Too much matches ! Skip 2 last checked primers!\n");
}

TEST_F(PcrCommand, NamesCoarseSeedsOnStandardErrorOnlyWhenAskedFor) {
  const CliRun fine = run("--target phage.fa --primers primers.txt --matches");
  EXPECT_EQ(fine.status, 0);
  EXPECT_EQ(fine.err, "");
  // --coarse-seeds only adds a note on standard error naming the seed sizes.
  const CliRun coarse = run("--target phage.fa --primers primers.txt --matches --coarse-seeds");
  EXPECT_EQ(coarse.status, 0);
  EXPECT_NE(coarse.err.find("Coarse seeds: the search used seeds of 10 bases (the preset "
                            "\"Smart\" names 6)"),
            std::string::npos)
      << coarse.err;
}

TEST_F(PcrCommand, RefusesBadFilesAndOptionsWithOneLineAndStatusTwo) {
  // Covers missing and empty files on either side, an unknown preset, a limit with a unit suffix,
  // negative counts, and a run with no primers.
  const std::vector<std::string> cases = {
      "--target missing.fa --primers primers.txt",
      "--target phage.fa --primers missing.txt",
      "--target phage.fa --primers empty.fa",
      "--target empty.fa --primers primers.txt",
      "--target phage.fa --primers primers.txt --preset Turbo",
      "--target phage.fa --primers primers.txt --limit 2kb",
      "--target phage.fa --primers primers.txt --max-matches -1",
      "--target phage.fa --primers primers.txt --threads -2",
      "--target phage.fa",
  };
  for (const std::string& arguments : cases) {
    const CliRun result = run(arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_EQ(result.out, "") << arguments;
    EXPECT_EQ(linesOf(result.err).size(), 1u) << arguments << ": " << result.err;
  }
}

// A sequencing gap written as N keeps its length: the products past it and over it are reported
// where they lie in the file, at their true sizes.
TEST_F(PcrCommand, ProductsPastARunOfNKeepTheirPositionsAndSizes) {
  std::string gapped = target_;
  // Replaces 0-based offsets 10000-14999, that is positions 10001-15000, with N. F1-R1 lies before
  // the gap, F2-R2 lies after it, and F1-R2 spans it.
  gapped.replace(10000, 5000, std::string(5000, 'N'));
  std::string fasta = ">gapped phage\n";
  for (std::size_t at = 0; at < gapped.size(); at += 60) fasta += gapped.substr(at, 60) + "\n";
  write(folder_ / "gapped.fa", fasta);
  const CliRun result = run("--target gapped.fa --primers primers.txt --limit 0");
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = linesOf(result.out);
  ASSERT_EQ(lines.size(), 5u) << result.out;
  EXPECT_EQ(amplicon(lines[1]), "gapped F1 R1 101 320 220 " + gcOf(101, 320));
  // Only the prefix is compared, because the GC of a product spanning the gap differs from gcOf on
  // the ungapped target_.
  EXPECT_TRUE(amplicon(lines[2]).starts_with("gapped F1 R2 101 20722 20622 ")) << lines[2];
  // The product after the gap keeps its position and size, so gcOf of the ungapped target still
  // matches.
  EXPECT_EQ(amplicon(lines[4]), "gapped F2 R2 20001 20722 722 " + gcOf(20001, 20722));
}

// A genome of two records: the phage, and a second record holding the first pair 1,001 to 1,320
// and, near its start, R2's site, which would pair with the phage's forward primers were the
// records read as one sequence.
class GenomePcr : public PcrCommand {
 protected:
  void SetUp() override {
    PcrCommand::SetUp();
    std::string second = randomBases(5000, 77);
    // R2's site is copied from the target at offset 50, so it is expected at position 51 of the
    // second record.
    second.replace(50, 22, target_.substr(20700, 22));
    // F1 at 1001 and the R1 site at 1301-1320 give a 1320 - 1001 + 1 = 320-base product.
    second.replace(1000, 20, forward1_);
    second.replace(1300, 20, quillon::complement(reverse1_));
    std::string fasta = slurp(folder_ / "phage.fa") + ">second record\n";
    for (std::size_t at = 0; at < second.size(); at += 60) fasta += second.substr(at, 60) + "\n";
    write(folder_ / "genome.fa", fasta);
    // Writes gzip copies of the genome and of all three primer files. An ASSERT in SetUp ends the
    // test if gzip fails.
    ASSERT_EQ(std::system(("cd '" + folder_.string() +
                           "' && gzip -c genome.fa > genome.fa.gz && gzip -c primers.txt > "
                           "primers.txt.gz && gzip -c primers.fa > primers.fa.gz && gzip -c "
                           "primers.qpl > primers.qpl.gz")
                              .c_str()),
              0);
  }
};

TEST_F(GenomePcr, FindsTheProductsOfEveryRecordUnderItsName) {
  const CliRun phage = run("--target phage.fa --primers primers.txt --limit 0");
  const CliRun genome = run("--target genome.fa --primers primers.txt --limit 0");
  ASSERT_EQ(genome.status, 0) << genome.err;
  EXPECT_EQ(genome.err, "");
  const std::vector<std::string> phageLines = linesOf(phage.out);
  const std::vector<std::string> lines = linesOf(genome.out);
  ASSERT_EQ(phageLines.size(), 5u) << phage.out;
  ASSERT_GE(lines.size(), 6u) << genome.out;
  // The first record gives what it gives alone, and no product reaches into the second.
  for (std::size_t at = 0; at < phageLines.size(); ++at) EXPECT_EQ(lines[at], phageLines[at]);
  // Lines after the header and the four phage products come from the second record.
  std::vector<std::string> second(lines.begin() + 5, lines.end());
  ASSERT_FALSE(second.empty());
  // Named by its ID, the first word of its header line, as genome tools name it.
  EXPECT_EQ(amplicon(second.front()).substr(0, 27), "second F1 R1 1001 1320 320 ");
  for (const std::string& line : second) {
    EXPECT_TRUE(line.starts_with("second\t")) << line;
    // No R2 product may appear in the second record: R2's site at 51 lies before F1 at 1001 there,
    // and no pairing may cross into the phage record.
    EXPECT_EQ(line.find("\tR2\t"), std::string::npos) << line;
  }

  const std::vector<std::string> matches =
      linesOf(run("--target genome.fa --primers primers.txt --matches").out);
  int secondRecordR2 = 0;
  for (const std::string& line : matches) {
    // Counts R2 matches at position 51 of the second record, which must appear exactly once.
    secondRecordR2 += line.starts_with("second\tR2\tB\t51\t") ? 1 : 0;
  }
  EXPECT_EQ(secondRecordR2, 1) << "the R2 site of the second record, at its own position";
}

TEST_F(GenomePcr, CompressedFilesAndStandardInputGiveTheSameOutputAsPlainFiles) {
  // Each flag string starts with a space so it can be appended to the argument lists below.
  for (const std::string flags : {" --limit 0", " --matches"}) {
    const CliRun reference = run("--target genome.fa --primers primers.txt" + flags);
    ASSERT_EQ(reference.status, 0) << reference.err;
    ASSERT_GE(linesOf(reference.out).size(), 6u) << reference.out;
    // Covers gzip targets and primer files, standard input for either side, and every primer file
    // kind read from a pipe. Each must match the plain-file output, with nothing on standard
    // error.
    for (const std::string arguments : {"--target genome.fa.gz --primers primers.txt",
                                        "--target - --primers primers.txt <genome.fa",
                                        "--target - --primers primers.txt <genome.fa.gz",
                                        "--target genome.fa --primers primers.txt.gz",
                                        "--target genome.fa --primers - <primers.txt.gz",
                                        "--target genome.fa --primers - <primers.txt",
                                        "--target genome.fa --primers - <primers.fa.gz",
                                        "--target genome.fa --primers - <primers.qpl",
                                        "--target genome.fa --primers primers.qpl.gz"}) {
      const CliRun other = run(arguments + flags);
      EXPECT_EQ(other.status, 0) << arguments << ": " << other.err;
      EXPECT_EQ(other.err, "") << arguments;
      EXPECT_EQ(other.out, reference.out) << arguments << flags;
    }
  }
}

// Each refusal names the file (and the line, where there is one) in one line on standard
// error, and standard output stays empty even when good records came before the bad one.
TEST_F(GenomePcr, RefusesBadRecordsAndStreamsWithoutPrintingAResult) {
  const std::string genome = slurp(folder_ / "genome.fa");
  // Appends a record with no bases, then a normal record after it, so the refusal comes after good
  // records have already been read.
  write(folder_ / "hollow.fa", genome + ">hollow\n\n>last\nACGTACGTAC\n");
  const std::string packed = slurp(folder_ / "genome.fa.gz");
  // Keeping three quarters of the gzip data makes a stream that ends before its data is complete.
  write(folder_ / "cut.fa.gz", packed.substr(0, packed.size() * 3 / 4));
  const std::string primers = slurp(folder_ / "primers.txt.gz");
  write(folder_ / "cut.txt.gz", primers.substr(0, primers.size() / 2));
  // A PNG signature followed by 4096 patterned bytes, used as a non-text input.
  std::string binary = "\x89PNG\r\n\x1A\n";
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) % 256);
  write(folder_ / "picture.png", binary);
  write(folder_ / "zeros.fa", ">chr1\nACGT" + std::string(64, '\0') + "ACGT\n");
  // The header of the empty record is the first line after the genome's last line.
  const std::size_t hollowLine = linesOf(genome).size() + 1;

  struct Case {
    std::string arguments;
    std::vector<std::string> named;
  };
  // Each case pairs arguments with text that the single error line must contain.
  const std::vector<Case> cases = {
      {"--target hollow.fa --primers primers.txt",
       {"hollow.fa, line " + std::to_string(hollowLine), "\"hollow\"", "no bases"}},
      {"--target - --primers primers.txt <hollow.fa",
       {"standard input, line " + std::to_string(hollowLine), "\"hollow\""}},
      {"--target cut.fa.gz --primers primers.txt", {"cut.fa.gz", "truncated"}},
      {"--target - --primers primers.txt <cut.fa.gz", {"standard input", "truncated"}},
      {"--target genome.fa --primers cut.txt.gz", {"cut.txt.gz", "truncated"}},
      {"--target - --primers primers.txt <picture.png", {"standard input"}},
      {"--target - --primers primers.txt <zeros.fa", {"standard input, line 2", "binary"}},
      {"--target genome.fa --primers - <picture.png", {"standard input"}},
      {"--target - --primers - <primers.txt", {"standard input"}},
      {"--target hollow.fa --primers primers.txt --matches", {"hollow.fa, line "}},
  };
  for (const Case& test : cases) {
    const CliRun result = run(test.arguments);
    EXPECT_EQ(result.status, 2) << test.arguments;
    EXPECT_EQ(result.out, "") << test.arguments;
    // Exactly one line on standard error and an empty standard output, even though earlier records
    // were valid.
    EXPECT_EQ(linesOf(result.err).size(), 1u) << test.arguments << ": " << result.err;
    for (const std::string& part : test.named) {
      EXPECT_NE(result.err.find(part), std::string::npos) << test.arguments << ": " << result.err;
    }
  }
}

}  // namespace
