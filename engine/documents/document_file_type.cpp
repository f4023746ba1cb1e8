/*
 * Handles a document type's ";"-separated extension list. It gives the first entry as the
 * extension for new files, and appends it to a chosen file name unless the name already ends with
 * any listed extension.
 */
#include "engine/documents/document_file_type.h"

#include <algorithm>
#include <cctype>

namespace quillon {
namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (end.size() > text.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

std::string DocumentFileType::ExtensionCode() const {
  // Without a ";", find gives npos and the whole list is returned.
  return extensions.substr(0, extensions.find(';'));
}

std::filesystem::path DocumentFileType::savedName(const std::filesystem::path& chosen) const {
  const std::string name = chosen.filename().string();
  std::string_view rest = extensions;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    std::string extension(rest.substr(0, end));
    // Skipping one past the ";" is clamped, so the last entry empties `rest` and ends the loop.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (extension.empty()) continue;
    // "qpl" in the list means the same ending as ".qpl": a name "listqpl" is not one.
    if (extension.front() != '.') extension.insert(0, ".");
    // The name must be longer than the extension, so a file named only ".qpl" still gets ".qpl"
    // added. "list.QPL" is kept as it is; "list" becomes "list.qpl".
    if (name.size() > extension.size() && endsWithIgnoringCase(name, extension)) return chosen;
  }
  std::filesystem::path completed = chosen;
  completed.replace_filename(name + ExtensionCode());
  return completed;
}

}  // namespace quillon
