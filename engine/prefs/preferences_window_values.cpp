/*
 * Supports the preferences window. windowValuesOf takes a snapshot of the fields the window edits
 * when it opens, and restoreWindowValues puts that snapshot back on Cancel. inconsistentRange vets
 * the GC and TM ranges before they are accepted. fieldValueWithin turns typed text into a number
 * inside a range. rangeOf, presetValue and setPresetValue map each PresetField onto one member of
 * a MATCH_preset, and share the same ranges, so a value set through setPresetValue always lies
 * inside what rangeOf reports for that field.
 */
#include "engine/prefs/preferences_window_values.h"

#include <charconv>

namespace quillon {

PreferencesWindowValues windowValuesOf(const Preferences& p) {
  // Aggregate initialisation follows the struct's declaration order, so a member added to
  // PreferencesWindowValues must be added here at the same position and in restoreWindowValues
  // too.
  return {p.DefaultPrimerListSaveInfo,
          p.DefaultPrimerListFolderItem,
          p.GCmin,
          p.GCmax,
          p.TMmin,
          p.TMmax,
          p.DegAnalysisLimit,
          p.EndPrimerDimerLength,
          p.Conditions,
          p.WeakMatchOption,
          p.AutomaticInfoPanel,
          p.Pref_Presets,
          p.Choosen_preset,
          p.Edited_preset,
          p.PrimerListBoxColumnWidths,
          p.CustomMenuShortCuts};
}

void restoreWindowValues(Preferences& p, const PreferencesWindowValues& v) {
  p.DefaultPrimerListSaveInfo = v.DefaultPrimerListSaveInfo;
  p.DefaultPrimerListFolderItem = v.DefaultPrimerListFolderItem;
  p.GCmin = v.GCmin;
  p.GCmax = v.GCmax;
  p.TMmin = v.TMmin;
  p.TMmax = v.TMmax;
  p.DegAnalysisLimit = v.DegAnalysisLimit;
  p.EndPrimerDimerLength = v.EndPrimerDimerLength;
  p.Conditions = v.Conditions;
  p.WeakMatchOption = v.WeakMatchOption;
  p.AutomaticInfoPanel = v.AutomaticInfoPanel;
  p.Pref_Presets = v.Pref_Presets;
  p.Choosen_preset = v.Choosen_preset;
  p.Edited_preset = v.Edited_preset;
  p.PrimerListBoxColumnWidths = v.PrimerListBoxColumnWidths;
  p.CustomMenuShortCuts = v.CustomMenuShortCuts;
}

std::optional<RangeProblem> inconsistentRange(const Preferences& p) {
  // Equal bounds are rejected as well. Two maxima that both lie above the range clamp to the same
  // bound and are reported, even though their stored values differ.
  if (kGCRange.clamp(p.GCmin) >= kGCRange.clamp(p.GCmax)) return RangeProblem::GCRange;
  if (kTMRange.clamp(p.TMmin) >= kTMRange.clamp(p.TMmax)) return RangeProblem::TMRange;
  return std::nullopt;
}

std::int64_t fieldValueWithin(std::string_view text, IntegerRange range) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  // std::from_chars takes an optional minus and digits only. A leading blank or plus sign stops at
  // the first character, and "12a" stops before the letter; both then return the minimum.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Empty text must be tested on its own: there the stop and end pointers coincide even though
  // nothing was read.
  if (text.empty() || stop != end) return range.min;
  // Digits too many for a number are far beyond any bound.
  if (error == std::errc::result_out_of_range) return range.max;
  if (error != std::errc{}) return range.min;
  return range.clamp(value);
}

IntegerRange rangeOf(PresetField field) {
  switch (field) {
    case PresetField::SeedSize:
      return kSeedSizeRange;
    case PresetField::SeedSlide:
      return kSeedSlideRange;
    case PresetField::PrimingLength:
      return kPrimingLengthRange;
    case PresetField::WeakCutOff:
      return kWeakCutOffRange;
    case PresetField::StrongCutOff:
      return kStrongCutOffRange;
  }
  // A value outside the enumerators falls through to the seed size range.
  return kSeedSizeRange;
}

std::int64_t presetValue(const MATCH_preset& preset, PresetField field) {
  switch (field) {
    case PresetField::SeedSize:
      return preset.SeedSize;
    case PresetField::SeedSlide:
      return preset.SeedSlide;
    case PresetField::PrimingLength:
      return preset.PrimingLength;
    case PresetField::WeakCutOff:
      return preset.WeakCutOff;
    case PresetField::StrongCutOff:
      return preset.StrongCutOff;
  }
  return 0;
}

void setPresetValue(MATCH_preset& preset, PresetField field, std::int64_t value) {
  // Clamped before storing, so no caller can put an out-of-range value into a preset.
  value = rangeOf(field).clamp(value);
  switch (field) {
    case PresetField::SeedSize:
      preset.SeedSize = value;
      break;
    case PresetField::SeedSlide:
      preset.SeedSlide = value;
      break;
    case PresetField::PrimingLength:
      preset.PrimingLength = value;
      break;
    case PresetField::WeakCutOff:
      preset.WeakCutOff = value;
      break;
    case PresetField::StrongCutOff:
      preset.StrongCutOff = value;
      break;
  }
}

bool strongCutOffBelowWeak(const MATCH_preset& preset) {
  // Equal cut-offs are not flagged.
  return preset.StrongCutOff < preset.WeakCutOff;
}

}  // namespace quillon
