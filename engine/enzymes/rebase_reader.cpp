#include "engine/enzymes/rebase_reader.h"

#include <vector>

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

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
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

// Reads the supplier lines from `first` on; returns the line where the records start, or
// lines.size() when no record follows.
std::size_t readSuppliers(const std::vector<std::string_view>& lines, std::size_t first,
                          SupplierTable& suppliers) {
  for (std::size_t i = first; i + 1 < lines.size(); ++i) {
    if (auto supplier = parseSupplierLine(lines[i])) suppliers.set(supplier->code, supplier->name);
    if (lines[i + 1].find("<1>") != std::string_view::npos) return i + 1;
  }
  return lines.size();
}

// Builds the enzyme of the record at `a`; false when the record is damaged. Sets
// `enzyme` to nothing for an enzyme that no supplier sells.
bool readRecord(const std::vector<std::string_view>& lines, std::size_t a,
                const SupplierTable& suppliers, std::optional<RestrictionEnzyme>& enzyme) {
  enzyme.reset();
  if (a + 4 >= lines.size()) return false;
  const auto name = taggedValue(lines[a], "<1>");
  const auto isoschizomers = taggedValue(lines[a + 1], "<2>");
  const auto site = taggedValue(lines[a + 2], "<3>");
  const auto codes = taggedValue(lines[a + 4], "<5>");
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
  const std::vector<std::string_view> lines = splitLines(text);
  std::size_t title = 0;
  while (title < lines.size() &&
         lines[title].find(kSupplierSectionTitle) == std::string_view::npos) {
    ++title;
  }
  if (title == lines.size()) return corrupted(std::move(reading));
  EnzymeDatabase& database = reading.database;
  std::size_t a = readSuppliers(lines, title, database.RestrictionEnzymesSuppliers);
  if (a == lines.size()) return corrupted(std::move(reading));
  // Records follow each other every seven lines; a line without a name after the last
  // record (the end of the file, or an empty line) ends the list.
  for (; a < lines.size() && lines[a].size() > kTagLength; a += kRecordLines) {
    std::optional<RestrictionEnzyme> enzyme;
    if (!readRecord(lines, a, database.RestrictionEnzymesSuppliers, enzyme)) {
      return corrupted(std::move(reading));
    }
    if (enzyme) database.REArray.push_back(std::move(*enzyme));
  }
  return reading;
}

}  // namespace quillon
