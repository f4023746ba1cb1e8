#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "engine/io/input_limits.h"
#include "engine/primers/delimited_text.h"
#include "engine/primers/primer_record.h"
#include "engine/primers/primer_store.h"
#include "engine/texts/primer_list_texts.h"

namespace quillon {

// What the column chooser gives an import: the record column of each file column, in the
// file's order, and whether line 1 holds titles.
struct DelimitedImportOptions {
  std::vector<int> ChoosenColumn{kSequenceColumn, kIDColumn};
  bool skipTitleLine = false;
  // The most primers a list can hold, the imported ones included.
  std::int64_t maxPrimers = kMaxPrimersInList;
  // The columns were not chosen by the user but assumed (sequence then ID): the import then
  // takes the sequences from whichever chosen column holds them, so that a file laid out ID
  // then sequence is not read as primers without sequence. A caller that lets the user
  // choose the columns clears it, and the choice is followed as it stands.
  bool findSequenceColumn = true;

  // Throws UserError unless at least one column is chosen, each once, among the columns
  // a file can fill (2 to 9 and 11).
  void check() const;
};

// A file ready to import: its delimiter and its records (line 1 included).
struct DelimitedPrimerFile {
  char delimiter = '\t';
  std::vector<DelimitedRecord> records;
};

// Reads the file's text and chooses the delimiter from line 1 (titles or not): tab when
// line 1 has exactly as many tab-separated fields as columns were chosen, else ";" on the
// same condition. With one chosen column line 1 must hold no delimiter at all, so that a
// two-column file is never read as one column with the ID glued to the sequence.
// Throws UserError(T_mauvaisFichierImportation) when line 1 fits neither or the text holds
// NUL bytes (a binary file), and
// UserError(TPrimerListTooLong) when the file holds more than `options.maxPrimers` records
// that are not blank (the title line aside). Blank records after line 1 are left out: the
// import passes over them anyway. A record keeps one field more than were chosen at most,
// enough to tell that it has too many.
DelimitedPrimerFile readDelimitedPrimerFile(std::string_view text,
                                            const DelimitedImportOptions& options,
                                            const PrimerListTexts& texts = {});

// The file column (0-based) whose cells read most as nucleotide sequences, among the
// records with `columnCount` fields (the first record aside with `skipTitleLine`); none when
// no cell of any column reads as one.
std::optional<std::size_t> detectSequenceColumn(const DelimitedPrimerFile& file,
                                                std::size_t columnCount, bool skipTitleLine);

// The columns the import fills: `options.ChoosenColumn`, with the sequence column moved to
// the detected one when `options.findSequenceColumn` is set. Throws UserError when the column
// that would give the sequences holds no nucleotide sequence at all (say a file of IDs and
// names): reading it would make a list of primers without sequence.
std::vector<int> importedColumns(const DelimitedPrimerFile& file,
                                 const DelimitedImportOptions& options,
                                 const PrimerListTexts& texts = {});

struct DelimitedImportSummary {
  std::int64_t addedRows = 0;
  std::int64_t firstAddedRow = 0;          // store row of the first added primer
  std::vector<std::int64_t> skippedLines;  // lines with another number of fields
  // The primers whose sequence was cleaned, left without nucleotide, or too long to rate,
  // named by ID and line.
  std::vector<std::string> notices;
};

// Appends the file's primers to `store` (a new list passes a new, empty store): each
// record with the chosen number of fields becomes a primer with the next UID. Records
// whose fields are all empty (blank spreadsheet rows) are passed over; records with
// another number of fields are skipped and their lines reported. Sequences are cleaned by
// cleanPrimerSequence; a cleaned primer, one left without nucleotide and one too long to rate
// are named in the notices; the columns are those of importedColumns. Comments go into the details,
// owners into the owner index, and a family label unknown to the list makes a new family of a
// random colour. Added primers are rated with `rater` when one is given; LastUID and LastID follow
// the last added row. When the store would then hold more than `options.maxPrimers` primers,
// nothing is added and UserError(TPrimerListTooLong) is thrown.
DelimitedImportSummary ImportPrimerList(const DelimitedPrimerFile& file,
                                        const DelimitedImportOptions& options, PrimerStore& store,
                                        std::mt19937& random, const PrimerRater& rater = {},
                                        const PrimerListTexts& texts = {});

// A line for the user about the skipped lines; empty when none was skipped.
std::string skippedLinesNotice(const DelimitedImportSummary& summary,
                               const PrimerListTexts& texts = {});

}  // namespace quillon
