/*
 * Keeps a Preferences value consistent. It resets fields to the standard values, repairs the
 * preset indices, derives quality settings, and keeps the recent primer list by normalised file
 * reference. chosenPreset uses at(), which throws std::out_of_range when the chosen index lies
 * outside the presets, so keepPresetsValid must have run first.
 */
#include "engine/prefs/preferences.h"

#include <algorithm>

#include "engine/analysis/quality_parameters.h"
#include "engine/prefs/file_reference.h"

namespace quillon {
namespace {

bool indexes(const std::vector<MATCH_preset>& presets, std::int64_t index) {
  return index >= 0 && index < static_cast<std::int64_t>(presets.size());
}

}  // namespace

void CreateStandardPref(Preferences& preferences) {
  // Copying from a default-constructed value keeps the reset in step with the member initialisers.
  // Fields not copied, such as the recent list and window bounds, keep their values.
  const Preferences standard;
  preferences.Pref_Presets = standard.Pref_Presets;
  preferences.Choosen_preset = standard.Choosen_preset;
  preferences.Edited_preset = standard.Edited_preset;
  preferences.EndPrimerDimerLength = standard.EndPrimerDimerLength;
  preferences.GCmin = standard.GCmin;
  preferences.GCmax = standard.GCmax;
  preferences.TMmin = standard.TMmin;
  preferences.TMmax = standard.TMmax;
  preferences.DegAnalysisLimit = standard.DegAnalysisLimit;
  preferences.Conditions = standard.Conditions;
  preferences.PrimerListBoxColumnWidths = standard.PrimerListBoxColumnWidths;
}

bool keepPresetsValid(Preferences& preferences) {
  bool changed = false;
  if (preferences.Pref_Presets.empty()) {
    // An index into presets that are gone means nothing: choose as fresh preferences do.
    preferences.Pref_Presets = standardMatchPresets();
    preferences.Choosen_preset = kStandardChosenPreset;
    preferences.Edited_preset = kStandardChosenPreset;
    changed = true;
  }
  // Checked after the refill, so an empty list and a bad index are both repaired in one call. The
  // edited index comes last because it falls back to the chosen one, which is valid by then.
  if (!indexes(preferences.Pref_Presets, preferences.Choosen_preset)) {
    preferences.Choosen_preset = kStandardChosenPreset;
    changed = true;
  }
  if (!indexes(preferences.Pref_Presets, preferences.Edited_preset)) {
    preferences.Edited_preset = preferences.Choosen_preset;
    changed = true;
  }
  return changed;
}

const MATCH_preset& chosenPreset(const Preferences& preferences) {
  return preferences.Pref_Presets.at(static_cast<std::size_t>(preferences.Choosen_preset));
}

std::string QualityparametersAsString(const Preferences& preferences) {
  return QualityparametersAsString(qualitySettingsOf(preferences));
}

QualitySettings qualitySettingsOf(const Preferences& preferences) {
  QualitySettings settings;
  settings.GCmin = preferences.GCmin;
  settings.GCmax = preferences.GCmax;
  settings.TMmin = preferences.TMmin;
  settings.TMmax = preferences.TMmax;
  settings.DegAnalysisLimit = preferences.DegAnalysisLimit;
  settings.conditions = preferences.Conditions;
  return settings;
}

void AddRecentPrimerList(Preferences& preferences, const std::filesystem::path& file) {
  std::vector<std::string>& recent = preferences.RecentPrimerList;
  const std::string reference = fileReference(file);
  // Erasing before inserting keeps one entry per file: adding the third entry again moves it to
  // the front rather than listing it twice.
  std::erase(recent, reference);
  recent.insert(recent.begin(), reference);
  // Entries past the first kRecentPrimerListCount are dropped: six entries plus a new one leave
  // the new one and the five most recent.
  if (recent.size() > kRecentPrimerListCount) recent.resize(kRecentPrimerListCount);
}

bool RemoveRecentPrimerList(Preferences& preferences, const std::filesystem::path& file) {
  // The reference is normalised as when it was added, so another spelling of the same absolute
  // path still matches.
  return std::erase(preferences.RecentPrimerList, fileReference(file)) > 0;
}

}  // namespace quillon
