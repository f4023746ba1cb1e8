#include "engine/enzymes/enzyme_list_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/io/file_io.h"
#include "engine/io/line_reader.h"
#include "engine/io/text_encoding.h"
#include "engine/version.h"

namespace quillon {
namespace {

constexpr std::string_view kColumnTitles =
    "#Name\tIsoschizomers\tRecognition sequence\tSuppliers\tIn stock\tUse it\tdCAPS validated";

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerAscii(x) == lowerAscii(y);
         });
}

// The part of `text` before the first `separator`, and the rest after it.
struct SplitText {
  std::string_view head;
  std::optional<std::string_view> rest;  // nothing when `text` holds no separator
};

SplitText splitAtFirst(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, std::nullopt};
  return {text.substr(0, at), text.substr(at + 1)};
}

std::string_view afterFirstColon(std::string_view line) {
  const std::size_t colon = line.find(':');
  return colon == std::string_view::npos ? std::string_view{} : line.substr(colon + 1);
}

// The first fields of a tab-separated line, empty where the line has fewer; the rest of
// the line is not looked at.
constexpr std::size_t kEnzymeFields = 7;
std::array<std::string_view, kEnzymeFields> enzymeFields(std::string_view line) {
  std::array<std::string_view, kEnzymeFields> fields{};
  std::optional<std::string_view> rest = line;
  for (std::size_t n = 0; n < kEnzymeFields && rest; ++n) {
    const SplitText split = splitAtFirst(*rest, '\t');
    fields[n] = split.head;
    rest = split.rest;
  }
  return fields;
}

bool isBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool isSupportedList(std::string_view titleLine, std::string_view versionLine) {
  return equalIgnoringCase(titleLine, kEnzymeListTitle) &&
         parseVersionNumber(afterFirstColon(versionLine)) >= kOldestReadableEnzymeList;
}

SupplierTable readSuppliers(std::string_view line) {
  SupplierTable suppliers;
  std::optional<std::string_view> entries = afterFirstColon(line);
  while (entries) {
    const SplitText entry = splitAtFirst(*entries, ';');
    entries = entry.rest;
    // The ";" that ends the last entry leaves an empty one, which names no supplier.
    if (entry.head.empty()) continue;
    const SplitText code = splitAtFirst(entry.head, '=');
    const std::string_view name =
        code.rest ? splitAtFirst(*code.rest, '=').head : std::string_view{};
    suppliers.set(code.head, name);
  }
  return suppliers;
}

// Fills `enzyme` from one line; false when a supplier code is not in `suppliers`.
bool readEnzyme(std::string_view line, const SupplierTable& suppliers, RestrictionEnzyme& enzyme) {
  const auto fields = enzymeFields(line);
  enzyme.Name = std::string(fields[0]);
  enzyme.Isoschizomers = std::string(fields[1]);
  enzyme.recognition_sequence = std::string(fields[2]);
  for (const char code : fields[3]) {
    const std::string_view key(&code, 1);
    const auto name = suppliers.find(key);
    if (!name) return false;
    enzyme.Suppliers.set(key, *name);
  }
  enzyme.InStock = equalIgnoringCase(fields[4], "true");
  enzyme.UseIt = equalIgnoringCase(fields[5], "true");
  enzyme.dCAPSvalidated = equalIgnoringCase(fields[6], "true");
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
  LineReader lines(text);
  const std::string_view titleLine = lines.next();
  const std::string_view versionLine = lines.next();
  if (!isSupportedList(titleLine, versionLine)) {
    reading.status = EnzymeListStatus::NotSupported;
    reading.message = replaceAll(std::string(notSupportedText), "##FILE##", fileName);
    return reading;
  }
  reading.database.RestrictionEnzymesSuppliers = readSuppliers(lines.next());
  (void)lines.next();  // the column titles
  // The last line is read even without a final line end: a list edited by hand and saved
  // without one must not lose its last enzyme.
  while (!lines.atEnd()) {
    const std::string_view line = lines.next();
    if (isBlankLine(line)) continue;
    RestrictionEnzyme enzyme;
    if (!readEnzyme(line, reading.database.RestrictionEnzymesSuppliers, enzyme)) {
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
