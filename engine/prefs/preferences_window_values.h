#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_ranges.h"
#include "engine/prefs/preferences.h"

namespace quillon {

// What the preferences window edits, and nothing else. The window takes a copy when it
// opens and Cancel puts exactly this copy back: re-reading the whole file instead would
// also revert settings changed elsewhere since (the recent lists, the enzyme list, window
// bounds) and replace documents that hold them.
struct PreferencesWindowValues {
  std::string DefaultPrimerListSaveInfo;
  std::filesystem::path DefaultPrimerListFolderItem;
  std::int64_t GCmin = 0;
  std::int64_t GCmax = 0;
  std::int64_t TMmin = 0;
  std::int64_t TMmax = 0;
  std::int64_t DegAnalysisLimit = 0;
  std::int64_t EndPrimerDimerLength = 0;
  ReactionConditions Conditions;
  bool WeakMatchOption = false;
  bool AutomaticInfoPanel = false;
  std::vector<MATCH_preset> Pref_Presets;
  std::int64_t Choosen_preset = 0;
  std::int64_t Edited_preset = 0;
  // "Default values" resets the column widths too, so Cancel must be able to undo that.
  std::string PrimerListBoxColumnWidths;
  std::vector<MenuShortcut> CustomMenuShortCuts;

  friend bool operator==(const PreferencesWindowValues&, const PreferencesWindowValues&) = default;
};

PreferencesWindowValues windowValuesOf(const Preferences& preferences);
void restoreWindowValues(Preferences& preferences, const PreferencesWindowValues& values);

// Why the window's values cannot be used, or nothing when they can. A quality range whose
// minimum is not below its maximum divides by zero when primers are rated, and puts their
// notes above 100. Each range is checked after clamping, as rating would see it.
enum class RangeProblem { GCRange, TMRange };
std::optional<RangeProblem> inconsistentRange(const Preferences& preferences);

// The value of a number field's text within its range: an empty or unreadable text is the
// range's minimum, a number beyond a bound is that bound. Used on every change and again
// when the value is taken, so that no path (typing, the mouse wheel, OK without leaving
// the field) carries an out-of-range value into the preferences.
std::int64_t fieldValueWithin(std::string_view text, IntegerRange range);

// The preset fields, as the window shows them.
enum class PresetField { SeedSize, SeedSlide, PrimingLength, WeakCutOff, StrongCutOff };
IntegerRange rangeOf(PresetField field);
std::int64_t presetValue(const MATCH_preset& preset, PresetField field);
void setPresetValue(MATCH_preset& preset, PresetField field, std::int64_t value);
// A strong cut-off below the weak one is kept, but shown as suspicious.
bool strongCutOffBelowWeak(const MATCH_preset& preset);

}  // namespace quillon
