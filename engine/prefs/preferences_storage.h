#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app_version.h"
#include "engine/prefs/preferences_file.h"

namespace quillon {

// A preferences file holds a few kilobytes; anything far larger is not one, and is left
// alone rather than read into memory.
inline constexpr std::int64_t kMaxPreferencesFileBytes = std::int64_t{16} << 20;

// "Quillon 1.9 preferences": one file per major.minor version, in the user's preferences
// folder.
std::string preferencesFileName(const VersionNumber& version);
std::string preferencesFileName();  // of this build

// Writes the whole file anew, atomically. Throws UserError naming the file when it cannot
// be written; the previous file then stays as it was.
void SavePrefFile(const std::filesystem::path& file, const Preferences& preferences,
                  std::string_view appVersion = getAppVersionNumber());

struct PreferencesLoad {
  Preferences values;
  // The file was written by a newer version: ask TPrefTropRecente with the buttons BClose
  // and BInitPref, then call answerTooRecent. The values read are usable meanwhile.
  bool tooRecent = false;
  // The user chose "Close" on that question: the application is to quit.
  bool quitRequested = false;
  // The values differ from the file: write them when the application quits.
  bool contentsChanged = false;
  // Messages to show the user, in order (a file that could not be read or written).
  std::vector<std::string> notices;
};

// Reads the preferences file over `current`. A missing file gets the standard preferences,
// written at once; so does a file from before kOldestKeptPreferences. A file that cannot be
// read leaves the current values, with a notice. Never throws for a bad or unwritable file:
// a failed write is a notice, and the values stay marked changed.
PreferencesLoad LoadPref(const std::filesystem::path& file, const Preferences& current = {},
                         const PreferencesReadOptions& options = {});

enum class TooRecentAnswer {
  Close,       // quit, leaving the file as the newer version wrote it (nothing to save)
  ReinitPref,  // go on with the standard preferences, written over the newer file
};

void answerTooRecent(PreferencesLoad& load, TooRecentAnswer answer,
                     const std::filesystem::path& file,
                     std::string_view appVersion = getAppVersionNumber());

// Start-up: the preferences file of this version in `preferencesFolder`, first copied from
// the newest older one when this version has none yet, then read.
PreferencesLoad loadPreferencesAtStart(const std::filesystem::path& preferencesFolder,
                                       const PreferencesReadOptions& options = {});

}  // namespace quillon
