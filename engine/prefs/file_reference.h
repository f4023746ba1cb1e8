#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// The preferences remember files (the default primer list, the recent lists, the enzyme
// list) by reference. A reference is the file's absolute path, with "." and ".." taken out,
// so that one file always gives the same text and duplicates can be recognised.
std::string fileReference(const std::filesystem::path& file);

// Whether a file exists; injected so that readers can be tested without touching the disk.
using FileExists = std::function<bool(const std::filesystem::path&)>;

// A regular file (or a link to one) on disk; any error of the file system reads as "no".
bool regularFileExists(const std::filesystem::path& file);

// The file a stored reference names, when the reference is an absolute path and the file
// exists; nothing otherwise (a relative or damaged reference names no file, and without a
// way to check, no file is taken to exist).
std::optional<std::filesystem::path> resolveFileReference(std::string_view reference,
                                                          const FileExists& exists);

}  // namespace quillon
