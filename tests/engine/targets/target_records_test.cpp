#include "engine/targets/target_records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/user_error.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The single quotes keep spaces in the temporary folder's path from splitting the shell command.
std::string quotedForShell(const fs::path& file) { return "'" + file.string() + "'"; }

std::string bytesOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // Reads the whole file as bytes, so a gzip stream can be cut in half.
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

struct Read {
  std::string name;
  std::string sequence;
  std::int64_t line;
  // The defaulted comparison lets EXPECT_EQ compare whole vectors of records, and operator<<
  // prints them when it fails.
  bool operator==(const Read&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Read& read) {
  return out << "{" << read.name << ", " << read.sequence << ", line " << read.line << "}";
}

class TargetRecords : public testing::TemporaryFolderTest {
 protected:
  fs::path fileWith(const std::string& name, const std::string& bytes) const {
    const fs::path file = folder_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  // The same bytes gzip-compressed by the system's gzip, as a download comes.
  fs::path gzipped(const fs::path& file) const {
    const fs::path packed = file.string() + ".gz";
    const std::string command = "gzip -c " + quotedForShell(file) + " > " + quotedForShell(packed);
    // A failing gzip marks the test failed but still returns the path, so the read that follows
    // fails as well.
    EXPECT_EQ(std::system(command.c_str()), 0);
    return packed;
  }

  static std::vector<Read> recordsOf(const fs::path& file) {
    TargetRecordReader reader(file);
    std::vector<Read> records;
    // next() yields records until it returns a value that tests false.
    while (auto record = reader.next()) {
      records.push_back({record->name, record->sequence, record->line});
    }
    return records;
  }
};

TEST_F(TargetRecords, ReadsEveryRecordOfAFileWithWhereItBegins) {
  struct Case {
    std::string label;
    std::string bytes;
    std::vector<Read> expected;
  };
  const std::vector<Case> cases = {
      {"fasta",
       ">chr1 first\nACGT\nacgg\n>chr2\nTTTT\n",
       {{"chr1 first", "ACGTacgg", 1}, {"chr2", "TTTT", 4}}},
      {"crlf, blank lines and no final line end",
       "\xEF\xBB\xBF>a\r\nAC\r\n\r\n>b\r\nGT",
       {{"a", "AC", 1}, {"b", "GT", 4}}},
      {"one record", ">only\nACGTN\n", {{"only", "ACGTN", 1}}},
      {"genbank entries",
       "LOCUS       ONE 4 bp\nACCESSION   ONE\nORIGIN\n        1 acgt\n//\n"
       "LOCUS       TWO 2 bp\nACCESSION   TWO\nORIGIN\n        1 tt\n//\n",
       {{"ONE", "acgt", 1}, {"TWO", "tt", 6}}},
      {"embl entries",
       "ID   FIRST\nSQ   Sequence 4 BP;\n     acgt 4\n//\nID   SECOND\nSQ   Sequence 2 BP;\n"
       "     gg 2\n//\n",
       {{"FIRST", "acgt", 1}, {"SECOND", "gg", 5}}},
      {"raw text is one record", "ACGT ACGT\n", {{"raw.txt", "ACGTACGT", 0}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    const fs::path file = fileWith("raw.txt", test.bytes);
    EXPECT_EQ(recordsOf(file), test.expected);
    // Compressed, the same file gives the same records (a raw text keeps the file's name
    // without ".gz" only when it is not compressed, so that case is left out).
    if (test.expected.front().line != 0) {
      EXPECT_EQ(recordsOf(gzipped(file)), test.expected);
    }
  }
}

TEST_F(TargetRecords, RecordsLongerThanAReadPieceComeWhole) {
  std::string fasta;
  std::string expected;
  // 40,000 strings of 60 bases make 2,400,000 bases, so one record spans many read pieces.
  for (int line = 0; line < 40000; ++line)
    expected += "ACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGT";
  fasta = ">big\n";
  for (std::size_t at = 0; at < expected.size(); at += 60) fasta += expected.substr(at, 60) + "\n";
  fasta += ">small\nAC\n";
  const fs::path file = fileWith("big.fa", fasta);
  const std::vector<Read> records = recordsOf(gzipped(file));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].sequence, expected);
  EXPECT_EQ(records[1], (Read{"small", "AC", 40002}));
}

TEST_F(TargetRecords, RefusesWhatCannotBeATargetNamingTheFileAndLine) {
  struct Case {
    std::string label;
    std::string bytes;
    std::string message;
    std::int64_t line;
  };
  const std::vector<Case> cases = {
      {"record without bases", ">chr1\nACGT\n>chr2\n\n>chr3\nGG\n",
       "the record \"chr2\" holds no bases.", 3},
      {"last record without bases", ">chr1\nACGT\n>chr2\n", "the record \"chr2\" holds no bases.",
       3},
      {"binary data in a record", std::string(">chr1\nACGT\nAC\0GT\n", 17), "binary data", 3},
      {"empty file", "", "holds no target sequence", 0},
      {"binary file", std::string("\x89PNG\r\n\x1A\n\0\0\0", 12), "", 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.label);
    const fs::path file = fileWith("genome.fa", test.bytes);
    try {
      recordsOf(file);
      ADD_FAILURE() << "read without a refusal";
    } catch (const UserError& error) {
      // Every refusal names the file that was opened and the line, with 0 when no line applies.
      EXPECT_EQ(error.file(), file.string());
      EXPECT_EQ(error.line(), test.line);
      EXPECT_NE(error.message().find(test.message), std::string::npos) << error.what();
    }
  }
}

TEST_F(TargetRecords, RefusesATruncatedCompressedFileAfterItsGoodRecords) {
  std::string fasta = ">chr1\n";
  for (int line = 0; line < 2000; ++line)
    fasta += "ACGTTGCAAGCTAGCTAGGATCGATCGTAGCTAGCTAGCTAGCATCGATCGATCGAAA\n";
  const fs::path packed = gzipped(fileWith("genome.fa", fasta));
  const std::string bytes = bytesOf(packed);
  // Halving the gzip stream leaves the data truncated mid-record, and the reader must throw at
  // that point instead of ending quietly.
  const fs::path cut = fileWith("cut.fa.gz", bytes.substr(0, bytes.size() / 2));
  try {
    recordsOf(cut);
    ADD_FAILURE() << "read without a refusal";
  } catch (const UserError& error) {
    EXPECT_EQ(error.file(), cut.string());
    EXPECT_NE(error.message().find("truncated"), std::string::npos) << error.what();
    // The line the data broke off in, past the lines read whole.
    EXPECT_GT(error.line(), 2) << error.what();
  }
}

TEST_F(TargetRecords, RefusesAMissingFileNamingIt) {
  const fs::path missing = folder_ / "missing.fa";
  try {
    TargetRecordReader reader(missing);
    ADD_FAILURE() << "opened";
  } catch (const UserError& error) {
    // The constructor already refuses a missing file, and what() contains its path.
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace quillon
