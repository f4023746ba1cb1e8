/*
 * Tests of MainWindow, each building its own window on the fixture's AppState, which has scripted
 * dialogs and a temporary folder for its preferences. They cover the window's designed shape and
 * tabs, menu captions and shortcuts, and the enabling pass that follows the target and the ticks.
 * They also cover the help-tags toggle, focus when the mouse enters the tabs, case-only target
 * edits, rotating the origin, the selection summary and the preset menu. Changes a window makes to
 * preferences or the workspace are checked through state_.
 */
#include "ui/app/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/scripted_dialogs.h"
#include "ui/app/menu_bar.h"
#include "ui/widgets/target_field.h"

namespace quillon::ui {
namespace {

class MainWindowTest : public testing::Test {
 protected:
  // Declared before state_ so the folder exists when state_ reads its path; members are built in
  // declaration order.
  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  AppState state_{LocalizedTexts{}, dialogs_, folder_.path().toStdString()};
};

TEST_F(MainWindowTest, OpensWithTitleDesignedSizeAndTheThreeTabs) {
  MainWindow window(state_);
  window.show();
  // "[*]" is Qt's placeholder for the modified mark, so it is removed before the title is
  // compared.
  EXPECT_EQ(window.windowTitle().remove("[*]"), "Quillon");
  EXPECT_EQ(window.objectName(), "Window1");
  EXPECT_EQ(window.size(), QSize(850, 678));
  EXPECT_EQ(window.minimumSize(), QSize(800, 564));
  auto* tabs = window.findChild<QTabWidget*>("TabPanel1");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(0), "Sequence");
  EXPECT_EQ(tabs->tabText(1), "Primer list");
  EXPECT_EQ(tabs->tabText(2), "Infos");
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndShortcuts) {
  MainWindow window(state_);
  const MainMenuBar* menus = window.menus();
  EXPECT_EQ(menus->action("RunPCRMenu")->text(), "Run PCR");
  EXPECT_EQ(menus->action("RunPCRMenu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  EXPECT_EQ(menus->action("OpenPrimerMenu")->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  EXPECT_EQ(menus->action("editPasteComplement")->text(), "Paste complement strand");
}

// Find needs only a target, but Run PCR also needs ticked primers, so a target alone leaves it
// off.
TEST_F(MainWindowTest, TheEnablingPassFollowsTheTarget) {
  MainWindow window(state_);
  window.show();
  // Read again after the target is set, since the enabling pass is asked for afresh each time.
  MenuAvailability items = window.EnableMenuItemsMethod();
  EXPECT_FALSE(items["RunPCRMenu"]);
  EXPECT_FALSE(items["MprimerSearchForPrimers"]);
  EXPECT_FALSE(items["EditChercher"]);
  window.setTarget("t", "ACGTACGTACGTACGTACGTACGTACGTAGCATCGACTAGCTAGCATCGAC");
  items = window.EnableMenuItemsMethod();
  EXPECT_TRUE(items["EditChercher"]);
  EXPECT_FALSE(items["RunPCRMenu"]);  // nothing ticked
  // runCommand refuses a disabled command, so it returns false here as well.
  EXPECT_FALSE(window.runCommand("RunPCRMenu"));
  EXPECT_TRUE(items["MprimerSearchForPrimers"]);
}

TEST_F(MainWindowTest, HelpTagsToggleAndMarkThePreferencesChanged) {
  MainWindow window(state_);
  // Two triggers must return the item to its first state, and the first one already marks the
  // preferences changed.
  QAction* item = window.menus()->action("ActivateHElpTagsMenu");
  const bool before = item->isChecked();
  item->trigger();
  EXPECT_NE(item->isChecked(), before);
  EXPECT_TRUE(state_.preferencesChanged());
  item->trigger();
  EXPECT_EQ(item->isChecked(), before);
  EXPECT_EQ(state_.preferences().HelpTagIsActive, before);
}

// The mouse passing over the tabs must not take the keyboard from the field being typed in.
TEST_F(MainWindowTest, TheMouseOverTheTabsMovesTheFocusOnlyWhenTheTabHasNone) {
  MainWindow window(state_);
  window.show();
  // Focus only lands in an active window, so the window is made active before focus is set and
  // read.
  QApplication::setActiveWindow(&window);
  auto* name = window.findChild<QWidget*>("TargetNameField");
  auto* tabs = window.findChild<QTabWidget*>("TabPanel1");
  name->setFocus();
  QEvent enter(QEvent::Enter);
  // With the name field focused, entering the tabs leaves the focus there; with the amplicon limit
  // field focused, the same event gives the focus to TargetField.
  QApplication::sendEvent(tabs, &enter);
  EXPECT_EQ(QApplication::focusWidget(), name);
  window.findChild<QWidget*>("AmpliconLimitSizeEditField")->setFocus();
  QApplication::sendEvent(tabs, &enter);
  EXPECT_EQ(QApplication::focusWidget(), window.findChild<QWidget*>("TargetField"));
}

// Only the case of the text changes, so the indexed bases stay equal while the text keeps the new
// case; a changed base gives a different index.
TEST_F(MainWindowTest, ACaseOnlyChangeKeepsTheTargetsBases) {
  MainWindow window(state_);
  window.setTarget("t", "ACGTACGTAC");
  const auto before = state_.workspace().target();
  window.setTarget("t", "acgtACGTAC");
  EXPECT_EQ(state_.workspace().target()->indexed, before->indexed);
  EXPECT_EQ(state_.workspace().target()->text, "acgtACGTAC");
  window.setTarget("t", "acgtACGTAA");
  EXPECT_NE(state_.workspace().target()->indexed, before->indexed);
}

TEST_F(MainWindowTest, SettingTheOriginRotatesTheTargetAsOneUndoableEdit) {
  MainWindow window(state_);
  window.setTarget("plasmid", "ACGTacgtTT");
  auto* field = window.findChild<TargetField*>("TargetField");
  // Origin 5 counts from 1: "ACGTacgtTT" is cut before its fifth letter 'a', giving "acgtTT" +
  // "ACGT". One Undo brings back the whole text.
  emit field->setOriginRequested(5);
  EXPECT_EQ(state_.workspace().target()->text, "acgtTTACGT");
  field->Undo();
  EXPECT_EQ(state_.workspace().target()->text, "ACGTacgtTT");
}

TEST_F(MainWindowTest, TheSummaryFollowsTheEditorsSelection) {
  MainWindow window(state_);
  // 100 A then 100 G; the selection at offset 100 with length 25 is reported as bases 101 to 125,
  // counted from 1. An empty selection reads "No selection".
  window.setTarget("t", QString(100, 'A') + QString(100, 'G'));
  auto* field = window.findChild<TargetField*>("TargetField");
  auto* summary = window.findChild<QLabel*>("SelLengthText");
  field->setSelection(100, 25);
  EXPECT_TRUE(summary->text().startsWith("25 selected nucleotides (From: 101 to 125) TM: "))
      << summary->text().toStdString();
  field->setSelection(100, 0);
  EXPECT_EQ(summary->text(), "No selection");
}

TEST_F(MainWindowTest, ThePresetMenuChoosesThePresetOfTheNextRuns) {
  MainWindow window(state_);
  auto* button = window.findChild<QPushButton*>("Presets");
  ASSERT_NE(button, nullptr);
  // The menu is filled when it is about to show, so the signal is emitted by hand before its
  // actions are read.
  emit button->menu()->aboutToShow();
  const QList<QAction*> items = button->menu()->actions();
  const auto& presets = state_.preferences().Pref_Presets;
  ASSERT_EQ(items.size(), std::ssize(presets));
  const auto chosen = static_cast<int>(state_.preferences().Choosen_preset);
  EXPECT_TRUE(items[chosen]->isChecked());

  // Wraps to the first preset when the chosen one is the last: with three presets and 2 chosen,
  // other is 0.
  const int other = (chosen + 1) % items.size();
  items[other]->trigger();
  EXPECT_EQ(state_.workspace().preset().Name, presets[other].Name);
  EXPECT_EQ(button->text().toStdString(), presets[other].Name);
  EXPECT_EQ(state_.preferences().Choosen_preset, other);
  EXPECT_TRUE(state_.preferencesChanged());
}

}  // namespace
}  // namespace quillon::ui
