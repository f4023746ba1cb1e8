#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/preferences_window_values.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace quillon::ui {

class AppState;
class MainMenuBar;
class NumberRangeField;
class ReactionConditionsFields;

// A command of the menu bar as the shortcut table offers it.
struct MenuCommand {
  QString path;  // "File > Open > a target sequence..."
  std::string name;
  QKeySequence shortcut;
};

// The preferences window: the default primer list, the quality ranges, the match presets,
// the degeneracy limit, the information panel switch and the menu shortcuts. It edits the
// preferences held by the application state in place, so that every window sees one set of
// values; it remembers what they were when it opened, and Cancel puts exactly that back.
// OK refuses inconsistent ranges, then writes the file when anything changed and refreshes
// what the other windows copied from the preferences.
class PreferencesWindow : public QDialog {
  Q_OBJECT

 public:
  enum Tab { General, Quality, Presets, Misc };

  PreferencesWindow(AppState& state, MainMenuBar& menuBar, QWidget* parent = nullptr);

  // Shows the window over its parent with the current preferences.
  void ShowMe();
  // Whether the user changed something since the window opened.
  bool edited() const { return edited_; }

  // Every command of the bar, in menu order (separators and unnamed items left out).
  std::vector<MenuCommand> menuCommands() const;
  // Gives the command `name` the shortcut made of key and modifiers. A shortcut another
  // command holds is refused: silently when replaying stored rows, otherwise with a message.
  bool SetMenuShortcut(const std::string& name, const std::string& key, const std::string& mod1,
                       const std::string& mod2, bool silent);
  // At start: the stored shortcut rows reach the menu bar; taken ones are skipped.
  void replayStoredShortcuts();

  // The shortcut table, driven as the pop-up menus drive it.
  QTableWidget* shortcutTable() const { return shortcuts_; }
  void clickShortcutCell(int row, int column);
  QStringList shortcutCellChoices(int row, int column) const;
  void chooseInShortcutCell(int row, int column, const QString& choice);
  // A key typed into the key cell after "Printable character...".
  void typeShortcutKey(int row, const QString& typed);

  NumberRangeField* field(const char* objectName) const;
  void chooseEditedPreset(int index);
  void chooseDefaultPrimerList();

 signals:
  // OK stored changed preferences: primers are to be rated again with the new ranges.
  void preferencesConfirmed();

 public slots:
  void accept() override;
  void reject() override;
  void setDefaultValues();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildGeneralTab();
  QWidget* buildQualityTab();
  QWidget* buildPresetsTab();
  QWidget* buildMiscTab();
  NumberRangeField* addNumberField(const char* name, IntegerRange range, QWidget* parent);
  void applyTabHeight(int tab);
  void showValues();
  void Update_PREF_MATCH_FIELDS();
  void takeFieldValues();
  void markEdited();
  void setDefaultPrimerList(const QString& file);
  void fillShortcutTable();
  void appendPlusRow();
  void storeShortcutRows();
  QString cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  void applyRowShortcut(int row, int undoColumn, const QString& undoText);
  void showPresetHelp(QLabel* label, bool hovered);

  AppState& state_;
  MainMenuBar& menuBar_;
  QTabWidget* tabs_;
  QLineEdit* primerListPath_;
  NumberRangeField* gcMin_;
  NumberRangeField* gcMax_;
  NumberRangeField* tmMin_;
  NumberRangeField* tmMax_;
  ReactionConditionsFields* conditions_ = nullptr;
  NumberRangeField* degLimit_;
  NumberRangeField* endDimer_;
  QCheckBox* weakMatch_;
  QCheckBox* autoInfoPanel_;
  QPushButton* presetButton_;
  std::array<NumberRangeField*, 5> presetFields_{};
  std::map<QLabel*, QString> presetHelps_;
  QLabel* presetHelp_;
  QTableWidget* shortcuts_;
  PreferencesWindowValues opened_;
  // The shortcuts the bar had before this window changed them, for Cancel.
  std::map<std::string, QKeySequence> shortcutsBefore_;
  bool edited_ = false;
  bool loading_ = false;
};

}  // namespace quillon::ui
