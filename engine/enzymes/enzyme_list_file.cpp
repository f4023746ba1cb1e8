#include "engine/enzymes/enzyme_list_file.h"

#include <algorithm>
#include <vector>

#include "engine/io/file_io.h"
#include "engine/io/text_encoding.h"
#include "engine/version.h"

namespace quillon {
namespace {

constexpr std::string_view kColumnTitles =
    "#Name\tIsoschizomers\tRecognition sequence\tSuppliers\tIn stock\tUse it\tdCAPS validated";
constexpr std::size_t kFirstEnzymeLine = 4;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerAscii(x) == lowerAscii(y);
         });
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return parts;
}

std::string_view afterFirstColon(std::string_view line) {
  const std::size_t colon = line.find(':');
  return colon == std::string_view::npos ? std::string_view{} : line.substr(colon + 1);
}

// Field `n` (1-based) of a tab-separated line; empty when the line is shorter.
std::string_view field(const std::vector<std::string_view>& fields, std::size_t n) {
  return n <= fields.size() ? fields[n - 1] : std::string_view{};
}

bool isBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool isSupportedList(const std::vector<std::string_view>& lines) {
  if (lines.size() < 2 || !equalIgnoringCase(lines[0], kEnzymeListTitle)) return false;
  return parseVersionNumber(afterFirstColon(lines[1])) >= kOldestReadableEnzymeList;
}

SupplierTable readSuppliers(std::string_view line) {
  SupplierTable suppliers;
  for (const std::string_view entry : split(afterFirstColon(line), ';')) {
    // The ";" that ends the last entry leaves an empty one, which names no supplier.
    if (entry.empty()) continue;
    const std::vector<std::string_view> parts = split(entry, '=');
    suppliers.set(parts[0], parts.size() > 1 ? parts[1] : std::string_view{});
  }
  return suppliers;
}

// Fills `enzyme` from one line; false when a supplier code is not in `suppliers`.
bool readEnzyme(std::string_view line, const SupplierTable& suppliers, RestrictionEnzyme& enzyme) {
  const std::vector<std::string_view> fields = split(line, '\t');
  enzyme.Name = std::string(field(fields, 1));
  enzyme.Isoschizomers = std::string(field(fields, 2));
  enzyme.recognition_sequence = std::string(field(fields, 3));
  for (const char code : field(fields, 4)) {
    const std::string_view key(&code, 1);
    const auto name = suppliers.find(key);
    if (!name) return false;
    enzyme.Suppliers.set(key, *name);
  }
  enzyme.InStock = equalIgnoringCase(field(fields, 5), "true");
  enzyme.UseIt = equalIgnoringCase(field(fields, 6), "true");
  enzyme.dCAPSvalidated = equalIgnoringCase(field(fields, 7), "true");
  return true;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  std::size_t at = text.find(from);
  while (at != std::string::npos) {
    text.replace(at, from.size(), to);
    at = text.find(from, at + to.size());
  }
  return text;
}

// A value written into one column of one line.
std::string cell(std::string_view value, std::string_view alsoForbidden = {}) {
  std::string out(value);
  for (char& c : out) {
    if (c == '\t' || c == '\n' || c == '\r' || alsoForbidden.find(c) != std::string_view::npos) {
      c = ' ';
    }
  }
  return out;
}

std::string booleanText(bool value) { return value ? "True" : "False"; }

// The supplier table, completed with any supplier that only an enzyme knows: every code
// written on an enzyme line must be defined, or the list could not be read back.
SupplierTable suppliersToWrite(const EnzymeDatabase& database) {
  SupplierTable suppliers = database.RestrictionEnzymesSuppliers;
  for (const RestrictionEnzyme& enzyme : database.REArray) {
    for (const auto& [code, name] : enzyme.Suppliers.entries()) {
      if (!suppliers.contains(code)) suppliers.set(code, name);
    }
  }
  return suppliers;
}

}  // namespace

EnzymeListReading LoadRE_File(std::string_view bytes, std::string_view fileName,
                              std::string_view notSupportedText) {
  EnzymeListReading reading;
  const std::string text = normaliseLineEnds(decodeUtf8OrMacRoman(withoutByteOrderMark(bytes)));
  const std::vector<std::string_view> lines = split(text, '\n');
  if (!isSupportedList(lines)) {
    reading.status = EnzymeListStatus::NotSupported;
    reading.message = replaceAll(std::string(notSupportedText), "##FILE##", fileName);
    return reading;
  }
  if (lines.size() > 2) reading.database.RestrictionEnzymesSuppliers = readSuppliers(lines[2]);
  // The last line is read even without a final line end: a list edited by hand and saved
  // without one must not lose its last enzyme.
  for (std::size_t i = kFirstEnzymeLine; i < lines.size(); ++i) {
    if (isBlankLine(lines[i])) continue;
    RestrictionEnzyme enzyme;
    if (!readEnzyme(lines[i], reading.database.RestrictionEnzymesSuppliers, enzyme)) {
      reading.status = EnzymeListStatus::Corrupt;
      reading.message = std::string(kRebaseCorruptedMessage);
      return reading;
    }
    reading.database.REArray.push_back(std::move(enzyme));
  }
  return reading;
}

std::string enzymeListText(const EnzymeDatabase& database, const VersionNumber& version) {
  std::string text;
  text += std::string(kEnzymeListTitle) + "\n";
  text += "#Version: " + versionText(version) + "\n";
  text += "#Suppliers:";
  const SupplierTable suppliers = suppliersToWrite(database);
  for (const auto& [code, name] : suppliers.entries()) {
    text += cell(code, ";=") + "=" + cell(name, ";=") + ";";
  }
  text += "\n";
  text += std::string(kColumnTitles) + "\n";
  for (const RestrictionEnzyme& enzyme : database.REArray) {
    std::string codes;
    for (const auto& [code, name] : enzyme.Suppliers.entries()) codes += cell(code);
    text += cell(enzyme.Name) + "\t" + cell(enzyme.Isoschizomers) + "\t" +
            cell(enzyme.recognition_sequence) + "\t" + codes + "\t" + booleanText(enzyme.InStock) +
            "\t" + booleanText(enzyme.UseIt) + "\t" + booleanText(enzyme.dCAPSvalidated) + "\n";
  }
  return text;
}

void Save2RE_File(const std::filesystem::path& file, const EnzymeDatabase& database) {
  saveFileAtomically(file, enzymeListText(database, {kVersionMajor, kVersionMinor, kVersionBug}));
}

}  // namespace quillon
