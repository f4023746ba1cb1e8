/*
 * Turns primer records into delimited text and saves it. Each record gives one line whose cells
 * follow the options' column list; exportedCell forms each cell and quoteDelimitedCell quotes it.
 * An optional heading line comes first. The file writer builds the whole text, then saves it
 * atomically.
 */
#include "engine/primers/delimited_export.h"

#include "engine/io/file_io.h"
#include "engine/primers/delimited_text.h"
#include "engine/primers/primer_comment.h"
#include "engine/sequence/text_case.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

constexpr std::string_view kLineEnd = "\n";

// The comment on one line: stored line breaks become " - ", any raw line end "-".
std::string flatComment(std::string_view details) {
  // The stored break placeholder is replaced first. Any remaining CR, LF or CRLF then becomes one
  // '-', so "a\r\nb" gives "a-b".
  std::string comment = fillPlaceholder(PrimerCommentText(details), kCommentLineBreak, " - ");
  std::string flat;
  flat.reserve(comment.size());
  for (std::size_t i = 0; i < comment.size(); ++i) {
    if (comment[i] == '\r' || comment[i] == '\n') {
      // A CRLF pair counts as one line end, giving one dash, not two.
      if (comment[i] == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') ++i;
      flat += '-';
    } else {
      flat += comment[i];
    }
  }
  return flat;
}

std::string exportedCell(const PrimerRecord& row, int column, const PrimerStore& store) {
  if (column == kDetailsColumn) return flatComment(row[kDetailsColumn]);
  if (column == kFamilyColumn) return store.familyLabelOf(row);
  // The comment and family columns are handled before this range check. Any other column outside
  // the record gives an empty cell instead of indexing past it.
  if (column < 0 || column >= kPrimerColumnCount) return {};
  return row[column];
}

template <typename Cells>
void appendLine(std::string& out, const Cells& cells, char delimiter) {
  bool first = true;
  for (const auto& cell : cells) {
    // The delimiter goes only between cells, never after the last. An empty cell list still writes
    // a line end.
    if (!first) out += delimiter;
    first = false;
    out += quoteDelimitedCell(cell, delimiter);
  }
  out += kLineEnd;
}

}  // namespace

char exportDelimiterFor(const std::filesystem::path& file) {
  // The extension is compared ignoring case, so ".XLS" also gives a tab.
  return equalsIgnoringCase(file.extension().string(), ".xls") ? '\t' : ';';
}

std::string exportcheckedPrimersText(std::span<const PrimerRecord> rows, const PrimerStore& store,
                                     const DelimitedExportOptions& options) {
  std::string out;
  // The headings are written as the options hold them; this step does not match their count
  // against ChoosenColumn.
  if (options.addHeaders) appendLine(out, options.ChoosenHeadings, options.delimiter);
  std::vector<std::string> cells;
  for (const PrimerRecord& row : rows) {
    cells.clear();
    for (int column : options.ChoosenColumn) cells.push_back(exportedCell(row, column, store));
    appendLine(out, cells, options.delimiter);
  }
  return out;
}

void exportcheckedPrimers(const std::filesystem::path& file, std::span<const PrimerRecord> rows,
                          const PrimerStore& store, const DelimitedExportOptions& options,
                          const PrimerListTexts& texts) {
  const std::string text = exportcheckedPrimersText(rows, store, options);
  try {
    saveFileAtomically(file, text);
  } catch (const UserError& error) {
    // Only a UserError from the save is rewrapped with the cannot-save text; other exceptions pass
    // unchanged.
    throw UserError(texts.Tcantsave + " " + error.what());
  }
}

}  // namespace quillon
