#include "engine/enzymes/rebase_reader.h"

#include <array>
#include <optional>

#include "engine/io/line_reader.h"
#include "engine/io/text_encoding.h"

namespace quillon {
namespace {

constexpr std::string_view kSupplierSectionTitle = "REBASE codes for commercial sources of enzymes";
constexpr std::size_t kTagLength = 3;  // "<1>" .. "<6>"
constexpr std::size_t kRecordLines = 7;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || isCapital(c) || (c >= '0' && c <= '9') || c == '_';
}

std::size_t skipBlanks(std::string_view line, std::size_t i) {
  while (i < line.size() && isBlank(line[i])) ++i;
  return i;
}

// The line without its three-character tag, when the line carries `tag`.
std::optional<std::string_view> taggedValue(std::string_view line, std::string_view tag) {
  if (line.substr(0, kTagLength) != tag) return std::nullopt;
  return line.substr(kTagLength);
}

RebaseReading corrupted(RebaseReading reading) {
  reading.corrupted = true;
  reading.message = std::string(kRebaseCorruptedMessage);
  return reading;
}

// Reads the supplier lines from `line` (the section title) on; returns the first line of
// the records, or nothing when no record follows.
std::optional<std::string_view> readSuppliers(std::string_view line, LineReader& lines,
                                              SupplierTable& suppliers) {
  while (!lines.atEnd()) {
    if (auto supplier = parseSupplierLine(line)) suppliers.set(supplier->code, supplier->name);
    const std::string_view following = lines.next();
    if (following.find("<1>") != std::string_view::npos) return following;
    line = following;
  }
  return std::nullopt;
}

// The lines of one record: the first, then up to kRecordLines - 1 more when the file has them.
struct RecordLines {
  std::array<std::string_view, kRecordLines> lines;
  std::size_t count = 0;
};

RecordLines recordFrom(std::string_view first, LineReader& lines) {
  RecordLines record;
  record.lines[record.count++] = first;
  while (record.count < kRecordLines && !lines.atEnd()) record.lines[record.count++] = lines.next();
  return record;
}

// Builds the enzyme of a record; false when the record is damaged. Sets `enzyme` to
// nothing for an enzyme that no supplier sells.
bool readRecord(const RecordLines& record, const SupplierTable& suppliers,
                std::optional<RestrictionEnzyme>& enzyme) {
  enzyme.reset();
  if (record.count < 5) return false;
  const auto name = taggedValue(record.lines[0], "<1>");
  const auto isoschizomers = taggedValue(record.lines[1], "<2>");
  const auto site = taggedValue(record.lines[2], "<3>");
  const auto codes = taggedValue(record.lines[4], "<5>");
  if (!name || !isoschizomers || !site || !codes) return false;
  if (codes->find_first_not_of(" \t") == std::string_view::npos) return true;
  RestrictionEnzyme made;
  made.Name = std::string(*name);
  made.Isoschizomers = std::string(*isoschizomers);
  made.recognition_sequence = std::string(*site);
  for (const char code : *codes) {
    if (code == ' ' || code == '\t') continue;
    const auto supplier = suppliers.find(std::string_view(&code, 1));
    if (!supplier) return false;
    made.Suppliers.set(std::string_view(&code, 1), *supplier);
  }
  enzyme = std::move(made);
  return true;
}

// The line that holds the supplier section's title; nothing when no line does.
std::optional<std::string_view> findSupplierTitle(LineReader& lines) {
  while (!lines.atEnd()) {
    const std::string_view line = lines.next();
    if (line.find(kSupplierSectionTitle) != std::string_view::npos) return line;
  }
  return std::nullopt;
}

}  // namespace

std::optional<SupplierLine> parseSupplierLine(std::string_view line) {
  // Searches the line like the pattern \s+([A-Z])\s+([\w\s]+) would: the first blank run
  // followed by a capital, at least one blank and then a word character; when only blanks
  // follow the capital, the last of them makes a one-blank name.
  std::size_t i = 0;
  while (i < line.size()) {
    if (!isBlank(line[i])) {
      ++i;
      continue;
    }
    const std::size_t codeAt = skipBlanks(line, i);
    i = codeAt;
    if (codeAt >= line.size() || !isCapital(line[codeAt])) continue;
    const std::size_t gapEnd = skipBlanks(line, codeAt + 1);
    const std::size_t gap = gapEnd - (codeAt + 1);
    std::size_t nameAt = gapEnd;
    if (gapEnd >= line.size() || !isWordCharacter(line[gapEnd])) {
      if (gap < 2) continue;
      nameAt = gapEnd - 1;
    } else if (gap == 0) {
      continue;
    }
    std::size_t nameEnd = nameAt;
    while (nameEnd < line.size() && (isWordCharacter(line[nameEnd]) || isBlank(line[nameEnd]))) {
      ++nameEnd;
    }
    return SupplierLine{std::string(1, line[codeAt]),
                        std::string(line.substr(nameAt, nameEnd - nameAt))};
  }
  return std::nullopt;
}

RebaseReading readRebase(std::string_view bytes) {
  RebaseReading reading;
  const std::string text = normaliseLineEnds(decodeUtf8OrMacRoman(withoutByteOrderMark(bytes)));
  LineReader lines(text);
  const auto title = findSupplierTitle(lines);
  if (!title) return corrupted(std::move(reading));
  EnzymeDatabase& database = reading.database;
  auto first = readSuppliers(*title, lines, database.RestrictionEnzymesSuppliers);
  if (!first) return corrupted(std::move(reading));
  // Records follow each other every seven lines; a line without a name after the last
  // record (the end of the file, or an empty line) ends the list.
  while (first->size() > kTagLength) {
    const RecordLines record = recordFrom(*first, lines);
    std::optional<RestrictionEnzyme> enzyme;
    if (!readRecord(record, database.RestrictionEnzymesSuppliers, enzyme)) {
      return corrupted(std::move(reading));
    }
    if (enzyme) database.REArray.push_back(std::move(*enzyme));
    if (lines.atEnd()) break;
    first = lines.next();
  }
  return reading;
}

}  // namespace quillon
