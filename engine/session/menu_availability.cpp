/*
 * Works out the enabled state of every main-window menu item from one MenuState snapshot.
 * EnableMenuItemsMethod starts from a fixed table, then applies the field rules, a reset of some
 * items, the edit rules and the list rules, in that order. Each pass overwrites earlier entries of
 * the same name, so the last rule that touches an item decides its state. The list rules mostly
 * only enable items, so an item turned on earlier stays on.
 */
#include "engine/session/menu_availability.h"

#include <initializer_list>

namespace quillon {
namespace {

// The state of each item when the bar is built: commands that are always offered, and the
// ones that wait for a rule (or for the focused field) to offer them.
MenuAvailability availableAtStart() {
  // Every item named in either list gets an entry, so the returned map covers the whole bar even
  // where no rule touches an item.
  MenuAvailability items;
  for (const char* always : {"NewPrimerListMenu",
                             "FileOpen",
                             "openTargetMenu",
                             "OpenPrimerMenu",
                             "MFilePageSetup",
                             "FileQuit",
                             "MeditInvertCase",
                             "PreferencesMenu",
                             "ImportPrimerMenu",
                             "AddPrimerMenu",
                             "CheckNonDegMenu",
                             "LoadFamillyMenu",
                             "MultiCriteriaSortMenu",
                             "MprimerMHardSort",
                             "dCAPSmenu",
                             "REMenu",
                             "QuillonHelpMenu",
                             "FeedbackMenu",
                             "ActivateHElpTagsMenu",
                             "AboutMenu"}) {
    items[always] = true;
  }
  for (const char* byRule : {"FileSavePrimers",
                             "MFileMSaveAs",
                             "MFileExportGraphics",
                             "MFilePrint",
                             "MeditUndo",
                             "EditCutQK",
                             "EditCopy",
                             "EditPasteQK",
                             "editPasteComplement",
                             "EditClearQK",
                             "EditSelectAllQK",
                             "EditChercher",
                             "EditChercherEncore",
                             "Meditlowercase",
                             "Medituppercase",
                             "CheckAllMenu",
                             "UncheckAllMenu",
                             "CheckSelectedPrimers",
                             "DeleteCheckedPrimersMenu",
                             "ExportCheckedPrimersMenu",
                             "MprimerSearchForPrimers",
                             "RunPCRMenu",
                             "CheckDimersMenu"}) {
    items[byRule] = false;
  }
  return items;
}

void applyFieldRules(MenuAvailability& items, const MenuState& state) {
  // Undo, select-all, copy, cut and clear follow the focused field here; the edit rules may
  // override them later.
  items["MeditUndo"] = state.fieldCanUndo;
  items["EditSelectAllQK"] = state.fieldHasText;
  for (const char* name : {"EditCopy", "EditCutQK", "EditClearQK"}) {
    items[name] = state.fieldHasSelection;
  }
}

void setCaseCommands(MenuAvailability& items, bool enabled) {
  // MeditInvertCase starts enabled, but this helper can turn it off together with the other two
  // case commands.
  for (const char* name : {"Meditlowercase", "Medituppercase", "MeditInvertCase"}) {
    items[name] = enabled;
  }
}

void applyEditRules(MenuAvailability& items, const MenuState& state) {
  if (state.activeObject == "Infofield") items["EditSelectAllQK"] = true;
  // The selection stays false outside the target field and the list cell, so the sequence-column
  // rule below then disables the case commands.
  bool selection = false;
  if (state.activeObject == "TargetField") {
    selection = state.fieldHasSelection;
    setCaseCommands(items, selection);
    items["editPasteComplement"] = state.clipboardHasText;
  } else if (state.activeObject == "PrimerListCell") {
    selection = state.fieldHasSelection;
    for (const char* name : {"EditCutQK", "EditClearQK", "EditCopy"}) items[name] = selection;
  }
  // Paste and select-all are enabled whatever has the focus, which overrides the field rule that
  // tied select-all to the field having text.
  items["EditPasteQK"] = true;
  items["EditSelectAllQK"] = true;
  // This rule comes last and can override the target-field settings. For example, with the focus
  // in a PrimerListCell that has a selection and the last edited column being the sequence, the
  // case commands are enabled and complement-paste follows the clipboard.
  if (state.lastEditedColumnIsSequence) {
    items["editPasteComplement"] = state.clipboardHasText;
    setCaseCommands(items, selection);
  }
}

void applyListRules(MenuAvailability& items, const MenuState& state) {
  // The chained assignment sets both items to true.
  if (state.matchesShown > 0) items["MFilePrint"] = items["MFileExportGraphics"] = true;
  if (state.targetLength != 0) items["MprimerSearchForPrimers"] = items["EditChercher"] = true;
  if (state.listRows >= 1) {
    for (const char* name : {"EditChercher", "CheckAllMenu", "MFileMSaveAs"}) items[name] = true;
  }
  // RunPCRMenu is forced off before the edit rules and comes back only when at least one primer is
  // checked and the target is not empty.
  if (state.checkedCount >= 1) {
    for (const char* name : {"DeleteCheckedPrimersMenu", "ExportCheckedPrimersMenu",
                             "UncheckAllMenu", "CheckDimersMenu"}) {
      items[name] = true;
    }
    if (state.targetLength != 0) items["RunPCRMenu"] = true;
  }
  if (state.lastSearchMatched) items["CheckSelectedPrimers"] = items["EditChercherEncore"] = true;
  if (state.listChanged) items["FileSavePrimers"] = true;
  // Family codes can only be loaded into a list that has none.
  if (state.anyRowHasFamily) items["LoadFamillyMenu"] = false;
  // The creation order can only be redefined from the whole list.
  items["MprimerMHardSort"] = state.listRows > 1 && state.storePrimers == state.listRows;
}

}  // namespace

MenuAvailability EnableMenuItemsMethod(const MenuState& state) {
  MenuAvailability items = availableAtStart();
  applyFieldRules(items, state);
  // The commands for opening and importing are set again after the field rules.
  for (const char* name :
       {"ImportPrimerMenu", "AddPrimerMenu", "FileOpen", "OpenPrimerMenu", "openTargetMenu"}) {
    items[name] = true;
  }
  // Forced off so that only the checked-primer rule in applyListRules can turn it back on.
  items["RunPCRMenu"] = false;
  applyEditRules(items, state);
  applyListRules(items, state);
  return items;
}

}  // namespace quillon
