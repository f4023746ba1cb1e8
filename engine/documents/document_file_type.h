#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillon {

// What a document knows of its kind of file: the name shown in prompts ("Quillon primer
// list") and its extensions, separated by ";", the first one written with its dot
// (".qpl;qpl").
struct DocumentFileType {
  std::string name;
  std::string extensions;

  // The first extension, which new files get: ".qpl".
  std::string ExtensionCode() const;

  // The name a file of this type is saved under: the first extension is added unless the
  // name already ends with one of the type's extensions, in any letter case. The document
  // locks and re-reads exactly the file its owner writes, so both must agree on the name.
  std::filesystem::path savedName(const std::filesystem::path& chosen) const;
};

}  // namespace quillon
