// The preferences window driven through its fields, buttons and shortcut table: Cancel puts
// back exactly what the window edited, "Default values" waits for OK, OK refuses inconsistent
// ranges and takes field values within their ranges, and a taken shortcut is refused.
#include "ui/windows/preferences_window.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>

#include "engine/prefs/preferences_storage.h"
#include "tests/ui/scripted_dialogs.h"
#include "ui/app/app_state.h"
#include "ui/app/menu_bar.h"
#include "ui/widgets/number_range_field.h"

namespace quillon::ui {
namespace {

namespace fs = std::filesystem;

// Column indices of the shortcut table: button, command path, key, first modifier, second
// modifier, command name.
enum { kButton, kPath, kKey, kMod1, kMod2, kName };

class PreferencesWindowTest : public testing::Test {
 protected:
  // The body runs after state_ is built, so only the folder is made here; the preferences file
  // itself is checked for by the tests and only appears after OK.
  PreferencesWindowTest() { fs::create_directories(folder()); }

  // Used in state_'s initializer; dir_ is declared first and is already built by then.
  fs::path folder() const { return fs::path(dir_.path().toStdString()) / "config"; }
  Preferences& preferences() { return state_.preferences(); }
  // Selecting everything first makes the typed keys replace the field's content, and the keys go
  // through the field's own key filtering.
  void type(const char* field, const QString& text) {
    NumberRangeField* edit = window_.field(field);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // Linear search by command name; an unknown name gives an empty path.
  QString pathOf(const std::string& name) const {
    for (const MenuCommand& command : window_.menuCommands()) {
      if (command.name == name) return command.path;
    }
    return {};
  }
  // A new shortcut row for the command `name`; returns its row.
  int newRowFor(const std::string& name) {
    QTableWidget* table = window_.shortcutTable();
    const int row = table->rowCount() - 1;
    window_.clickShortcutCell(row, kButton);
    window_.chooseInShortcutCell(row, kPath, pathOf(name));
    return row;
  }
  QString cell(int row, int column) const {
    const QTableWidgetItem* item = window_.shortcutTable()->item(row, column);
    // A cell without an item reads as empty text.
    return item ? item->text() : QString();
  }

  QTemporaryDir dir_;
  ScriptedDialogs dialogs_;
  // Built from folder(), which dir_ already exists for; menuBar_ and window_ come after, so the
  // window gets a finished state and bar.
  AppState state_{LocalizedTexts{}, dialogs_, folder()};
  MainMenuBar menuBar_{state_.texts()};
  PreferencesWindow window_{state_, menuBar_};
};

// The fields edit the chosen preset in place, so the change is visible before OK. Cancel must put
// back only what the window edited: a recent list set from outside in the meantime must survive.
TEST_F(PreferencesWindowTest, CancelledPresetEditLeavesEverythingAsItWas) {
  const Preferences before = preferences();
  window_.ShowMe();
  window_.chooseEditedPreset(1);
  type("PREF_MATCH_SeedSize_EditField", "12");
  type("GCminField", "45");
  EXPECT_EQ(preferences().Pref_Presets[1].SeedSize, 12);  // edited in place
  // Meanwhile the main window remembers a list: Cancel must not take that back.
  preferences().RecentPrimerList = {"/lists/new.qpl"};

  window_.reject();

  Preferences expected = before;
  expected.RecentPrimerList = {"/lists/new.qpl"};
  EXPECT_EQ(preferences(), expected);
  EXPECT_FALSE(window_.isVisible());
  // Cancel writes nothing: no preferences file appears.
  EXPECT_FALSE(fs::exists(state_.preferencesFile()));
  // Opened again, the window shows the values as they are.
  window_.ShowMe();
  window_.chooseEditedPreset(1);
  // Reopened, the field shows the restored seed size, not the cancelled 12.
  EXPECT_EQ(window_.field("PREF_MATCH_SeedSize_EditField")->value(),
            before.Pref_Presets[1].SeedSize);
}

// "Default values" changes the fields and the presets in memory at once but writes nothing. Cancel
// brings back the custom GC minimum, the added preset and the column widths.
TEST_F(PreferencesWindowTest, DefaultValuesWaitForOkAndCancelChangesNothing) {
  preferences().GCmin = 45;
  preferences().Pref_Presets.push_back({"Mine", 5, 5, 30, 70, "", 15});
  preferences().PrimerListBoxColumnWidths = "1,2,3";
  const Preferences before = preferences();

  window_.ShowMe();
  window_.setDefaultValues();
  EXPECT_EQ(window_.field("GCminField")->value(), 40);
  EXPECT_EQ(preferences().Pref_Presets, standardMatchPresets());
  EXPECT_FALSE(fs::exists(state_.preferencesFile())) << "written before OK";
  window_.reject();
  EXPECT_EQ(preferences(), before);

  // Twice "Default values", then OK: the file holds the three standard presets once.
  window_.ShowMe();
  window_.setDefaultValues();
  // Pressed twice, then OK: the stored presets equal the standard ones once, not twice over, and
  // one confirmation is sent.
  window_.setDefaultValues();
  QSignalSpy confirmed(&window_, &PreferencesWindow::preferencesConfirmed);
  window_.accept();
  EXPECT_EQ(confirmed.count(), 1);
  const PreferencesLoad stored = LoadPref(state_.preferencesFile());
  EXPECT_EQ(stored.values.Pref_Presets, standardMatchPresets());
  EXPECT_EQ(stored.values.GCmin, 40);
}

// Each range must have its minimum below its maximum: equal bounds are refused. 95 is clamped to
// the top of 90, so 95-90 also reads as 90-90 and is refused. An inverted TM range is refused too.
TEST_F(PreferencesWindowTest, OkRefusesRangesWhoseMinimumIsNotBelowTheMaximum) {
  const struct {
    const char *minField, *maxField, *min, *max, *messageKey;
  } cases[] = {
      {"GCminField", "GCmaxField", "60", "60", "TGCRangeInconsistent"},
      {"GCminField", "GCmaxField", "95", "90", "TGCRangeInconsistent"},  // 95 reads as 90
      {"TMminField", "TMmaxField", "70", "55", "TTMRangeInconsistent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.min + std::string("-") + c.max);
    // Cleared per case so the count holds only this case's message.
    dialogs_.told.clear();
    window_.ShowMe();
    type(c.minField, c.min);
    type(c.maxField, c.max);
    QSignalSpy confirmed(&window_, &PreferencesWindow::preferencesConfirmed);
    window_.accept();
    // A refused OK tells one message, keeps the window open, sends no confirmation and writes no
    // file.
    ASSERT_EQ(dialogs_.told.size(), 1u);
    EXPECT_EQ(dialogs_.told[0], state_.text(c.messageKey));
    EXPECT_TRUE(window_.isVisible());
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_FALSE(fs::exists(state_.preferencesFile()));
    window_.reject();
    // The preferences start as Preferences{}, and Cancel after the refusal must leave them so.
    EXPECT_EQ(preferences(), Preferences{});
  }
}

// The reaction conditions are edited in the quality tab: OK keeps them in the file and hands
// them to the analyses, refuses conditions without any cation, and Cancel puts back the old.
TEST_F(PreferencesWindowTest, ReactionConditionsAreKeptRefusedOrPutBack) {
  // An ASSERT inside the lambda returns only from the lambda, so a missing field stops setting
  // values but not the test.
  const auto setConditions = [this](double monovalent, double divalent, double dntp, double oligo) {
    const std::pair<const char*, double> values[] = {{"MonovalentField", monovalent},
                                                     {"DivalentField", divalent},
                                                     {"DntpField", dntp},
                                                     {"OligoField", oligo}};
    for (const auto& [name, value] : values) {
      auto* field = window_.findChild<QDoubleSpinBox*>(name);
      ASSERT_NE(field, nullptr) << name;
      field->setValue(value);
    }
  };
  window_.ShowMe();
  // The oligo concentration shown by default is 300.
  EXPECT_EQ(window_.findChild<QDoubleSpinBox*>("OligoField")->value(), 300.0);
  setConditions(20, 1.5, 0.2, 250);
  // An accepted buffer reaches three places: the preferences, the workspace's quality settings and
  // the written file.
  window_.accept();
  const ReactionConditions buffer{20, 1.5, 0.2, 250};
  EXPECT_EQ(preferences().Conditions, buffer);
  EXPECT_EQ(state_.workspace().qualitySettings().conditions, buffer);
  EXPECT_EQ(LoadPref(state_.preferencesFile()).values.Conditions, buffer);

  window_.ShowMe();
  // A monovalent value of 0 is refused with a message and the window stays open; Cancel keeps the
  // earlier buffer everywhere.
  setConditions(0, 0.5, 0.8, 250);
  dialogs_.told.clear();
  window_.accept();
  ASSERT_EQ(dialogs_.told.size(), 1u);
  EXPECT_TRUE(dialogs_.told[0].startsWith("Without monovalent cations"))
      << dialogs_.told[0].toStdString();
  EXPECT_TRUE(window_.isVisible());
  window_.reject();
  EXPECT_EQ(preferences().Conditions, buffer);
  EXPECT_EQ(state_.workspace().qualitySettings().conditions, buffer);
}

TEST_F(PreferencesWindowTest, NumberFieldsStayWithinTheirRangeWhateverTheWay) {
  window_.ShowMe();
  // OK pressed while the field still holds the typed text.
  type("GCmaxField", "95");
  NumberRangeField* degLimit = window_.field("DegAnalyisLimitField");
  // The wheel steps past the top: the value stays at it.
  degLimit->setValue(2047);
  for (int i = 0; i < 3; ++i) {
    // An angle delta of 120 is one notch upward; from 2047, three notches stop at 2048.
    QWheelEvent wheel(QPointF(5, 5), degLimit->mapToGlobal(QPointF(5, 5)), {}, {0, 120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(degLimit, &wheel);
  }
  EXPECT_EQ(degLimit->text(), "2048");
  // Letters never reach a field.
  type("TMminField", "4x5");
  window_.accept();
  EXPECT_EQ(preferences().GCmax, 90);
  EXPECT_EQ(preferences().DegAnalysisLimit, 2048);
  EXPECT_EQ(preferences().TMmin, 45);
  EXPECT_EQ(LoadPref(state_.preferencesFile()).values.GCmax, 90);
}

TEST_F(PreferencesWindowTest, StrongCutOffBelowTheWeakOneIsShownInRedButKept) {
  window_.ShowMe();
  type("PREF_MATCH_WeakCutOff_EditField", "30");
  type("PREF_MATCH_StrongCutOff_EditField", "20");
  // A strong cut-off below the weak one only turns the field red; the value is still stored in the
  // edited preset.
  EXPECT_TRUE(
      window_.field("PREF_MATCH_StrongCutOff_EditField")->styleSheet().contains("255, 0, 0"));
  EXPECT_EQ(preferences().Pref_Presets[preferences().Edited_preset].StrongCutOff, 20);
}

TEST_F(PreferencesWindowTest, CancelledDefaultListChoiceKeepsTheList) {
  preferences().DefaultPrimerListSaveInfo = "/lists/default.qpl";
  preferences().DefaultPrimerListFolderItem = "/lists/default.qpl";
  window_.ShowMe();
  // A cancelled file dialog leaves the default list and the edited flag as they were.
  dialogs_.pickFile(std::nullopt);
  window_.chooseDefaultPrimerList();
  EXPECT_EQ(preferences().DefaultPrimerListSaveInfo, "/lists/default.qpl");
  EXPECT_FALSE(window_.edited());

  // A chosen file updates the stored path and the path field, and marks the window edited.
  dialogs_.pickFile(QString("/lists/other.qpl"));
  window_.chooseDefaultPrimerList();
  EXPECT_EQ(preferences().DefaultPrimerListSaveInfo, "/lists/other.qpl");
  EXPECT_EQ(window_.findChild<QLineEdit*>("PrimerListDefaultPath")->text(), "/lists/other.qpl");
  EXPECT_TRUE(window_.edited());
}

TEST_F(PreferencesWindowTest, ChoosingACommandShowsItsShortcutAndModifiersExcludeEachOther) {
  window_.ShowMe();
  const int row = newRowFor("openTargetMenu");
  EXPECT_EQ(cell(row, kName), "openTargetMenu");
  // The command's current key, O, is shown with no modifiers.
  EXPECT_EQ(cell(row, kKey), "O");
  EXPECT_EQ(cell(row, kMod1), "");
  EXPECT_EQ(cell(row, kMod2), "");
  // The "+" row offers no command, and a second modifier is offered only after a first.
  EXPECT_TRUE(window_.shortcutCellChoices(row + 1, kPath).isEmpty()) << "none on the + row";
  EXPECT_TRUE(window_.shortcutCellChoices(row, kMod2).isEmpty()) << "no second before a first";
  window_.chooseInShortcutCell(row, kMod1, "Option");
  // After Option as first modifier, the second offers Shift and Control, without Option.
  EXPECT_EQ(window_.shortcutCellChoices(row, kMod2), (QStringList{"Shift", "Control"}));
}

TEST_F(PreferencesWindowTest, ShortcutsAreAssignedAndATakenOneIsRefused) {
  window_.ShowMe();
  QAction* dimers = menuBar_.action("CheckDimersMenu");
  const int row = newRowFor("CheckDimersMenu");
  window_.chooseInShortcutCell(row, kKey, "F5");
  window_.chooseInShortcutCell(row, kMod1, "Shift");
  window_.chooseInShortcutCell(row, kMod2, "Option");
  // Control is always part of the sequence: Shift and Option with F5 give Ctrl+Shift+Alt+F5. The
  // shortcut is stored as one entry with name, path, key and both modifiers.
  EXPECT_EQ(dimers->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F5));
  ASSERT_EQ(preferences().CustomMenuShortCuts.size(), 1u);
  EXPECT_EQ(preferences().CustomMenuShortCuts[0],
            (MenuShortcut{"CheckDimersMenu", pathOf("CheckDimersMenu").toStdString(), "F5", "Shift",
                          "Option"}));

  // Ctrl+R belongs to "Run PCR": typing r in a second row is refused and undone.
  const int second = newRowFor("openTargetMenu");
  // The key choice named by MPrintableKey lets a letter be typed into the cell next.
  window_.chooseInShortcutCell(second, kKey, state_.text("MPrintableKey"));
  // Ctrl+R belongs to Run PCR: the message shows it in native text in place of "##", the key cell
  // goes back to O and the command keeps Ctrl+O.
  window_.typeShortcutKey(second, "r");
  ASSERT_EQ(dialogs_.told.size(), 1u);
  EXPECT_EQ(
      dialogs_.told[0],
      state_.text("TMenuShortCutYetUsed")
          .replace("##", QKeySequence(Qt::CTRL | Qt::Key_R).toString(QKeySequence::NativeText)));
  EXPECT_EQ(cell(second, kKey), "O");
  EXPECT_EQ(menuBar_.action("openTargetMenu")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));

  // Cancel gives the bar its shortcuts back, with the rows.
  window_.reject();
  // Cancel removes the added shortcut from the bar and the stored list.
  EXPECT_TRUE(dimers->shortcut().isEmpty());
  EXPECT_TRUE(preferences().CustomMenuShortCuts.empty());
}

TEST_F(PreferencesWindowTest, StoredShortcutsReachTheBarAtStartAndTakenOnesAreSkipped) {
  // The stored paths are empty and both entries still reach their actions by name. R would make
  // Ctrl+R, which Run PCR holds, so that entry is skipped without any message.
  preferences().CustomMenuShortCuts = {{"CheckDimersMenu", "", "D", "Shift", ""},
                                       {"MFilePageSetup", "", "R", "", ""}};
  window_.replayStoredShortcuts();
  EXPECT_EQ(menuBar_.action("CheckDimersMenu")->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  EXPECT_TRUE(menuBar_.action("MFilePageSetup")->shortcut().isEmpty());
  EXPECT_TRUE(dialogs_.told.empty());
}

}  // namespace
}  // namespace quillon::ui
