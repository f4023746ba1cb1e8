/*
 * Tests the values edited in the preferences window and their helpers. windowValuesOf takes a
 * snapshot that restoreWindowValues puts back when the window is cancelled, and inconsistentRange
 * checks the GC and TM ranges. fieldValueWithin and setPresetValue keep numbers inside their
 * ranges, menuShortcutText and shortcutCellsOf turn shortcut cells into text and back, and
 * modifierChoices lists the modifiers a cell offers.
 */
#include "engine/prefs/preferences_window_values.h"

#include <gtest/gtest.h>

#include "engine/prefs/menu_shortcut_text.h"

namespace quillon {
namespace {

TEST(PreferencesWindowValues, RestoringPutsBackWhatTheWindowEditedAndNothingElse) {
  Preferences preferences;
  preferences.Conditions = {20, 1.5, 0.2, 250};
  // The snapshot is taken before the edits below.
  const PreferencesWindowValues opened = windowValuesOf(preferences);

  // The window's own edits, "Default values" included...
  preferences.GCmin = 20;
  preferences.Conditions.oligoNanoMolar = 50;
  preferences.Pref_Presets[1].SeedSize = 12;
  preferences.CustomMenuShortCuts.push_back({"RunPCRMenu", "PCR > Run", "F5", "", ""});
  preferences.DefaultPrimerListSaveInfo = "/elsewhere.qpl";
  CreateStandardPref(preferences);
  // ...and what others changed meanwhile, which a cancelled window must leave alone.
  preferences.RecentPrimerList = {"/new.qpl"};
  preferences.RestrictionEnzymeSaveInfo = "/enzymes.qrl";

  restoreWindowValues(preferences, opened);

  // Comparing snapshots checks every window value at once.
  EXPECT_EQ(windowValuesOf(preferences), opened);
  EXPECT_EQ(preferences.RecentPrimerList, std::vector<std::string>{"/new.qpl"});
  EXPECT_EQ(preferences.RestrictionEnzymeSaveInfo, "/enzymes.qrl");
}

TEST(PreferencesWindowValues, RefusesQualityRangesWhoseMinimumIsNotBelowTheMaximum) {
  struct Case {
    std::int64_t gcMin, gcMax, tmMin, tmMax;
    std::optional<RangeProblem> expected;
  };
  // An equal minimum and maximum is refused as well as a minimum above the maximum; the minimum
  // must be strictly lower.
  const Case cases[] = {
      {40, 60, 50, 68, std::nullopt},
      {60, 60, 50, 68, RangeProblem::GCRange},
      {70, 60, 50, 68, RangeProblem::GCRange},
      {40, 60, 68, 68, RangeProblem::TMRange},
      {40, 60, 70, 55, RangeProblem::TMRange},
      // Equal once clamped: both read as 90.
      {95, 120, 50, 68, RangeProblem::GCRange},
  };
  for (const Case& c : cases) {
    Preferences preferences;
    preferences.GCmin = c.gcMin;
    preferences.GCmax = c.gcMax;
    preferences.TMmin = c.tmMin;
    preferences.TMmax = c.tmMax;
    EXPECT_EQ(inconsistentRange(preferences), c.expected)
        << c.gcMin << "-" << c.gcMax << " " << c.tmMin << "-" << c.tmMax;
  }
}

TEST(PreferencesWindowValues, FieldTextsAreReadWithinTheirRange) {
  const struct {
    const char* text;
    std::int64_t expected;
  } cases[] = {{"95", 90}, {"", 10}, {"5", 10}, {"45", 45}, {"99999999999999999999999", 90}};
  for (const auto& c : cases) EXPECT_EQ(fieldValueWithin(c.text, kGCRange), c.expected) << c.text;
}

TEST(PreferencesWindowValues, PresetFieldsAreStoredWithinTheirRanges) {
  MATCH_preset preset;
  setPresetValue(preset, PresetField::SeedSize, 40);
  setPresetValue(preset, PresetField::SeedSlide, 0);
  setPresetValue(preset, PresetField::StrongCutOff, 20);
  setPresetValue(preset, PresetField::WeakCutOff, 30);
  // SeedSize 40 and SeedSlide 0 are stored as 18 and 1, the ends of their ranges.
  EXPECT_EQ(preset.SeedSize, 18);
  EXPECT_EQ(preset.SeedSlide, 1);
  // A strong cut-off below the weak one is kept, and flagged.
  EXPECT_EQ(presetValue(preset, PresetField::StrongCutOff), 20);
  EXPECT_TRUE(strongCutOffBelowWeak(preset));
}

TEST(MenuShortcutText, BuildsAndSplitsTheTableCells) {
  const struct {
    const char *key, *mod1, *mod2, *text;
  } cases[] = {
      {"O", "", "", "Ctrl+O"},
      {"F5", "Shift", "Option", "Ctrl+Shift+Alt+F5"},
      {"Bksp", "Control", "", "Ctrl+Meta+Backspace"},
      {"PageUp", "Option", "Shift", "Ctrl+Alt+Shift+PgUp"},
  };
  // Each text begins with Ctrl, Option shows as Alt and Control as Meta, and Bksp and PageUp
  // become Backspace and PgUp; splitting the text gives the same cells back.
  for (const auto& c : cases) {
    EXPECT_EQ(menuShortcutText(c.key, c.mod1, c.mod2), c.text);
    EXPECT_EQ(shortcutCellsOf(c.text), (ShortcutCells{c.key, c.mod1, c.mod2})) << c.text;
  }
  // A second modifier alone, or one given twice, adds nothing.
  EXPECT_EQ(menuShortcutText("R", "", "Shift"), "Ctrl+R");
  EXPECT_EQ(menuShortcutText("R", "Shift", "Shift"), "Ctrl+Shift+R");
  // In Ctrl++ the key itself is +, which must not be taken as a separator.
  EXPECT_EQ(shortcutCellsOf("Ctrl++"), (ShortcutCells{"+", "", ""}));
  EXPECT_EQ(shortcutCellsOf(""), ShortcutCells{});
}

TEST(MenuShortcutText, ModifierChoicesLeaveOutTheOtherCellsModifier) {
  // With Shift as the second argument, Shift and the empty choice are both left out; with it
  // empty, all three modifiers and the empty choice are offered.
  EXPECT_EQ(modifierChoices("", "Shift"), (std::vector<std::string>{"Option", "Control"}));
  EXPECT_EQ(modifierChoices("Option", ""),
            (std::vector<std::string>{"Shift", "Option", "Control", ""}));
}

}  // namespace
}  // namespace quillon
