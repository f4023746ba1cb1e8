/*
 * Turns paths into stored references and back; a reference is the absolute, lexically normalised
 * path, and only an absolute reference that the injected check finds is resolved.
 */
#include "engine/prefs/file_reference.h"

#include <system_error>

namespace quillon {

std::string fileReference(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(file, error);
  // If the absolute path cannot be formed, the path is normalised as given, so a relative path
  // stays relative.
  if (error) absolute = file;
  return absolute.lexically_normal().string();
}

bool regularFileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) && !error;
}

std::optional<std::filesystem::path> resolveFileReference(std::string_view reference,
                                                          const FileExists& exists) {
  const std::filesystem::path file(reference);
  if (reference.empty() || !file.is_absolute() || !exists || !exists(file)) return std::nullopt;
  return file;
}

}  // namespace quillon
