#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillon {

// Files larger than this are refused before anything is read: no target or list a
// biologist keeps comes near it, and reading one would exhaust the memory.
inline constexpr std::int64_t kMaxReadableFileBytes = std::int64_t{1} << 30;

// The whole content of a file as bytes. Throws UserError naming the file when it is
// missing, a folder, unreadable or larger than `maxBytes`; the message of a file too large
// says the limit, for `kindOfFile` ("a target file") when given. A device or pipe, which
// announces no size, is read no further than one byte past the limit.
std::string readWholeFile(const std::filesystem::path& file,
                          std::int64_t maxBytes = kMaxReadableFileBytes,
                          std::string_view kindOfFile = {});

// Writes `content` to a temporary file beside `file`, flushes it to disk and renames it
// over `file`, so that a crash or a full disk leaves either the old or the new version,
// never half of one. A symbolic link stays: the file it leads to is the one replaced. The
// new version keeps the permissions (and, where this user may, the owner) of the old one.
// Throws UserError naming the file when anything fails, and refuses a file marked read-only
// or that this user may not change; the previous file is then untouched and no temporary
// file is left, even when the file size limit (ulimit -f) stops the write.
void saveFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace quillon
