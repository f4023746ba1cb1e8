#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/file_io.h"

namespace quillon {

// What a document knows of its kind of file: the name shown in prompts ("Quillon primer
// list") and its extensions, separated by ";", the first one written with its dot
// (".qpl;qpl").
struct DocumentFileType {
  DocumentFileType(std::string typeName, std::string typeExtensions,
                   std::int64_t largestFile = kMaxReadableFileBytes, std::string kind = {})
      : name(std::move(typeName)),
        extensions(std::move(typeExtensions)),
        maxBytes(largestFile),
        kindOfFile(std::move(kind)) {}

  std::string name;
  std::string extensions;
  // A larger file is refused before it is read, named as `kindOfFile` ("a primer list").
  std::int64_t maxBytes = kMaxReadableFileBytes;
  std::string kindOfFile;

  // The first extension, which new files get: ".qpl".
  std::string ExtensionCode() const;

  // The name a file of this type is saved under: the first extension is added unless the
  // name already ends with one of the type's extensions, in any letter case. The document
  // locks and re-reads exactly the file its owner writes, so both must agree on the name.
  std::filesystem::path savedName(const std::filesystem::path& chosen) const;
};

}  // namespace quillon
