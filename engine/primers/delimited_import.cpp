#include "engine/primers/delimited_import.h"

#include <algorithm>
#include <unordered_map>

#include "engine/primers/primer_comment.h"
#include "engine/primers/primer_sequence_notices.h"
#include "engine/primers/too_many_primers.h"
#include "engine/sequence/color.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/sequence/tagged_text.h"
#include "engine/sequence/text_case.h"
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

// The owners and families that the import adds, looked up in hash tables: a column chosen
// by mistake may hold a different owner or family on every one of many thousand lines,
// and searching the store's tables for each of them would take hours.
class ImportedTables {
 public:
  explicit ImportedTables(const PrimerStore& store) {
    const std::vector<FamilyColor>& families = store.FamillyColors();
    for (std::size_t k = 0; k < families.size(); ++k) {
      familyRows_.try_emplace(foldCase(families[k].label), static_cast<std::int64_t>(k));
    }
  }

  // The family number for `label`, making a new family when the list has none of that name.
  std::string familyFor(const std::string& label, PrimerStore& store, std::mt19937& random) {
    const auto [found, added] = familyRows_.try_emplace(foldCase(label), 0);
    if (added) found->second = store.addFamily({RGB2text(RandomColor(random)), label});
    return std::to_string(found->second);
  }

  void noteOwner(const std::string& owner) { owners_.push_back(owner); }
  void addOwnersTo(PrimerStore& store) const { store.addOwners(owners_); }

 private:
  std::unordered_map<std::string, std::int64_t> familyRows_;
  std::vector<std::string> owners_;
};

std::string cellValue(int column, const std::string& field, PrimerStore& store,
                      ImportedTables& tables, std::mt19937& random) {
  switch (column) {
    case kDetailsColumn:
      return DetailsWithComment("", field);
    case kFamilyColumn:
      return tables.familyFor(field, store, random);
    case kOwnerColumn:
      tables.noteOwner(field);
      return field;
    default:
      return field;
  }
}

// The file's records without the blank ones after line 1, refused beyond the most primers a
// list can hold before they take more memory.
std::vector<DelimitedRecord> readPrimerRecords(std::string_view text, char delimiter,
                                               const DelimitedImportOptions& options,
                                               const PrimerListTexts& texts) {
  const auto maxRecords = options.maxPrimers + (options.skipTitleLine ? 1 : 0);
  std::vector<DelimitedRecord> records;
  DelimitedRecordReader reader(text, delimiter, options.ChoosenColumn.size() + 1);
  while (!reader.atEnd()) {
    DelimitedRecord record = reader.next();
    if (!records.empty() && allFieldsEmpty(record)) continue;
    if (static_cast<std::int64_t>(records.size()) == maxRecords) {
      refuseTooManyPrimers(texts, options.maxPrimers);
    }
    records.push_back(std::move(record));
  }
  return records;
}

// How much of a cell reads as a nucleotide sequence: the share of its characters, blanks
// aside, that are bases (U and N included); the other IUPAC codes count half, as most letters
// of the alphabet are one, and words and names hold many of them. 0 for a blank cell.
double nucleotideShare(std::string_view cell) {
  constexpr std::string_view kBases = "ACGTUNacgtun";
  std::int64_t counted = 0;
  double nucleotides = 0.0;
  for (const char c : cell) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    ++counted;
    if (kBases.find(c) != std::string_view::npos) {
      nucleotides += 1.0;
    } else if (kDegenerateAlphabet.find(c) != std::string_view::npos) {
      nucleotides += 0.5;
    }
  }
  return counted == 0 ? 0.0 : nucleotides / static_cast<double>(counted);
}

// A cell of which this share reads as nucleotides is a sequence, perhaps with typing errors;
// IDs and names rarely are.
constexpr double kSequenceCellShare = 0.75;

struct ColumnShares {
  std::vector<double> total;            // sum of the cells' nucleotide shares, per column
  std::vector<std::int64_t> sequences;  // cells that read as sequences, per column
};

ColumnShares columnShares(const DelimitedPrimerFile& file, std::size_t columnCount,
                          bool skipTitleLine) {
  ColumnShares shares{std::vector<double>(columnCount, 0.0),
                      std::vector<std::int64_t>(columnCount, 0)};
  for (std::size_t r = skipTitleLine ? 1 : 0; r < file.records.size(); ++r) {
    const DelimitedRecord& record = file.records[r];
    if (record.fields.size() != columnCount) continue;
    for (std::size_t j = 0; j < columnCount; ++j) {
      const double share = nucleotideShare(record.fields[j]);
      shares.total[j] += share;
      if (share >= kSequenceCellShare) ++shares.sequences[j];
    }
  }
  return shares;
}

std::int64_t importableRecords(const DelimitedPrimerFile& file,
                               const DelimitedImportOptions& options) {
  const std::size_t first = options.skipTitleLine ? 1 : 0;
  std::int64_t count = 0;
  for (std::size_t r = first; r < file.records.size(); ++r) {
    const DelimitedRecord& record = file.records[r];
    if (!allFieldsEmpty(record) && record.fields.size() == options.ChoosenColumn.size()) ++count;
  }
  return count;
}

}  // namespace

std::optional<std::size_t> detectSequenceColumn(const DelimitedPrimerFile& file,
                                                std::size_t columnCount, bool skipTitleLine) {
  const ColumnShares shares = columnShares(file, columnCount, skipTitleLine);
  std::optional<std::size_t> best;
  for (std::size_t j = 0; j < columnCount; ++j) {
    if (shares.sequences[j] == 0) continue;
    if (!best || shares.total[j] > shares.total[*best]) best = j;
  }
  return best;
}

std::vector<int> importedColumns(const DelimitedPrimerFile& file,
                                 const DelimitedImportOptions& options,
                                 const PrimerListTexts& texts) {
  std::vector<int> columns = options.ChoosenColumn;
  const auto chosen = std::find(columns.begin(), columns.end(), kSequenceColumn);
  if (chosen == columns.end()) return columns;
  const auto sequenceIndex = static_cast<std::size_t>(chosen - columns.begin());
  const ColumnShares shares = columnShares(file, columns.size(), options.skipTitleLine);
  if (options.findSequenceColumn) {
    const std::optional<std::size_t> found =
        detectSequenceColumn(file, columns.size(), options.skipTitleLine);
    // The detected column holds sequences, so the swapped choice needs no further check.
    if (found && shares.total[*found] > shares.total[sequenceIndex]) {
      std::swap(columns[sequenceIndex], columns[*found]);
      return columns;
    }
  }
  if (shares.sequences[sequenceIndex] == 0 && importableRecords(file, options) > 0) {
    throw UserError(fillPlaceholder(texts.TNoSequenceInColumn, "##COLUMN##",
                                    std::to_string(sequenceIndex + 1)));
  }
  return columns;
}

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
  // Text never holds NUL bytes: a binary workbook or a picture would import as junk primers.
  if (text.find('\0') != std::string_view::npos) throw UserError(texts.T_mauvaisFichierImportation);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::size_t wanted = options.ChoosenColumn.size();
  // One field more than wanted tells a line with too many.
  const std::size_t keptFields = wanted + 1;
  const std::size_t tabFields = readFirstDelimitedRecord(text, '\t', keptFields).fields.size();
  const std::size_t semicolonFields = readFirstDelimitedRecord(text, ';', keptFields).fields.size();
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
  file.records = readPrimerRecords(text, file.delimiter, options, texts);
  return file;
}

DelimitedImportSummary ImportPrimerList(const DelimitedPrimerFile& file,
                                        const DelimitedImportOptions& options, PrimerStore& store,
                                        std::mt19937& random, const PrimerRater& rater,
                                        const PrimerListTexts& texts) {
  options.check();
  if (store.primerCount() + importableRecords(file, options) > options.maxPrimers) {
    refuseTooManyPrimers(texts, options.maxPrimers);
  }
  const std::vector<int> columns = importedColumns(file, options, texts);
  DelimitedImportSummary summary;
  PrimerSequenceNotices notices(texts);
  ImportedTables tables(store);
  const std::size_t first = options.skipTitleLine ? 1 : 0;
  for (std::size_t r = first; r < file.records.size(); ++r) {
    const DelimitedRecord& record = file.records[r];
    if (allFieldsEmpty(record)) continue;
    if (record.fields.size() != options.ChoosenColumn.size()) {
      summary.skippedLines.push_back(record.line);
      continue;
    }
    PrimerRecord primer;
    std::optional<std::size_t> sequenceField;
    for (std::size_t j = 0; j < record.fields.size(); ++j) {
      const int column = columns[j];
      if (column == kSequenceColumn) sequenceField = j;
      if (record.fields[j].empty() || column == kSequenceColumn) continue;
      primer[column] = cellValue(column, record.fields[j], store, tables, random);
    }
    if (sequenceField) {
      const std::string name = primerNoticeName(primer[kIDColumn], record.line);
      primer[kSequenceColumn] = record.fields[*sequenceField];
      notices.clean(primer[kSequenceColumn], name);
    }
    const std::int64_t row = store.appendWithNewUID(std::move(primer));
    if (summary.addedRows++ == 0) summary.firstAddedRow = row;
  }
  tables.addOwnersTo(store);
  summary.notices = notices.lines();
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
