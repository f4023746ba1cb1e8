/*
 * Checks the delimited path from text to PrimerStore and back. readDelimitedPrimerFile splits the
 * text and takes the delimiter from line one. ImportPrimerList then copies the chosen columns into
 * the store and returns a summary of added rows and skipped lines. The export tests write chosen
 * columns with exportcheckedPrimersText, then read that text back through the same import path to
 * check the cells come back unchanged. The import and column helpers hold the setup that most
 * tests share, and the comment markup helpers are checked at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/file_io.h"
#include "engine/primers/delimited_export.h"
#include "engine/primers/delimited_import.h"
#include "engine/primers/primer_comment.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(QUILLON_TEST_DATA_DIR) / "primers";

// The chosen numbers are PrimerRecord column indices, given in the order the file's columns
// appear; a later test passes kSequenceColumn, kOwnerColumn and kFamilyColumn directly.
DelimitedImportOptions columns(std::vector<int> chosen, bool skipTitle = false) {
  DelimitedImportOptions options;
  options.ChoosenColumn = std::move(chosen);
  options.skipTitleLine = skipTitle;
  return options;
}

// Keeps the delimiter read from line one next to the store and summary, so a test can check all
// three from one call.
struct Imported {
  PrimerStore store;
  DelimitedImportSummary summary;
  char delimiter = 0;
};

// The store is taken by value so a test can move in a pre-filled list and get it back filled;
// readDelimitedPrimerFile runs first and may throw UserError before anything is imported.
Imported import(std::string_view text, const DelimitedImportOptions& options,
                PrimerStore store = {}) {
  // A fixed seed makes whatever ImportPrimerList draws from the generator the same on every run.
  std::mt19937 random(7);
  Imported imported;
  const DelimitedPrimerFile file = readDelimitedPrimerFile(text, options);
  imported.delimiter = file.delimiter;
  imported.summary = ImportPrimerList(file, options, store, random);
  imported.store = std::move(store);
  return imported;
}

// Gathers cell c of every record in store order, so a whole column can be compared in one
// expectation.
std::vector<std::string> column(const PrimerStore& store, int c) {
  std::vector<std::string> cells;
  for (const PrimerRecord& record : store.primers()) cells.push_back(record[c]);
  return cells;
}

// The title line and blank rows add nothing; new rows get seven-digit UIDs counted from 1, the
// sequence cell keeps its lower case and N letters, and LastUID and LastID end at the third row.
TEST(DelimitedImport, TabFileWithTitlesSkipsTitlesAndBlankRows) {
  const Imported imported =
      import(readWholeFile(kData / "sequence_and_id_tab.txt"), columns({2, 3}, true));
  EXPECT_EQ(imported.delimiter, '\t');
  EXPECT_EQ(column(imported.store, kSequenceColumn),
            (std::vector<std::string>{"ACGTACGTAC", "ggccttaaNN", "TTTTGGGG"}));
  EXPECT_EQ(column(imported.store, kIDColumn),
            (std::vector<std::string>{"Pr0001", "Pr0002", "Pr0003"}));
  EXPECT_EQ(column(imported.store, kUIDColumn),
            (std::vector<std::string>{"0000001", "0000002", "0000003"}));
  EXPECT_TRUE(imported.summary.skippedLines.empty());
  EXPECT_EQ(imported.store.LastUID(), 3);
  EXPECT_EQ(imported.store.LastID(), "Pr0003");
}

// A line whose column count differs from line one is left out and reported by its 1-based line
// number; the notice gives the count and the first such line.
TEST(DelimitedImport, SemicolonFileReportsLinesWithOtherColumnCounts) {
  const Imported imported =
      import(readWholeFile(kData / "sequence_and_id_semicolon.csv"), columns({2, 3}));
  EXPECT_EQ(imported.delimiter, ';');
  EXPECT_EQ(column(imported.store, kIDColumn), (std::vector<std::string>{"Pr0001", "Pr0002"}));
  EXPECT_EQ(imported.summary.skippedLines, (std::vector<std::int64_t>{4}));
  EXPECT_EQ(skippedLinesNotice(imported.summary),
            "1 line(s) did not have the chosen number of columns and were not imported (first at "
            "line 4).");
}

// Line one fixes both the delimiter and the column count; the number of chosen columns must equal
// that count or the import throws UserError. A file with no delimiter takes exactly one column,
// and empty text is refused.
TEST(DelimitedImport, TheDelimiterComesFromLineOneWhateverTheColumnCount) {
  struct Case {
    std::string text;
    std::vector<int> chosen;
    bool accepted;
  };
  const Case cases[] = {
      {"ACGT\tPr1\nGGCC\tPr2\n", {2, 3}, true},
      {"ACGT;Pr1\nGGCC;Pr2\n", {2, 3}, true},
      {"ACGT\tPr1\nGGCC\tPr2\n", {2, 3, 4}, false},
      // One column chosen on a two-column file would glue the ID into the sequence.
      {"ACGT\tPr1\nGGCC\tPr2\n", {2}, false},
      {"ACGT;Pr1\n", {2}, false},
      {"ACGT\nGGCC\n", {2}, true},
      {"", {2, 3}, false},
  };
  for (const Case& c : cases) {
    if (c.accepted) {
      EXPECT_NO_THROW(import(c.text, columns(c.chosen))) << c.text;
    } else {
      EXPECT_THROW(import(c.text, columns(c.chosen)), UserError) << c.text;
    }
  }
  const Imported single = import("ACGT\nGGCC\n", columns({2}));
  EXPECT_EQ(column(single.store, kSequenceColumn), (std::vector<std::string>{"ACGT", "GGCC"}));
}

// Family 1 already exists as "Actin"; the import must reuse it for "actin" and create "Tubulin"
// only once.
TEST(DelimitedImport, FillsEveryKindOfColumn) {
  PrimerStore store;
  store.addFamily({"1/1/1", "Actin"});
  // Columns map to sequence, ID, owner, family and details; the first line ends in "\r\n", and the
  // expected details show "multi" with no trailing carriage return.
  const Imported imported = import(
      "AC GT-1u;P1;Zoe;actin;multi\r\nGG;P2;Abe;Tubulin;\nCC;P3;Zoe;tubulin;x\n"
      "TT;P4;;;\n",
      columns({2, 3, 5, 11, 9}), std::move(store));
  const PrimerStore& result = imported.store;
  // RNA reads as DNA and everything outside the alphabet goes.
  EXPECT_EQ(column(result, kSequenceColumn), (std::vector<std::string>{"ACGTt", "GG", "CC", "TT"}));
  EXPECT_EQ(column(result, kOwnerColumn), (std::vector<std::string>{"Zoe", "Abe", "Zoe", ""}));
  // The owner index starts with an empty entry and holds Abe before Zoe although Zoe comes first
  // in the file; the empty owner cell adds nothing.
  EXPECT_EQ(result.OwnerIndex(), (std::vector<std::string>{"", "Abe", "Zoe"}));
  // An existing label is reused, letter case ignored; a new one is made once.
  EXPECT_EQ(column(result, kFamilyColumn), (std::vector<std::string>{"1", "2", "2", ""}));
  EXPECT_EQ(result.familyCount(), 2);
  EXPECT_EQ(result.FamillyColors()[2].label, "Tubulin");
  // A details cell is stored wrapped in a COMMENT element; an empty cell leaves the details empty
  // rather than holding an empty element.
  EXPECT_EQ(result.row(1)[kDetailsColumn], "<COMMENT>multi</COMMENT>");
  EXPECT_EQ(result.row(2)[kDetailsColumn], "");
}

// Rows get UIDs 1 and 2, and row 2 is then removed; the imported rows must continue at 3 and 4,
// not reuse 2.
TEST(DelimitedImport, ImportingIntoTheCurrentListContinuesItsUIDs) {
  PrimerStore store;
  store.NewPrimerMethod();
  store.NewPrimerMethod();
  store.PrimerArrayRemoveRow(2);
  std::int64_t rated = 0;
  std::mt19937 random(1);
  const DelimitedImportOptions options = columns({2, 3});
  const DelimitedPrimerFile file = readDelimitedPrimerFile("AAAA\tX1\nCCCC\tX2\n", options);
  // The rater callback runs once for each imported row and never for the row already in the list,
  // whose length cell stays empty.
  const DelimitedImportSummary summary =
      ImportPrimerList(file, options, store, random, [&rated](PrimerRecord& record) {
        ++rated;
        record[kLengthColumn] = std::to_string(record[kSequenceColumn].size());
      });
  EXPECT_EQ(summary.addedRows, 2);
  EXPECT_EQ(summary.firstAddedRow, 2);
  EXPECT_EQ(rated, 2);
  EXPECT_EQ(column(store, kUIDColumn), (std::vector<std::string>{"0000001", "0000003", "0000004"}));
  EXPECT_EQ(column(store, kLengthColumn), (std::vector<std::string>{"", "4", "4"}));
  EXPECT_EQ(store.LastID(), "X2");
  // NextID adds one to the trailing number of the last ID read, so X2 gives X3.
  EXPECT_EQ(store.NextID(), "X3");
}

// Doubled quotes inside a quoted cell give one quote, and a delimiter or line break inside the
// quotes stays in the cell; a quote that is never closed is kept as literal text, opening quote
// included.
TEST(DelimitedImport, ReadsQuotedCellsAsSpreadsheetsWriteThem) {
  const Imported imported =
      import("ACGT;\"name; with \"\"quotes\"\"\"\nGGCC;\"two\nlines\"\nTTTT;\"never closed\n",
             columns({2, 4}));
  EXPECT_EQ(column(imported.store, kNameColumn),
            (std::vector<std::string>{"name; with \"quotes\"", "two\nlines", "\"never closed"}));
}

// check refuses an empty choice, a column outside the importable ones, a repeated column and
// column 0.
TEST(DelimitedImport, OptionsOutsideTheImportableColumnsAreRefused) {
  for (const std::vector<int>& chosen :
       {std::vector<int>{}, std::vector<int>{2, 10}, std::vector<int>{2, 2}, std::vector<int>{0}}) {
    EXPECT_THROW(columns(chosen).check(), UserError);
  }
}

// Row 2 names family 7, which does not exist; row 1's comment mixes LF and CRLF; the names hold
// the delimiter, quotes and a line break so that export has to quote them.
PrimerStore exportedList() {
  PrimerStore store;
  store.addFamily({"1/2/3", "Actin"});
  for (int i = 0; i < 3; ++i) store.NewPrimerMethod();
  store.row(1)[kSequenceColumn] = "ACGT";
  store.row(1)[kFamilyColumn] = "1";
  store.row(1)[kDetailsColumn] =
      DetailsWithComment("<GlobalNote>80</GlobalNote>", "first\nsecond\r\nthird");
  store.row(2)[kSequenceColumn] = "GGCC";
  store.row(2)[kFamilyColumn] = "7";  // names no family of this list
  store.row(2)[kNameColumn] = "semi;colon \"and\" quotes";
  store.row(3)[kNameColumn] = "line\nbreak";
  return store;
}

TEST(DelimitedExport, WritesTheChosenColumnsOfTheGivenRows) {
  const PrimerStore store = exportedList();
  DelimitedExportOptions options;
  options.ChoosenColumn = {3, 2, 11, 9, 4};
  options.ChoosenHeadings = {"Primer ID", "Sequence", "Familly/Category", "Comments", "Name"};
  options.addHeaders = true;
  options.delimiter = ';';
  // A family number is written as its label, or as an empty cell when no such family exists;
  // comment lines are joined with " - "; a cell holding the delimiter, a quote or a line break is
  // quoted with its quotes doubled.
  EXPECT_EQ(exportcheckedPrimersText(store.primers(), store, options),
            "Primer ID;Sequence;Familly/Category;Comments;Name\n"
            "Pr0001;ACGT;Actin;first - second - third;\n"
            "Pr0002;GGCC;;;\"semi;colon \"\"and\"\" quotes\"\n"
            "Pr0003;;;;\"line\nbreak\"\n");
  // No rows with headers on still writes the heading line.
  EXPECT_EQ(exportcheckedPrimersText({}, store, options),
            "Primer ID;Sequence;Familly/Category;Comments;Name\n");
  // Raw line ends left in an old comment become "-".
  PrimerStore old;
  old.NewPrimerMethod();
  old.row(1)[kDetailsColumn] = "<COMMENT>a%LF%b\nc</COMMENT>";
  options.ChoosenColumn = {9};
  options.addHeaders = false;
  // The stored %LF% marker becomes " - " while a raw newline becomes a bare "-", giving "a - b-c".
  EXPECT_EQ(exportcheckedPrimersText(old.primers(), old, options), "a - b-c\n");
}

// Both export delimiters must give text the importer reads back with no skipped lines and the same
// names and IDs.
TEST(DelimitedExport, ExportedCellsImportBackUnchanged) {
  const PrimerStore store = exportedList();
  for (char delimiter : {'\t', ';'}) {
    DelimitedExportOptions options;
    options.ChoosenColumn = {2, 3, 4};
    options.delimiter = delimiter;
    const Imported back =
        import(exportcheckedPrimersText(store.primers(), store, options), columns({2, 3, 4}));
    EXPECT_TRUE(back.summary.skippedLines.empty());
    EXPECT_EQ(column(back.store, kNameColumn), column(store, kNameColumn));
    EXPECT_EQ(column(back.store, kIDColumn), column(store, kIDColumn));
  }
}

// Only an .xls name, in either letter case, gets a tab; any other name, including one with no
// extension, gets a semicolon.
TEST(DelimitedExport, DelimiterFollowsTheFileType) {
  EXPECT_EQ(exportDelimiterFor("primers selection.xls"), '\t');
  EXPECT_EQ(exportDelimiterFor("primers selection.XLS"), '\t');
  EXPECT_EQ(exportDelimiterFor("primers selection.csv"), ';');
  EXPECT_EQ(exportDelimiterFor("primers selection"), ';');
}

TEST(DelimitedExport, AFailedWriteSaysItCouldNotSave) {
  const PrimerStore store = exportedList();
  try {
    exportcheckedPrimers("/nonexistent-folder/out.csv", store.primers(), store, {});
    FAIL();
  } catch (const UserError& error) {
    // rfind at position 0 tests that the message starts with this text, whatever detail follows
    // it.
    EXPECT_EQ(std::string(error.what()).rfind("Can't save! (The file is busy ?)", 0), 0u);
  }
}

// DetailsWithComment escapes the angle brackets of typed text and stores a newline as %LF%.
// PrimerCommentText undoes the escaping but keeps %LF%, and PrimerCommentForDisplay turns it back
// into a newline. Replacing a comment keeps the other elements, and a COMMENT element left open is
// replaced up to the end.
TEST(PrimerComment, KeepsTypedMarkupInsideTheCommentElement) {
  const std::string details = DetailsWithComment("<GlobalNote>80</GlobalNote>", "a</COMMENT>b\nc");
  EXPECT_EQ(details, "<GlobalNote>80</GlobalNote><COMMENT>a&lt;/COMMENT&gt;b%LF%c</COMMENT>");
  EXPECT_EQ(PrimerCommentText(details), "a</COMMENT>b%LF%c");
  EXPECT_EQ(PrimerCommentForDisplay(details), "a</COMMENT>b\nc");
  EXPECT_EQ(DetailsWithComment(details, "new"),
            "<GlobalNote>80</GlobalNote><COMMENT>new</COMMENT>");
  EXPECT_EQ(DetailsWithComment("<q>1</q><COMMENT>left open", "x"), "<q>1</q><COMMENT>x</COMMENT>");
}

}  // namespace
}  // namespace quillon
