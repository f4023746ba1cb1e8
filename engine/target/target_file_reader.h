#pragma once

#include <filesystem>
#include <string_view>

#include "engine/target/target_reading.h"

namespace quillon {

// Which reader a file goes to. There are no Mac creator codes on this system: a file is a
// DNA Strider document when its extension is ".xdna" (any case) or, under any other
// extension, when its header says so (looksLikeStriderDocument).
enum class TargetFileKind { Text, Strider };
TargetFileKind recogniseTargetFile(std::string_view fileName, std::string_view bytes);

// Reads the bytes of a file called `fileName` with the reader its kind calls for. Binary
// content that is no DNA Strider document is refused instead of being read as raw text.
TargetReading readTargetBytes(std::string_view bytes, std::string_view fileName);

// Reads a target file from disk. A folder that holds a "sequence.txt" (a document package)
// is read through that file. An unreadable file is refused with a message that names it.
TargetReading readTargetFile(const std::filesystem::path& file);

}  // namespace quillon
