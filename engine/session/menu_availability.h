#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace quillon {

// What the main window's menus depend on, read afresh each time a menu is about to show or a
// shortcut is tested, so that availability always follows the current state.
struct MenuState {
  // The editable element with the keyboard focus: "TargetField", "TargetNameField",
  // "PrimerListBox", "PrimerListCell", "Infofield", "CommentField", "PrimerFilter",
  // "SearchString", or empty.
  std::string activeObject;
  // The focused text field's own state (its undo buffer, its selection, its text).
  bool fieldCanUndo = false;
  bool fieldHasSelection = false;
  bool fieldHasText = false;
  bool clipboardHasText = false;
  // The last list cell opened for editing was in the sequence column.
  bool lastEditedColumnIsSequence = false;
  std::int64_t matchesShown = 0;
  std::int64_t targetLength = 0;
  std::int64_t listRows = 0;      // rows the list shows
  std::int64_t storePrimers = 0;  // primers of the list, shown or hidden by the filter
  std::int64_t checkedCount = 0;
  bool lastSearchMatched = false;
  bool listChanged = false;
  bool anyRowHasFamily = false;
};

// Enabled (true) or disabled for every item of the main window's menu bar, by item name
// ("RunPCRMenu", "EditCutQK"...).
using MenuAvailability = std::map<std::string, bool>;

// The enabling pass: the items' states when the bar is built, then the focused field's rules,
// then the window's rules in order.
MenuAvailability EnableMenuItemsMethod(const MenuState& state);

}  // namespace quillon
