#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/primers/primer_record.h"
#include "engine/primers/primer_store.h"
#include "engine/texts/primer_list_texts.h"

namespace quillon {

// What the column chooser gives an export: the record columns and their captions, in the
// file's order, and whether to write the captions as a first line.
struct DelimitedExportOptions {
  std::vector<int> ChoosenColumn{kSequenceColumn, kIDColumn};
  std::vector<std::string> ChoosenHeadings{"Sequence", "Primer ID"};
  bool addHeaders = false;
  char delimiter = ';';
};

// Tab for a file of type "xls", ";" for any other.
char exportDelimiterFor(const std::filesystem::path& file);

// The exported text of `rows` (the ticked rows, top to bottom): one line per row, cells
// joined by the delimiter and quoted as spreadsheets do when they hold the delimiter, a
// quote or a line break. The comment column gives the comment alone on one line (" - "
// between its lines), the family column the family's label (empty when the number names
// no family of `store`).
std::string exportcheckedPrimersText(std::span<const PrimerRecord> rows, const PrimerStore& store,
                                     const DelimitedExportOptions& options);

// Writes that text to `file` atomically. Throws UserError(Tcantsave ...) when it fails.
void exportcheckedPrimers(const std::filesystem::path& file, std::span<const PrimerRecord> rows,
                          const PrimerStore& store, const DelimitedExportOptions& options,
                          const PrimerListTexts& texts = {});

}  // namespace quillon
