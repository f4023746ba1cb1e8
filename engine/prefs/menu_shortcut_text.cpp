/*
 * Converts between the shortcut table's cells and Qt's portable key text. menuShortcutText joins
 * "Ctrl", the modifiers and the key with "+", using Qt's names. shortcutCellsOf splits at "+",
 * takes the last part as the key, drops "Ctrl" and maps the rest back to table names. kQtNames is
 * searched in both directions, so a name may appear only once on each side.
 */
#include "engine/prefs/menu_shortcut_text.h"

#include <array>
#include <utility>

namespace quillon {
namespace {

// The table's names against Qt's portable names, where they differ.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kQtNames{{
    {"Option", "Alt"},
    {"Control", "Meta"},
    {"Bksp", "Backspace"},
    {"PageUp", "PgUp"},
    {"PageDown", "PgDown"},
    {"Return", "Return"},
}};

std::string qtName(std::string_view tableName) {
  for (const auto& [table, qt] : kQtNames) {
    if (table == tableName) return std::string(qt);
  }
  return std::string(tableName);
}

std::string tableName(std::string_view qtName) {
  for (const auto& [table, qt] : kQtNames) {
    if (qt == qtName) return std::string(table);
  }
  return std::string(qtName);
}

// Splits at each "+" except one that starts a part: "Ctrl++" gives "Ctrl" and "+", and
// "Ctrl+Shift+F5" gives three parts.
std::vector<std::string> splitAtPlus(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t plus = text.find('+', start);
    // A "+" that starts a part is the key itself ("Ctrl++").
    if (plus == start) plus = text.find('+', start + 1);
    if (plus == std::string_view::npos) plus = text.size();
    parts.emplace_back(text.substr(start, plus - start));
    start = plus + 1;
  }
  return parts;
}

}  // namespace

const std::vector<std::string>& namedShortcutKeys() {
  // Built once, on the first call, by the lambda that initialises the local static.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> names;
    for (int f = 1; f <= 15; ++f) names.push_back("F" + std::to_string(f));
    for (const char* name : {"Tab", "Enter", "Space", "Del", "Return", "Bksp", "Esc", "Clear",
                             "PageUp", "PageDown", "Left", "Right", "Up", "Down", "Help", "Ins"}) {
      names.emplace_back(name);
    }
    return names;
  }();
  return keys;
}

std::string menuShortcutText(std::string_view key, std::string_view mod1, std::string_view mod2) {
  std::string text = "Ctrl+";
  if (!mod1.empty()) {
    text += qtName(mod1) + "+";
    if (!mod2.empty() && mod2 != mod1) text += qtName(mod2) + "+";
  }
  return text + qtName(key);
}

ShortcutCells shortcutCellsOf(std::string_view shortcutText) {
  std::vector<std::string> parts = splitAtPlus(shortcutText);
  if (parts.empty()) return {};
  ShortcutCells cells;
  cells.key = tableName(parts.back());
  parts.pop_back();
  std::vector<std::string> modifiers;
  for (const std::string& part : parts) {
    // "Ctrl" is the command key every shortcut holds, so it fills no cell; modifiers past the
    // second are dropped.
    if (part != "Ctrl") modifiers.push_back(tableName(part));
  }
  if (!modifiers.empty()) cells.mod1 = modifiers[0];
  if (modifiers.size() > 1) cells.mod2 = modifiers[1];
  return cells;
}

std::vector<std::string> modifierChoices(std::string_view cell, std::string_view otherCell) {
  std::vector<std::string> choices;
  for (std::string_view modifier : kShortcutModifiers) {
    // Leaving out the other cell's modifier keeps both cells from naming the same one. An empty
    // other cell excludes nothing, since no modifier is empty.
    if (modifier != otherCell) choices.emplace_back(modifier);
  }
  if (!cell.empty()) choices.emplace_back();
  return choices;
}

}  // namespace quillon
