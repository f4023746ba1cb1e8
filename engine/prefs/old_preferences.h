#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillon {

// A file of the user's preferences folder, as far as choosing an older preferences file
// needs it.
struct FolderEntry {
  std::string name;
  std::filesystem::file_time_type modified;
};

// The regular files of a folder; an unreadable or missing folder has none.
std::vector<FolderEntry> listFolder(const std::filesystem::path& folder);

// The preferences file of an earlier version to start a new version from: among the files
// whose name begins with "Quillon" and ends with "preferences" (letter case ignored), the
// one modified last; of files modified at the same time, the one listed last. Nothing when
// no file qualifies.
std::optional<std::string> newestOlderPreferences(std::span<const FolderEntry> entries);

// At the first start of a new version, copies the newest older preferences file of
// `preferencesFolder` to `preferencesFile`, so that the user's settings carry over. Returns
// the file copied, or nothing when there was none. Throws UserError when the copy cannot be
// read or written (the new file then does not exist and the standard preferences apply).
std::optional<std::filesystem::path> LoadOldPref(const std::filesystem::path& preferencesFolder,
                                                 const std::filesystem::path& preferencesFile);

}  // namespace quillon
