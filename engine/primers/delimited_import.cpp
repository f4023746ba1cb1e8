#include "engine/primers/delimited_import.h"

#include <algorithm>

#include "engine/primers/primer_comment.h"
#include "engine/sequence/color.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/sequence/tagged_text.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isImportableColumn(int column) {
  return column >= kSequenceColumn && column <= kFamilyColumn && column != kUIDColumn;
}

bool allFieldsEmpty(const DelimitedRecord& record) {
  return std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& field) {
    return field.find_first_not_of(" \t") == std::string::npos;
  });
}

// The family number for `label`, making a new family when the list has none of that name.
std::string familyFor(const std::string& label, PrimerStore& store, std::mt19937& random) {
  std::int64_t row = store.LabeColorYetUsed(label);
  if (row < 0) row = store.addFamily({RGB2text(RandomColor(random)), label});
  return std::to_string(row);
}

std::string cellValue(int column, const std::string& field, PrimerStore& store,
                      std::mt19937& random) {
  switch (column) {
    case kDetailsColumn:
      return DetailsWithComment("", field);
    case kSequenceColumn:
      return trimTarget(std::string_view(field), true);
    case kFamilyColumn:
      return familyFor(field, store, random);
    case kOwnerColumn:
      store.addOwner(field);
      return field;
    default:
      return field;
  }
}

}  // namespace

void DelimitedImportOptions::check() const {
  if (ChoosenColumn.empty()) throw UserError("Choose at least one column to import.");
  for (std::size_t i = 0; i < ChoosenColumn.size(); ++i) {
    const int column = ChoosenColumn[i];
    if (!isImportableColumn(column) ||
        std::find(ChoosenColumn.begin(), ChoosenColumn.begin() + static_cast<std::ptrdiff_t>(i),
                  column) != ChoosenColumn.begin() + static_cast<std::ptrdiff_t>(i)) {
      throw UserError("Column " + std::to_string(column) + " cannot be imported.");
    }
  }
}

DelimitedPrimerFile readDelimitedPrimerFile(std::string_view text,
                                            const DelimitedImportOptions& options,
                                            const PrimerListTexts& texts) {
  options.check();
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::size_t wanted = options.ChoosenColumn.size();
  const std::size_t tabFields = readFirstDelimitedRecord(text, '\t').fields.size();
  const std::size_t semicolonFields = readFirstDelimitedRecord(text, ';').fields.size();
  // One field per delimiter means that delimiter is absent from line 1.
  const bool oneColumnLine = tabFields == 1 && semicolonFields == 1;
  DelimitedPrimerFile file;
  if (tabFields == wanted && (wanted > 1 || oneColumnLine)) {
    file.delimiter = '\t';
  } else if (semicolonFields == wanted && (wanted > 1 || oneColumnLine)) {
    file.delimiter = ';';
  } else {
    throw UserError(texts.T_mauvaisFichierImportation);
  }
  file.records = readDelimitedRecords(text, file.delimiter);
  return file;
}

DelimitedImportSummary ImportPrimerList(const DelimitedPrimerFile& file,
                                        const DelimitedImportOptions& options, PrimerStore& store,
                                        std::mt19937& random, const PrimerRater& rater) {
  options.check();
  DelimitedImportSummary summary;
  const std::size_t first = options.skipTitleLine ? 1 : 0;
  for (std::size_t r = first; r < file.records.size(); ++r) {
    const DelimitedRecord& record = file.records[r];
    if (allFieldsEmpty(record)) continue;
    if (record.fields.size() != options.ChoosenColumn.size()) {
      summary.skippedLines.push_back(record.line);
      continue;
    }
    PrimerRecord primer;
    for (std::size_t j = 0; j < record.fields.size(); ++j) {
      if (record.fields[j].empty()) continue;
      const int column = options.ChoosenColumn[j];
      primer[column] = cellValue(column, record.fields[j], store, random);
    }
    const std::int64_t row = store.appendWithNewUID(std::move(primer));
    if (summary.addedRows++ == 0) summary.firstAddedRow = row;
  }
  if (summary.addedRows == 0) return summary;
  store.setLastID(store.row(store.primerCount())[kIDColumn]);
  if (rater) {
    for (std::int64_t row = summary.firstAddedRow; row <= store.primerCount(); ++row) {
      rater(store.row(row));
    }
  }
  return summary;
}

std::string skippedLinesNotice(const DelimitedImportSummary& summary,
                               const PrimerListTexts& texts) {
  if (summary.skippedLines.empty()) return {};
  std::string notice = fillPlaceholder(texts.TImportLinesSkipped, "##COUNT##",
                                       std::to_string(summary.skippedLines.size()));
  return fillPlaceholder(std::move(notice), "##LINE##",
                         std::to_string(summary.skippedLines.front()));
}

}  // namespace quillon
