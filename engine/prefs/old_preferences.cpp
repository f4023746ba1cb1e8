/*
 * Finds an earlier version's preferences file and copies it. listFolder gathers the regular files
 * with their modification times, newestOlderPreferences picks one by name and time, and
 * LoadOldPref copies its bytes to the new file.
 */
#include "engine/prefs/old_preferences.h"

#include <system_error>

#include "engine/io/file_io.h"
#include "engine/prefs/preferences_storage.h"
#include "engine/sequence/text_case.h"

namespace quillon {
namespace {

constexpr std::string_view kNameStart = "Quillon";
constexpr std::string_view kNameEnd = "preferences";

// The length test rejects names shorter than both ends together, so the ends cannot overlap: a
// name such as "Quillon" alone fails.
bool isPreferencesFileName(std::string_view name) {
  return name.size() >= kNameStart.size() + kNameEnd.size() &&
         equalsIgnoringCase(name.substr(0, kNameStart.size()), kNameStart) &&
         equalsIgnoringCase(name.substr(name.size() - kNameEnd.size()), kNameEnd);
}

}  // namespace

std::vector<FolderEntry> listFolder(const std::filesystem::path& folder) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code entryError;
    if (!it->is_regular_file(entryError) || entryError) continue;
    const auto modified = it->last_write_time(entryError);
    if (entryError) continue;
    entries.push_back({it->path().filename().string(), modified});
  }
  return entries;
}

std::optional<std::string> newestOlderPreferences(std::span<const FolderEntry> entries) {
  const FolderEntry* newest = nullptr;
  for (const FolderEntry& entry : entries) {
    if (!isPreferencesFileName(entry.name)) continue;
    // Using >= lets a later entry with the same time replace the earlier one.
    if (!newest || entry.modified >= newest->modified) newest = &entry;
  }
  if (!newest) return std::nullopt;
  return newest->name;
}

std::optional<std::filesystem::path> LoadOldPref(const std::filesystem::path& preferencesFolder,
                                                 const std::filesystem::path& preferencesFile) {
  const auto name = newestOlderPreferences(listFolder(preferencesFolder));
  if (!name) return std::nullopt;
  const std::filesystem::path older = preferencesFolder / *name;
  // The older file is read in full before saveFileAtomically is called, because arguments are
  // evaluated before the call.
  saveFileAtomically(preferencesFile, readWholeFile(older, kMaxPreferencesFileBytes));
  return older;
}

}  // namespace quillon
