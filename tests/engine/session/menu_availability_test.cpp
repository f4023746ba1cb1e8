/*
 * Checks EnableMenuItemsMethod, which turns a MenuState snapshot (list rows, stored primers,
 * ticked rows, target length, focused object, field selection, undo, clipboard, families) into a
 * map from menu item name to enabled. Each test starts from a default state, sets a few fields and
 * reads single items, so every expectation names which fields an item depends on.
 */
#include "engine/session/menu_availability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

void expectItems(const MenuAvailability& items, const std::vector<std::string>& names,
                 bool enabled) {
  for (const std::string& name : names) {
    // A missing name stops the helper before its value is read.
    ASSERT_TRUE(items.contains(name)) << name;
    EXPECT_EQ(items.at(name), enabled) << name;
  }
}

TEST(MenuAvailability, NothingLoadedOffersOnlyWhatNeedsNothing) {
  const MenuAvailability items = EnableMenuItemsMethod({});
  expectItems(items,
              {"RunPCRMenu", "MprimerSearchForPrimers", "EditChercher", "CheckDimersMenu",
               "MFilePrint", "MFileExportGraphics", "FileSavePrimers", "EditChercherEncore"},
              false);
  expectItems(items,
              {"FileOpen", "openTargetMenu", "OpenPrimerMenu", "AddPrimerMenu", "ImportPrimerMenu",
               "NewPrimerListMenu", "LoadFamillyMenu"},
              true);
}

TEST(MenuAvailability, RunPcrNeedsATickAndATarget) {
  MenuState state;
  // Rows shown equal primers stored, so no filter hides any.
  state.listRows = state.storePrimers = 3;
  state.checkedCount = 1;
  MenuAvailability items = EnableMenuItemsMethod(state);
  EXPECT_TRUE(items["CheckDimersMenu"]);
  // One tick allows checking dimers, but running PCR also needs a target, here 500 bases long.
  EXPECT_FALSE(items["RunPCRMenu"]);
  state.targetLength = 500;
  items = EnableMenuItemsMethod(state);
  EXPECT_TRUE(items["RunPCRMenu"]);
  EXPECT_TRUE(items["MprimerSearchForPrimers"]);
}

TEST(MenuAvailability, CaseCommandsFollowTheTargetSelection) {
  MenuState state;
  state.activeObject = "TargetField";
  state.targetLength = 100;
  MenuAvailability items = EnableMenuItemsMethod(state);
  // With a target but nothing selected in its field, the case commands stay off.
  expectItems(items, {"Meditlowercase", "Medituppercase", "MeditInvertCase"}, false);
  EXPECT_FALSE(items["editPasteComplement"]);
  state.clipboardHasText = true;
  // Pasting the complement needs text on the clipboard.
  EXPECT_TRUE(EnableMenuItemsMethod(state)["editPasteComplement"]);
  state.fieldHasSelection = true;
  expectItems(EnableMenuItemsMethod(state), {"Meditlowercase", "Medituppercase", "MeditInvertCase"},
              true);
}

TEST(MenuAvailability, FamiliesAndCreationOrderFollowTheList) {
  MenuState state;
  state.listRows = state.storePrimers = 1;
  EXPECT_FALSE(EnableMenuItemsMethod(state)["MprimerMHardSort"]);  // one row
  state.listRows = state.storePrimers = 5;
  EXPECT_TRUE(EnableMenuItemsMethod(state)["MprimerMHardSort"]);
  state.listRows = 4;  // the filter hides a primer
  // Sorting by creation order needs more than one row and every stored primer shown; 4 of 5 shown
  // turns it off.
  EXPECT_FALSE(EnableMenuItemsMethod(state)["MprimerMHardSort"]);
  EXPECT_TRUE(EnableMenuItemsMethod(state)["LoadFamillyMenu"]);
  state.anyRowHasFamily = true;
  // Loading families is offered only while no row has one.
  EXPECT_FALSE(EnableMenuItemsMethod(state)["LoadFamillyMenu"]);
}

TEST(MenuAvailability, EditingACellOffersCutCopyClearOnItsSelection) {
  MenuState state;
  state.activeObject = "PrimerListCell";
  // In a list cell, cut, copy and clear follow that cell's selection, and undo follows
  // fieldCanUndo.
  expectItems(EnableMenuItemsMethod(state), {"EditCutQK", "EditCopy", "EditClearQK"}, false);
  state.fieldHasSelection = true;
  state.fieldCanUndo = true;
  const MenuAvailability items = EnableMenuItemsMethod(state);
  expectItems(items, {"EditCutQK", "EditCopy", "EditClearQK", "MeditUndo", "EditPasteQK"}, true);
}

}  // namespace
}  // namespace quillon
