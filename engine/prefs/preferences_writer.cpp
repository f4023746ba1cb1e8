/*
 * Builds the preferences file's single line of text from a Preferences value, as the counterpart
 * of readPreferences. Each helper returns the concatenated entries for one group of settings, and
 * preferencesText appends them after the Version entry. Free texts such as paths, names, comments
 * and widths go through escapeMarkup, either via textEntry or directly. Numbers go straight to
 * XMLentry. The reader finds each entry by its tag with the letter case folded, so a tag written
 * here must be read there under the same name, ignoring case. An entry that is left out because it
 * is empty or default reads back as the reader's default.
 */
#include "engine/prefs/preferences_file.h"
#include "engine/sequence/markup_escape.h"

namespace quillon {
namespace {

// Inserted only after each reference has been escaped, so a path that contains this text can never
// split the list. The reader splits first and unescapes each piece afterwards.
constexpr std::string_view kRecentSeparator = "<NextItem>";

std::string textEntry(std::string_view tag, std::string_view text) {
  return XMLentry(tag, escapeMarkup(text));
}

// The reader takes HelpTag as set only for exactly "1", and AutomaticInfoPanel for any number
// above 0.
std::string flag(bool value) { return value ? "1" : "0"; }

std::string presetsEntry(const Preferences& preferences) {
  std::string presets;
  for (const MATCH_preset& preset : preferences.Pref_Presets) {
    // The five numbers are written unescaped, as the reader's presetNumber expects. Only the name
    // and the comment are escaped.
    presets += XMLentry("preset", XMLentry("SeedSize", preset.SeedSize) +
                                      XMLentry("SeedSlide", preset.SeedSlide) +
                                      XMLentry("StrongCutOff", preset.StrongCutOff) +
                                      XMLentry("WeakCutOff", preset.WeakCutOff) +
                                      XMLentry("PrimingLength", preset.PrimingLength) +
                                      textEntry("preset_name", preset.Name) +
                                      textEntry("preset_comment", preset.Comment));
  }
  // Written after all the presets, inside the same block, as the index that the reader takes for
  // Choosen_preset before repairing it with keepPresetsValid.
  presets += XMLentry("default_preset", preferences.Choosen_preset);
  return XMLentry("Match_presets", presets);
}

std::string thresholdEntries(const Preferences& preferences) {
  return XMLentry("EndPrimerDimerLength", preferences.EndPrimerDimerLength) +
         XMLentry("GCmin", preferences.GCmin) + XMLentry("GCmax", preferences.GCmax) +
         XMLentry("TMmin", preferences.TMmin) + XMLentry("TMmax", preferences.TMmax) +
         XMLentry("DegAnalysisLimit", preferences.DegAnalysisLimit) +
         XMLentry("WeakMatchOption", preferences.WeakMatchOption ? "true" : "false");
}

// Written only when they differ from the defaults: a file of someone who never set them stays
// as it was, and reads the same in any version.
std::string conditionsEntry(const Preferences& preferences) {
  const ReactionConditions& c = preferences.Conditions;
  // Omitting the block is lossless, because the reader starts from the standard conditions
  // whenever the block is missing.
  if (c == ReactionConditions{}) return {};
  return XMLentry("ReactionConditions",
                  XMLentry("Monovalent", concentrationText(c.monovalentMilliMolar)) +
                      XMLentry("Divalent", concentrationText(c.divalentMilliMolar)) +
                      XMLentry("dNTP", concentrationText(c.dntpMilliMolar)) +
                      XMLentry("Oligo", concentrationText(c.oligoNanoMolar)));
}

std::string recentEntry(const Preferences& preferences) {
  std::string recent;
  for (const std::string& reference : preferences.RecentPrimerList) {
    // The separator goes only between references: "/a.qpl" and "/b.qpl" give
    // "/a.qpl<NextItem>/b.qpl". An empty list gives an empty entry.
    if (!recent.empty()) recent += kRecentSeparator;
    recent += escapeMarkup(reference);
  }
  return XMLentry("RecentPrimerList", recent);
}

std::string designEntries(const Preferences& preferences) {
  return XMLentry("PrimerLengthMin", preferences.PrimerLengthMin) +
         XMLentry("PrimerLengthMax", preferences.PrimerLengthMax) +
         XMLentry("dTM", preferences.dTM) + XMLentry("Qmin", preferences.Qmin) +
         XMLentry("PairNumber", preferences.PairNumber);
}

std::string windowEntries(const Preferences& preferences) {
  std::string entries;
  // Left out when there are no bounds; otherwise written as four comma-separated numbers, for
  // example "10,20,800,600", which is the form readBounds expects.
  if (const auto& bounds = preferences.MainWindowBounds) {
    entries += XMLentry("MainWindowBounds",
                        std::to_string(bounds->left) + "," + std::to_string(bounds->top) + "," +
                            std::to_string(bounds->width) + "," + std::to_string(bounds->height));
  }
  // Always written, unlike the bounds; the reader replaces a value of 0 or below with its default.
  entries += XMLentry("MainWindowSplitterHTop", preferences.MainWindowSplitterHTop);
  entries += textEntry("PrimerListBoxColumnWidths", preferences.PrimerListBoxColumnWidths);
  return entries;
}

// The key tag of a row is closed in lower case, as files have always been written.
std::string shortcutsEntry(const Preferences& preferences) {
  std::string rows;
  for (const MenuShortcut& row : preferences.CustomMenuShortCuts) {
    rows +=
        XMLentry("menu", textEntry("menu_name", row.name) + textEntry("menu_path", row.path) +
                             "<menu_Key>" + escapeMarkup(row.key) + "</menu_key>" +
                             textEntry("menu_Mod1", row.mod1) + textEntry("menu_Mod2", row.mod2));
  }
  return XMLentry("CustomMenuShortCuts", rows);
}

std::string fontSizesEntry(const Preferences& preferences) {
  std::string elements;
  for (const auto& [key, size] : preferences.UserFontSizes) {
    // Escaped as a whole, colon included; the reader unescapes the element and then splits it at
    // the first colon.
    elements += textEntry("element", key + ":" + size);
  }
  return XMLentry("UserfontSizes", elements);
}

}  // namespace

std::string preferencesText(const Preferences& preferences, std::string_view appVersion) {
  // Written first, although the reader finds it by tag wherever it stands.
  std::string text = XMLentry("Version", appVersion);
  if (!preferences.DefaultPrimerListSaveInfo.empty()) {
    text += textEntry("PrimerFile", preferences.DefaultPrimerListSaveInfo);
  }
  text += presetsEntry(preferences);
  text += thresholdEntries(preferences);
  text += conditionsEntry(preferences);
  text += recentEntry(preferences);
  text += XMLentry("HelpTag", flag(preferences.HelpTagIsActive));
  text += designEntries(preferences);
  text += windowEntries(preferences);
  if (!preferences.bdlg.empty()) text += textEntry("bdlg", preferences.bdlg);
  if (!preferences.MyBenchmark.empty()) {
    text += XMLentry("bench", textEntry("LS", preferences.MyBenchmark.LS));
  }
  text += XMLentry("AutomaticInfoPanel", flag(preferences.AutomaticInfoPanel));
  text += shortcutsEntry(preferences);
  if (!preferences.RestrictionEnzymeSaveInfo.empty()) {
    text += textEntry("REfile", preferences.RestrictionEnzymeSaveInfo);
  }
  // With no font sizes the whole block is omitted, and the reader then clears the map.
  if (!preferences.UserFontSizes.empty()) text += fontSizesEntry(preferences);
  return text;
}

}  // namespace quillon
