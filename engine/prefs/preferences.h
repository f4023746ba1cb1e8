#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/quality_settings.h"
#include "engine/analysis/reaction_conditions.h"
#include "engine/hybridisation/match_preset.h"

namespace quillon {

// Column widths of the primer list view, one per column (13), hidden columns at 0.
inline constexpr std::string_view kDefaultColumnWidths = "20,20,142,60,142,80,32,32,32,0,0,0,0";
// Top of the main window's horizontal splitter, in pixels, when none was stored.
inline constexpr std::int64_t kDefaultSplitterTop = 346;
// Primer lists remembered in the recent list.
inline constexpr std::size_t kRecentPrimerListCount = 6;

// Main window bounds in screen pixels.
struct WindowBounds {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;

  friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// One row of the shortcut table: the command's menu item name and menu path as shown, the
// key and up to two modifiers besides the command key ("Shift", "Option", "Control").
struct MenuShortcut {
  std::string name;  // e.g. openTargetMenu
  std::string path;  // e.g. File > Open > a target sequence...
  std::string key;
  std::string mod1;
  std::string mod2;

  friend bool operator==(const MenuShortcut&, const MenuShortcut&) = default;
};

// Usage statistics kept across runs. Only the timing of target loading ("LS": numbers
// separated by ";") is stored; `changed` asks for the preferences to be written at quit even
// when no preference changed.
struct UsageStatistics {
  std::string LS;
  bool changed = false;

  bool empty() const { return LS.empty(); }
  friend bool operator==(const UsageStatistics&, const UsageStatistics&) = default;
};

// Every preference of the application. A default-constructed value holds the standard
// preferences: the three standard match presets with "Smart" chosen, the standard quality
// ranges and column widths. File references are absolute paths.
struct Preferences {
  // The primer list opened at start: the stored reference, kept even while it does not
  // resolve (a volume not mounted yet), and the file it resolved to, empty when none.
  std::string DefaultPrimerListSaveInfo;
  std::filesystem::path DefaultPrimerListFolderItem;
  // Most recent first, at most kRecentPrimerListCount, no reference twice.
  std::vector<std::string> RecentPrimerList;

  bool HelpTagIsActive = true;

  // Defaults of the primer design window.
  std::int64_t PrimerLengthMin = 19;
  std::int64_t PrimerLengthMax = 24;
  std::int64_t dTM = 3;
  std::int64_t Qmin = 90;
  std::int64_t PairNumber = 100;

  std::string PrimerListBoxColumnWidths{kDefaultColumnWidths};
  std::optional<WindowBounds> MainWindowBounds;  // none until the main window closed once
  std::int64_t MainWindowSplitterHTop = kDefaultSplitterTop;
  std::string RestrictionEnzymeSaveInfo;  // the enzyme list file, empty for the built-in one

  // Never empty, and Choosen_preset (the preset used for PCR) and Edited_preset (the one
  // the preferences window shows) always index it.
  std::vector<MATCH_preset> Pref_Presets = standardMatchPresets();
  std::int64_t Choosen_preset = kStandardChosenPreset;
  std::int64_t Edited_preset = kStandardChosenPreset;

  // Analysis thresholds (ranges in preference_ranges.h).
  std::int64_t EndPrimerDimerLength = 3;  // bases
  std::int64_t GCmin = 40;                // percent
  std::int64_t GCmax = 60;
  std::int64_t TMmin = 50;  // degrees Celsius
  std::int64_t TMmax = 68;
  std::int64_t DegAnalysisLimit = 256;
  // The reaction the melting temperatures are given for (limits in reaction_conditions.h).
  ReactionConditions Conditions;
  // Weak matches are reported only for primers that also match strongly.
  bool WeakMatchOption = false;
  // A click on a primer of the map brings the information panel to the front.
  bool AutomaticInfoPanel = false;

  std::vector<MenuShortcut> CustomMenuShortCuts;
  // Text sizes chosen by the user, by text area: "Target", "Infos", "DesignedPrimer".
  std::map<std::string, std::string> UserFontSizes;

  std::string bdlg;  // kept for the update check
  UsageStatistics MyBenchmark;

  friend bool operator==(const Preferences&, const Preferences&) = default;
};

// Resets what the "Default values" button resets: the match presets (replaced, never
// appended to, so repeated resets keep exactly the three standard ones) with "Smart"
// chosen, the analysis thresholds, the reaction conditions and the column widths. Saving is the
// caller's: see SavePrefFile.
void CreateStandardPref(Preferences& preferences);

// Repairs the presets so that a preset is always active: the standard presets with "Smart"
// chosen when there are none; otherwise a chosen index outside the presets chooses the
// first, and an edited index outside them shows the chosen one. Returns whether anything
// changed.
bool keepPresetsValid(Preferences& preferences);

// The active match preset. Preferences kept valid by keepPresetsValid always have one.
const MATCH_preset& chosenPreset(const Preferences& preferences);

// The quality ranges as primer list files record them, to notice that a list was rated
// under other ranges: GCmin/GCmax/TMmin/TMmax, e.g. "40/60/50/68".
std::string QualityparametersAsString(const Preferences& preferences);

// The thresholds of primer analysis and the reaction conditions taken from the preferences
// (the two dimer cut-offs are fixed and keep their defaults).
QualitySettings qualitySettingsOf(const Preferences& preferences);

// Records a primer list just saved or opened as the most recent one: an earlier entry for
// the same file moves to the front, and only the kRecentPrimerListCount most recent stay.
// The caller marks the preferences changed.
void AddRecentPrimerList(Preferences& preferences, const std::filesystem::path& file);
// Forgets a primer list (its file was deleted). Returns whether it was in the list.
bool RemoveRecentPrimerList(Preferences& preferences, const std::filesystem::path& file);

}  // namespace quillon
