/*
 * Turns a primer store into the text of a primer list file and saves it. PrimerListFileText writes
 * a header line with the version and quality parameters, then the owner index, the family table
 * and one line per primer. Every value goes through appendEntry, which escapes it. SavePrimerList
 * refuses a path without a file name, adds the .qpl extension when it is missing and hands the
 * text to saveFileAtomically.
 */
#include <string>

#include "engine/io/file_io.h"
#include "engine/primers/primer_list_file.h"
#include "engine/sequence/markup_escape.h"
#include "engine/sequence/text_case.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

constexpr std::string_view kLineEnd = "\n";

// Each value is escaped between an opening and a closing tag, so markup characters inside a cell
// cannot end or open an element.
void appendEntry(std::string& out, std::string_view tag, std::string_view value) {
  out += '<';
  out += tag;
  out += '>';
  out += escapeMarkup(value);
  out += "</";
  out += tag;
  out += '>';
}

void appendHeader(std::string& out, std::string_view appVersion,
                  std::string_view qualityParameters) {
  out += "// Quillon Primer list created with Quillon <version> ";
  out += appVersion;
  out += "</version>";
  appendEntry(out, "parameters", qualityParameters);
  out += kLineEnd;
}

void appendOwners(std::string& out, const PrimerStore& store) {
  out += "<OwnerIndex>";
  const auto& owners = store.OwnerIndex();
  // Entry 0 of the owner index is not written; only entries from 1 on, in order.
  for (std::size_t k = 1; k < owners.size(); ++k) appendEntry(out, "item", owners[k]);
  out += "</OwnerIndex>";
  out += kLineEnd;
}

void appendFamilies(std::string& out, const PrimerStore& store) {
  out += "<Familly>";
  const auto& families = store.FamillyColors();
  for (std::size_t k = 1; k < families.size(); ++k) {
    out += "<item>";
    // A family's id is its index in the table, the number a primer's Cat entry refers to.
    appendEntry(out, "id", std::to_string(k));
    appendEntry(out, "rgb", families[k].rgb);
    appendEntry(out, "label", families[k].label);
    out += "</item>";
  }
  out += "</Familly>";
  out += kLineEnd;
}

void appendPrimer(std::string& out, const PrimerRecord& record) {
  out += "<primer>";
  // The tick, colour and unused columns (0, 1, 12) are not written.
  appendEntry(out, "UID", record[kUIDColumn]);
  appendEntry(out, "Cat", record[kFamilyColumn]);
  appendEntry(out, "ID", record[kIDColumn]);
  appendEntry(out, "SEQ", record[kSequenceColumn]);
  appendEntry(out, "NAME", record[kNameColumn]);
  appendEntry(out, "OWNER", record[kOwnerColumn]);
  appendEntry(out, "L", record[kLengthColumn]);
  appendEntry(out, "Q", record[kQualityColumn]);
  appendEntry(out, "TM", record[kTMColumn]);
  appendEntry(out, "details", record[kDetailsColumn]);
  out += "</primer>";
  out += kLineEnd;
}

}  // namespace

std::string PrimerListFileText(const PrimerStore& store, std::string_view qualityParameters,
                               std::string_view appVersion) {
  std::string out;
  // Only a reserve: 256 bytes for header and tables plus 160 per primer for tags, plus the cell
  // text. Two primers with 40 bytes of cells each reserve 656. A low guess only costs a regrowth.
  std::size_t estimate = 256;
  for (const PrimerRecord& record : store.primers()) {
    estimate += 160;
    for (const std::string& cell : record.cells) estimate += cell.size();
  }
  out.reserve(estimate);
  appendHeader(out, appVersion, qualityParameters);
  appendOwners(out, store);
  appendFamilies(out, store);
  for (const PrimerRecord& record : store.primers()) appendPrimer(out, record);
  return out;
}

std::filesystem::path PrimerListFileName(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  constexpr std::string_view kExtension = ".qpl";
  // The extension is compared ignoring case, so "list.QPL" is kept and "list.txt" becomes
  // "list.txt.qpl".
  if (name.size() >= kExtension.size() &&
      equalsIgnoringCase(std::string_view(name).substr(name.size() - kExtension.size()),
                         kExtension)) {
    return file;
  }
  std::filesystem::path named = file;
  named += kExtension;
  return named;
}

std::filesystem::path SavePrimerList(const std::filesystem::path& file, const PrimerStore& store,
                                     std::string_view qualityParameters,
                                     const PrimerListTexts& texts) {
  // A path with no file name part, such as one ending in a separator, is refused before anything
  // is written.
  if (file.empty() || file.filename().empty()) throw UserError(texts.TFileCantBeSaved);
  const std::filesystem::path target = PrimerListFileName(file);
  saveFileAtomically(target, PrimerListFileText(store, qualityParameters));
  // The path actually written, which differs from `file` when the extension was added.
  return target;
}

}  // namespace quillon
