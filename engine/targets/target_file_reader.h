#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/io/input_limits.h"
#include "engine/targets/target_reading.h"

namespace quillon {

// Which reader a file goes to. There are no Mac creator codes on this system: a file is a
// DNA Strider document when its extension is ".xdna" (any case) or, under any other
// extension, when its header says so (looksLikeStriderDocument).
enum class TargetFileKind { Text, Strider };
TargetFileKind recogniseTargetFile(std::string_view fileName, std::string_view bytes);

// How much a target file may hold; the defaults are those of engine/io/input_limits.h.
struct TargetFileLimits {
  std::int64_t maxFileBytes = kMaxTargetFileBytes;
  std::int64_t maxBases = kMaxTargetBases;
};

// Reads the bytes of a file called `fileName` with the reader its kind calls for. Binary
// content that is no DNA Strider document is refused instead of being read as raw text,
// and a target of more than `limits.maxBases` bases is refused with a message saying so.
TargetReading readTargetBytes(std::string_view bytes, std::string_view fileName,
                              const TargetFileLimits& limits = {});

// Reads a target file from disk. A folder that holds a "sequence.txt" (a document package)
// is read through that file. A file that is missing, a folder, unreadable or larger than
// `limits.maxFileBytes` is refused as Unreadable with a message that names it.
TargetReading readTargetFile(const std::filesystem::path& file,
                             const TargetFileLimits& limits = {});

}  // namespace quillon
