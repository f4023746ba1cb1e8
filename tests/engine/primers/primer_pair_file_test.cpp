/*
 * Tests parsePrimerPairs, which turns a text of primer pairs into PrimerPair values. It refuses a
 * bad text by throwing UserError, carrying the file name and the line of the offending row. A row
 * holds an ID, a forward and a reverse primer, and optionally a smallest and a largest product
 * size. Blank lines and lines starting with # are skipped but still counted.
 */
#include "engine/primers/primer_pair_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/user_error.h"

namespace quillon {
namespace {

TEST(PrimerPairFile, ReadsBothLayoutsSkippingBlankLinesAndComments) {
  // Tab and space separators, a CRLF line end, trailing blanks and a last row without line end are
  // all accepted.
  const std::string text =
      "\xEF\xBB\xBF# id forward reverse [min max]\n"
      "\n"
      "p1\tACGTACGTAC GGCCttaaNN\r\n"
      "  # an indented comment\n"
      "p2  ACGTACGTAC\tTTTTGGGGCC   100\t2500  \n"
      "p3 RYKMSWACGT ACGTACGTAC 0 0";
  const std::vector<PrimerPair> pairs = parsePrimerPairs(text, "pairs.txt");
  // Each pair holds ID, forward, reverse, whether sizes were given, the two sizes and its line. p1
  // gives no sizes, p3's "0 0" still counts as given, and letter case and IUPAC codes are kept.
  const std::vector<PrimerPair> expected = {
      {"p1", "ACGTACGTAC", "GGCCttaaNN", false, 0, 0, 3},
      {"p2", "ACGTACGTAC", "TTTTGGGGCC", true, 100, 2500, 5},
      {"p3", "RYKMSWACGT", "ACGTACGTAC", true, 0, 0, 6},
  };
  EXPECT_EQ(pairs, expected);
}

// Every refusal names the file and the line of the row at fault.
TEST(PrimerPairFile, RefusesBadRowsNamingTheFileAndLine) {
  // line is where the error must point, and part is a fragment its message must contain.
  struct Case {
    std::string text;
    std::int64_t line;
    std::string part;
  };
  const std::string good = "good ACGTACGTAC TTTTGGGGCC\n";
  // The binary case is built with an explicit length so its embedded NUL stays in the string;
  // built from the literal alone it would end at "bin".
  const std::vector<Case> cases = {
      {good + "lonely\n", 2, "holds 1 cell."},
      {good + "half ACGTACGTAC\n", 2, "holds 2 cells."},
      {"# sizes but a primer missing\nshort ACGTACGTAC 100 200\n", 2, "holds 4 cells."},
      {good + "six A C 1 2 3\n", 2, "holds 6 cells."},
      {good + "wrong ACGTACGTAC TTTTGGGGCC 500 100\n", 2,
       "smallest product size (500) is larger than the largest (100)"},
      {good + "words ACGTACGTAC TTTTGGGGCC small 100\n", 2, "\"small\" is not a whole number"},
      {good + "minus ACGTACGTAC TTTTGGGGCC -5 100\n", 2, "\"-5\" is not a whole number"},
      {good + "half ACGTACGTAC TTTTGGGGCC 10 2.5\n", 2, "\"2.5\" is not a whole number"},
      {good + "digits ACGT1ACGT TTTTGGGGCC\n", 2, "\"ACGT1ACGT\" is not a primer sequence"},
      {good + "letters ACGTACGTAC TTTTJJGGCC\n", 2, "\"TTTTJJGGCC\" is not a primer sequence"},
      {good + "long ACGTACGTAC " + std::string(1001, 'A') + "\n", 2, "longer than"},
      {good + "\n" + good, 3, "\"good\" is used by an earlier row"},
      {good + std::string("bin\0ary ACGT ACGT\n", 18), 2, "binary data"},
      {good + "latin \xE9\xE9 ACGT\n", 2, "binary data"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    try {
      parsePrimerPairs(test.text, "pairs.txt");
      ADD_FAILURE() << "accepted";
    } catch (const UserError& error) {
      EXPECT_EQ(error.file(), "pairs.txt");
      EXPECT_EQ(error.line(), test.line);
      EXPECT_NE(error.message().find(test.part), std::string::npos) << error.message();
    }
  }
}

TEST(PrimerPairFile, RefusesAFileWithoutAnyPair) {
  // Empty, blank and comment-only texts all fail the same way, and what() joins the file name and
  // the message.
  for (const std::string text : {"", "\n\n", "# only a comment\n  \t\n"}) {
    try {
      parsePrimerPairs(text, "empty.txt");
      ADD_FAILURE() << "accepted \"" << text << "\"";
    } catch (const UserError& error) {
      EXPECT_EQ(std::string(error.what()), "empty.txt: the file holds no primer pair.");
    }
  }
}

}  // namespace
}  // namespace quillon
