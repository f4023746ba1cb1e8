/*
 * Loads and saves the preferences file, turning a UserError from reading, writing or copying into
 * a notice instead of letting it escape. loadPreferencesAtStart names this version's file, copies
 * an older one into place when it is absent, then hands over to LoadPref, which either writes the
 * standard preferences or reads the file through readPreferences and rewrites it only when the
 * reading asked for a reset. A caller that gets tooRecent must then call answerTooRecent. A write
 * that succeeds clears contentsChanged and a failed one sets it, so quitting knows whether to save
 * again.
 */
#include "engine/prefs/preferences_storage.h"

#include <system_error>

#include "engine/io/file_io.h"
#include "engine/prefs/old_preferences.h"
#include "engine/user_error.h"
#include "engine/version.h"

namespace quillon {
namespace {

// An error while checking counts as no file, so the caller goes on to write the standard
// preferences.
bool fileIsThere(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error) && !error;
}

// Writes the values and records the outcome: written values are no longer "changed"; a
// failure is told and leaves them changed, so that quitting tries again.
void saveLoaded(PreferencesLoad& load, const std::filesystem::path& file,
                std::string_view appVersion) {
  try {
    SavePrefFile(file, load.values, appVersion);
    load.contentsChanged = false;
  } catch (const UserError& error) {
    load.contentsChanged = true;
    load.notices.emplace_back(error.what());
  }
}

}  // namespace

// For example, version 1.9.3 gives "Quillon 1.9 preferences"; the bug number is never part of the
// name.
std::string preferencesFileName(const VersionNumber& version) {
  return "Quillon " + std::to_string(version.major) + "." + std::to_string(version.minor) +
         " preferences";
}

std::string preferencesFileName() {
  return preferencesFileName(VersionNumber{kVersionMajor, kVersionMinor, kVersionBug});
}

void SavePrefFile(const std::filesystem::path& file, const Preferences& preferences,
                  std::string_view appVersion) {
  saveFileAtomically(file, preferencesText(preferences, appVersion));
}

PreferencesLoad LoadPref(const std::filesystem::path& file, const Preferences& current,
                         const PreferencesReadOptions& options) {
  PreferencesLoad load;
  load.values = current;
  // Repaired here because the unreadable-file path returns these current values as they are.
  keepPresetsValid(load.values);
  if (!fileIsThere(file)) {
    // A missing file replaces the current values with the standard ones, not just the absent
    // entries.
    CreateStandardPref(load.values);
    saveLoaded(load, file, options.appVersion);
    return load;
  }
  std::string text;
  try {
    text = readWholeFile(file, kMaxPreferencesFileBytes);
  } catch (const UserError& error) {
    load.notices.emplace_back(error.what());
    return load;
  }
  // Read over `current` rather than load.values, since readPresets repairs the presets again
  // anyway.
  PreferencesReading reading = readPreferences(text, current, options);
  load.values = std::move(reading.values);
  load.tooRecent = reading.tooRecent;
  load.contentsChanged = reading.contentsChanged;
  // Without a reset, nothing is written now; contentsChanged from the reading defers the save to
  // quitting.
  if (reading.resetToStandard) saveLoaded(load, file, options.appVersion);
  return load;
}

void answerTooRecent(PreferencesLoad& load, TooRecentAnswer answer,
                     const std::filesystem::path& file, std::string_view appVersion) {
  // Cleared whatever the answer, so the question is never asked twice.
  load.tooRecent = false;
  if (answer == TooRecentAnswer::Close) {
    // Quitting must not write this version's reading of the file over the newer version's
    // own: whatever reading mended stays unsaved.
    load.quitRequested = true;
    load.contentsChanged = false;
    return;
  }
  CreateStandardPref(load.values);
  saveLoaded(load, file, appVersion);
}

PreferencesLoad loadPreferencesAtStart(const std::filesystem::path& preferencesFolder,
                                       const PreferencesReadOptions& options) {
  // Named from options.appVersion rather than the build constants, so the file's name matches the
  // version stamped into it.
  const std::filesystem::path file =
      preferencesFolder / preferencesFileName(parseVersionNumber(options.appVersion));
  std::vector<std::string> notices;
  if (!fileIsThere(file)) {
    try {
      // A copy that fails is only a notice; LoadPref then finds no file and writes the standard
      // preferences.
      LoadOldPref(preferencesFolder, file);
    } catch (const UserError& error) {
      notices.emplace_back(error.what());
    }
  }
  PreferencesLoad load = LoadPref(file, Preferences{}, options);
  // The copy's notices go first, so messages appear in the order things happened.
  load.notices.insert(load.notices.begin(), notices.begin(), notices.end());
  return load;
}

}  // namespace quillon
