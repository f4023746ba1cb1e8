#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The keys and modifiers the shortcut table offers, as it names them. Every shortcut holds
// the command key (Ctrl here); "Shift", "Option" and "Control" add to it.
inline constexpr std::string_view kShortcutModifiers[] = {"Shift", "Option", "Control"};
const std::vector<std::string>& namedShortcutKeys();  // "F1".."F15", "Tab", ... "Ins"

// A shortcut as key text that Qt reads (QKeySequence::PortableText), e.g. "Ctrl+Shift+Alt+F5"
// for key F5 with Shift and Option. A second modifier without a first one is ignored, and
// so is a modifier given twice.
std::string menuShortcutText(std::string_view key, std::string_view mod1, std::string_view mod2);

// A command's current shortcut taken apart into the table's cells: the key and up to two
// modifiers, in the order they appear. Empty when the command has none.
struct ShortcutCells {
  std::string key;
  std::string mod1;
  std::string mod2;

  friend bool operator==(const ShortcutCells&, const ShortcutCells&) = default;
};
ShortcutCells shortcutCellsOf(std::string_view shortcutText);

// The modifiers offered in one modifier cell: those not already chosen in the other one,
// then an empty entry (to remove the modifier) when the cell holds one.
std::vector<std::string> modifierChoices(std::string_view cell, std::string_view otherCell);

}  // namespace quillon
