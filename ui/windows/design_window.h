#pragma once

#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "engine/design/design_parameters.h"
#include "engine/design/designed_primer_entry.h"
#include "engine/design/zone_field_rules.h"
#include "engine/session/design_run.h"
#include "engine/targets/target_search.h"
#include "ui/widgets/undo_edit_field.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

namespace quillon::ui {

class AppState;
class HeavyTaskTimer;
class ProgressWindow;
class ReactionConditionsFields;
class SpecificityFields;

// The conflict colour of a zone or amplicon length field.
inline constexpr QRgb kConflictColour = qRgb(255, 43, 55);

// A one-line field for a whole number within a range: only digits reach it, and a value
// typed out of range is brought back into it when the field loses the focus (not while the
// user types, so that typing "25" through "2" is possible).
class NumberRangeEditField : public QLineEdit {
  Q_OBJECT

 public:
  explicit NumberRangeEditField(QWidget* parent = nullptr);
  void setRange(std::int64_t min, std::int64_t max);
  std::int64_t MinRange() const { return min_; }
  std::int64_t MaxRange() const { return max_; }
  // The value as typed: 0 for an empty field.
  std::int64_t value() const;
  // The value brought into the range, as leaving the field would: what a criterion with a
  // fixed range is read as, even when Find is pressed while the field still has the focus.
  std::int64_t valueWithinRange() const;
  void setValue(std::int64_t value);
  // Marks the value as in conflict with another field (red), or clears the mark.
  void setConflict(bool conflict);
  bool inConflict() const;

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::int64_t min_ = 0;
  std::int64_t max_ = 0;
};

// A field for an imposed primer: one line with undo, in which pasted or dropped text keeps
// only plain bases (the primer must match the target exactly, so no degenerate codes).
class ImposedPrimerField : public UndoEditField {
  Q_OBJECT

 public:
  explicit ImposedPrimerField(const LocalizedTexts& texts, QWidget* parent = nullptr);
  // Replaces the whole text by the complement of the cleaned clipboard text.
  void editPasteComplement();

 protected:
  QString cleanInsertedText(const QString& text) const override;
  // "Paste complement" beside Paste: the main menu's item is out of reach while this
  // window is in front.
  void addContextMenuItems(QMenu& menu) override;
  bool myKeyDown(QKeyEvent* event) override;

 private:
  const LocalizedTexts& texts_;
};

// The primer design window: the criteria of a pair search on the current target, the search
// itself on a worker, the proposed pairs, and "Add to Primer List", which hands the chosen
// primers to whoever listens (the main window owns the list; this window never touches it).
class DesignWindow : public QWidget {
  Q_OBJECT

 public:
  // What the window reads of the main window's target editor, without touching it.
  struct TargetEditor {
    std::function<std::string()> name;  // the target's name, for the added primers
    std::function<TargetSelection()> selection;
  };
  DesignWindow(AppState& state, TargetEditor target, QWidget* parent = nullptr);
  ~DesignWindow() override;

  // The criteria as the fields hold them now.
  DesignParameters parameters() const;
  bool isSearching() const;
  // The result rows of the last search, best first.
  const std::vector<std::string>& rows() const { return rows_; }
  // Stops a running search and waits for its worker: before the window goes away.
  void stopSearch();
  // At quit: the general criteria reach the preferences when the user changed them.
  void saveCriteria();
  // Each time the window comes to the front: Find back on, zone ranges from the target.
  void Event_Activate();

  // The fields, for the tests and the main window's focus routing.
  NumberRangeEditField* LminField = nullptr;
  NumberRangeEditField* LmaxEditField = nullptr;
  NumberRangeEditField* dTMField = nullptr;
  NumberRangeEditField* QminField = nullptr;
  NumberRangeEditField* GCclampField = nullptr;
  NumberRangeEditField* PairNumberField = nullptr;
  // The least distance between the 3' ends of kept pairs; 0 keeps every pair.
  NumberRangeEditField* DistinctPairsField = nullptr;
  // The lab's reaction conditions: a preference, which the window edits in place.
  ReactionConditionsFields* conditionsFields = nullptr;
  NumberRangeEditField* xFminEditField = nullptr;
  NumberRangeEditField* xFmaxEditField = nullptr;
  NumberRangeEditField* xBminEditField = nullptr;
  NumberRangeEditField* xBmaxEditField = nullptr;
  NumberRangeEditField* LAmpMinField = nullptr;
  NumberRangeEditField* LAmpMaxField = nullptr;
  QCheckBox* CheckBox2 = nullptr;  // the zones from the target selection
  NumberRangeEditField* margeSelectionField = nullptr;
  QCheckBox* imposeForward = nullptr;
  QCheckBox* imposeReverse = nullptr;
  ImposedPrimerField* ImposedFprimField = nullptr;
  ImposedPrimerField* imposedBprimField = nullptr;
  QCheckBox* noLowerCaseCeckbox = nullptr;
  QCheckBox* OnlyLowercaseAttheEndField = nullptr;
  NumberRangeEditField* LowerCaseAtEndXvalueField = nullptr;
  // Whether and where the pairs found are checked for other products.
  SpecificityFields* specificityFields = nullptr;
  QToolButton* PopupArrow1 = nullptr;  // shows or hides the options below
  QWidget* SpecialOptionsContainer = nullptr;
  QTableWidget* ListBox1 = nullptr;
  QPushButton* PushButton1 = nullptr;  // Find
  QPushButton* PushButton2 = nullptr;  // Add to Primer List
  QLabel* SearchPrimersInfos = nullptr;

 signals:
  // The designed primers of the chosen rows, for the primer list.
  void addToPrimerList(const std::vector<quillon::DesignedPrimerEntry>& primers);
  // The reaction conditions of the preferences changed: the primer list's Tms are to be
  // given again.
  void reactionConditionsChanged();

 public slots:
  // Find: checks the criteria, then searches on a worker.
  void SearchPrimers();
  // Add to Primer List, for the selected rows.
  void AddToPrimerList();
  // The disclosure of the lower-case options.
  void toggleOptions();
  // The result list's text size, by `step` points; kept in the preferences.
  void changeResultFontSize(int step);

 protected:
  // Refuses conditions that leave no cation; stores others in the preferences and the
  // workspace, which the next search takes.
  void storeConditions(const ReactionConditions& conditions);
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build();
  // A sequence cell edited by the user: the row's primer is added as edited.
  void sequenceCellEdited(QTableWidgetItem* item);
  // A caution about the imposed primer: true when the user answers "Continue".
  bool askToContinue(const QString& caution);
  void fieldChanged(bool generalCriterion);
  void zoneFieldChanged(ZoneField field);
  NumberRangeEditField* zoneField(ZoneField field) const;
  ZoneFieldValues zoneValues() const;
  void writeZones(const ZoneFieldValues& zones);
  void CheckBox2_Action(bool ticked);
  void margeSelectionField_TextChange();
  void showResult(DesignRunResult&& result);
  void searchEnded();
  void writeBack(const DesignParameters& completed);

  AppState& state_;
  TargetEditor target_;
  HeavyTaskTimer* runner_ = nullptr;
  ProgressWindow* progress_ = nullptr;
  std::vector<std::string> rows_;
  // The imposed boxes of the search that produced the rows: an imposed primer is the user's
  // own, and ticking a box after the search must not change which primers the rows add.
  ImposedSides rowsImposed_;
  bool Modified = false;
  bool FlagLoadingFromFile = false;
  bool flagSearchPrimers = false;
};

}  // namespace quillon::ui
