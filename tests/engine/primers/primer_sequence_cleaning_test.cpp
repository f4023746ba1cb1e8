// Every primer file and argument cleans a primer's text the same way, and the user hears of
// every primer that was changed or left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/analysis/primer_rater.h"
#include "engine/io/file_io.h"
#include "engine/primers/delimited_import.h"
#include "engine/primers/fasta_primer_reader.h"
#include "engine/primers/primer_list_file.h"
#include "engine/sequence/primer_sequence.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// Test data lies in the primers folder under QUILLON_TEST_DATA_DIR, a macro the build has to
// define.
const fs::path kData = fs::path(QUILLON_TEST_DATA_DIR) / "primers";

// Blanks and line ends are dropped without marking the primer changed, while digits, punctuation,
// U and unknown letters mark it changed. For example, "ACGTXXACGT" becomes "ACGTNNACGT", still ten
// bases with the same 3' end.
TEST(PrimerSequenceCleaning, CleansEveryCaseOneWay) {
  const struct {
    const char* text;
    const char* sequence;
    bool changed;
  } cases[] = {
      {"ACGTACGT", "ACGTACGT", false},
      {"acgtNNrykmswbdhv", "acgtNNrykmswbdhv", false},  // IUPAC codes keep their case
      {"ACGTI", "ACGTI", false},                        // inosine
      {"ACGU acgu", "ACGTacgt", true},                  // RNA reads as DNA
      {"ACGTXXACGT", "ACGTNNACGT", true},               // the length and the 3' end stay
      {"acgtxzACGT", "acgtnnACGT", true},               // an unknown letter keeps its case
      {"ACGTi", "ACGTn", true},                         // lower-case i is no code
      {"ACG T\r\nAC\tGT", "ACGTACGT", false},           // blanks and line ends are formatting
      {"ACGT12-AC.GT", "ACGTACGT", true},               // digits and punctuation go, told
      {"12-34", "", true},
      {"", "", false},
  };
  for (const auto& c : cases) {
    const CleanedPrimerSequence cleaned = cleanPrimerSequence(c.text);
    EXPECT_EQ(cleaned.sequence, c.sequence) << c.text;
    EXPECT_EQ(cleaned.changed, c.changed) << c.text;
  }
}

// Holds the store filled by one delimited import and the summary carrying its notices.
struct Imported {
  PrimerStore store;
  DelimitedImportSummary summary;
};

// Parses the text with readDelimitedPrimerFile, then imports it with ImportPrimerList. The
// generator is seeded with 7 so that anything drawn at random repeats from run to run.
Imported importText(std::string_view text, DelimitedImportOptions options = {},
                    const PrimerRater& rater = {}) {
  std::mt19937 random(7);
  Imported imported;
  imported.summary = ImportPrimerList(readDelimitedPrimerFile(text, options), options,
                                      imported.store, random, rater);
  return imported;
}

// Returns cell c of every primer, in store order.
std::vector<std::string> column(const PrimerStore& store, int c) {
  std::vector<std::string> cells;
  for (const PrimerRecord& record : store.primers()) cells.push_back(record[c]);
  return cells;
}

// Wraps primer elements in a list file header that carries the same parameters text that loadList
// sets in its options.
std::string listFile(const std::string& primers) {
  return "// Quillon Primer list created with Quillon <version> 1.9.0</version><parameters>"
         "40/60/50/68</parameters>\n<OwnerIndex></OwnerIndex>\n<Familly></Familly>\n" +
         primers;
}

std::string listPrimer(const std::string& uid, const std::string& id, const std::string& seq) {
  return "<primer><UID>" + uid + "</UID><ID>" + id + "</ID><SEQ>" + seq + "</SEQ></primer>\n";
}

PrimerListLoadResult loadList(const std::string& primers) {
  PrimerListLoadOptions options;
  options.fileName = "list.qpl";
  options.qualityParameters = "40/60/50/68";
  return LoadPrimerList(listFile(primers), options);
}

TEST(PrimerColumns, IdThenSequenceFileIsReadByItsSequenceColumn) {
  // The ID column comes first in this file, yet the sequence column is found. Sequences keep their
  // case and none is cleaned, so no notice arises.
  const Imported imported = importText(readWholeFile(kData / "id_and_sequence_tab.txt"),
                                       DelimitedImportOptions{.skipTitleLine = true});
  EXPECT_EQ(column(imported.store, kSequenceColumn),
            (std::vector<std::string>{"ACGTACGTAC", "ggccttaaNN", "TTTTGGGG"}));
  EXPECT_EQ(column(imported.store, kIDColumn),
            (std::vector<std::string>{"Pr0001", "Pr0002", "Pr0003"}));
  EXPECT_TRUE(imported.summary.notices.empty());
}

TEST(PrimerColumns, SequenceThenIdFileStaysAsItIs) {
  const Imported imported = importText(readWholeFile(kData / "sequence_and_id_tab.txt"),
                                       DelimitedImportOptions{.skipTitleLine = true});
  EXPECT_EQ(column(imported.store, kIDColumn),
            (std::vector<std::string>{"Pr0001", "Pr0002", "Pr0003"}));
}

TEST(PrimerColumns, ChosenColumnsAreFollowedAndAColumnWithoutSequenceIsRefused) {
  // With detection off, ChoosenColumn assigns the file's columns in order: the first to IDs, the
  // second to sequences.
  DelimitedImportOptions chosen{.skipTitleLine = true, .findSequenceColumn = false};
  chosen.ChoosenColumn = {kIDColumn, kSequenceColumn};
  EXPECT_EQ(column(importText(readWholeFile(kData / "id_and_sequence_tab.txt"), chosen).store,
                   kSequenceColumn),
            (std::vector<std::string>{"ACGTACGTAC", "ggccttaaNN", "TTTTGGGG"}));

  // The user's choice is not second-guessed: sequences looked for in a column of IDs.
  chosen.ChoosenColumn = {kSequenceColumn, kIDColumn};
  try {
    // Swapped, the first column of IDs is read as sequences and refused, and the message names
    // Column 1.
    importText(readWholeFile(kData / "id_and_sequence_tab.txt"), chosen);
    FAIL() << "a column of IDs read as sequences";
  } catch (const UserError& error) {
    EXPECT_NE(std::string(error.what()).find("Column 1"), std::string::npos) << error.what();
  }
  // Nor is a file that holds no sequence anywhere read as primers without sequence.
  EXPECT_THROW(importText("p1\tfirst\np2\tsecond\n"), UserError);
  // Asking only for ID and name columns lets a row without any sequence be imported.
  DelimitedImportOptions names;
  names.ChoosenColumn = {kIDColumn, kNameColumn};
  EXPECT_EQ(importText("p1\tfirst\n", names).store.primerCount(), 1);  // no sequence asked
}

TEST(PrimerColumns, DetectedColumnIsTheOneOfSequences) {
  DelimitedPrimerFile file;
  file.records = {{{"Name", "Pr1", "ACGTACGTAC"}, 1},
                  {{"x", "Pr2", "acgtnnACGT"}, 2},
                  {{"y", "CAT", "GGCCTTAAGG"}, 3}};
  // Column 2 holds sequence-like text on every row, so it is picked, although column 1 holds CAT
  // on one row. Two columns of plain words give no column.
  EXPECT_EQ(detectSequenceColumn(file, 3, true), std::optional<std::size_t>(2));
  file.records = {{{"p1", "q1"}, 1}};
  EXPECT_EQ(detectSequenceColumn(file, 2, false), std::nullopt);
}

TEST(PrimerSequenceCleaning, SameTextGivesTheSamePrimerFromEveryFile) {
  // U becomes T in the same case, so "acgU" gives "acgT". The blank goes, XX becomes NN and the 3
  // is dropped, giving "acgTACGTNNACG". Store rows are counted from 1.
  const std::string text = "acgU ACGTXXACG3";
  const std::string expected = "acgTACGTNNACG";

  const Imported tab = importText("P1\t" + text + "\n");
  ASSERT_EQ(tab.store.primerCount(), 1);
  EXPECT_EQ(tab.store.row(1)[kSequenceColumn], expected);

  const FastaPrimers fasta = readFastaPrimerFile(">P1\n" + text + "\n");
  ASSERT_EQ(fasta.store.primerCount(), 1);
  EXPECT_EQ(fasta.store.row(1)[kSequenceColumn], expected);

  const PrimerListLoadResult list = loadList(listPrimer("0000001", "P1", text));
  ASSERT_EQ(list.store.primerCount(), 1);
  EXPECT_EQ(list.store.row(1)[kSequenceColumn], expected);
  // The list differs from its file now: it is offered for saving, never rewritten unsaid.
  EXPECT_TRUE(list.contentsChanged);

  // Each of the three readers reports the one cleaned primer once, naming it in quotes.
  for (const std::vector<std::string>& notices :
       {tab.summary.notices, fasta.notices, list.notices}) {
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("\"P1\""), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find("cleaned"), std::string::npos) << notices[0];
  }
}

TEST(PrimerSequenceNotices, NameEveryPrimerCleanedEmptiedOrTooLong) {
  const std::string longPrimer(kLongestOligo + 1, 'A');
  // The rater built from the standard tables rates ordinary rows. P2's "123" cleans to nothing, P3
  // holds a U, and P4 is one base over kLongestOligo.
  const Imported tab = importText("P1\tACGTACGTAC\nP2\t123\nP3\tACGTUACG\nP4\t" + longPrimer + "\n",
                                  {}, makePrimerRater({}, standardScoringTables()));
  // No row disappears unsaid: the primer without nucleotide is kept, and named.
  EXPECT_EQ(column(tab.store, kIDColumn), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
  // P2 stays in second place with an empty sequence.
  EXPECT_EQ(column(tab.store, kSequenceColumn)[1], "");
  const std::string cleaned =
      ": its sequence was cleaned (U read as T, letters that are no nucleotide code read as N, "
      "digits and punctuation removed).";
  EXPECT_EQ(tab.summary.notices,
            (std::vector<std::string>{
                "Primer \"P2\" (line 2)" + cleaned,
                "Primer \"P2\" (line 2): no nucleotide in its sequence; it is kept but finds no "
                "site.",
                "Primer \"P3\" (line 3)" + cleaned,
                "Primer \"P4\" (line 4): 1001 bases, longer than any oligonucleotide (1000); it "
                "was not rated."}));
  // Not rated: no note and no Tm, in time linear in the length.
  EXPECT_EQ(tab.store.row(4)[kLengthColumn], "1001");
  EXPECT_EQ(tab.store.row(4)[kQualityColumn], "ND");
  EXPECT_EQ(tab.store.row(4)[kTMColumn], "ND");

  // F2's "--" cleans to nothing, giving a cleaned notice followed by a no-nucleotide one.
  const FastaPrimers fasta = readFastaPrimerFile(">F1\nACGT\n>F2\n--\n>F3\nACGT\n>F4\n");
  EXPECT_EQ(column(fasta.store, kIDColumn), (std::vector<std::string>{"F1", "F2", "F3", "F4"}));
  ASSERT_EQ(fasta.notices.size(), 2u);  // F4 was given no sequence: nothing was changed
  EXPECT_NE(fasta.notices[1].find("\"F2\": no nucleotide"), std::string::npos);

  // L2's "12" cleans to nothing, so L1 gives no notice and L2 gives two, the same pair as in the
  // delimited file.
  const PrimerListLoadResult list =
      loadList(listPrimer("0000001", "L1", "ACGT") + listPrimer("0000002", "L2", "12"));
  EXPECT_EQ(list.store.primerCount(), 2);
  ASSERT_EQ(list.notices.size(), 2u);
  EXPECT_NE(list.notices[1].find("\"L2\": no nucleotide in its sequence; it is kept"),
            std::string::npos)
      << list.notices[1];
  // Blanks are formatting: a list holding them is not changed.
  EXPECT_FALSE(loadList(listPrimer("0000001", "L1", "ACGT acgt")).contentsChanged);
}

TEST(PrimerSequenceNotices, ManyDamagedPrimersAreCountedAfterTheFirst) {
  std::string text;
  // All 25 primers hold a U; the first 20 are named, then one line counts the other 5.
  for (int k = 1; k <= 25; ++k) text += ">P" + std::to_string(k) + "\nACGTU\n";
  const std::vector<std::string> notices = readFastaPrimerFile(text).notices;
  ASSERT_EQ(notices.size(), 21u);
  EXPECT_NE(notices[19].find("\"P20\""), std::string::npos);
  EXPECT_EQ(notices[20], "... and 5 more primer(s) like the one above.");
}

TEST(PrimerSequenceLength, LongerThanAnyOligoIsRefused) {
  // A primer of exactly kLongestOligo bases passes; one base more throws UserError.
  EXPECT_NO_THROW(checkOligoLength(std::string(kLongestOligo, 'A')));
  EXPECT_THROW(checkOligoLength(std::string(kLongestOligo + 1, 'A')), UserError);
}

}  // namespace
}  // namespace quillon
