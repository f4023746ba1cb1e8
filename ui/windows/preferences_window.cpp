/*
 * Builds the preferences dialog with four tabs: general, quality, presets and miscellaneous. Each
 * field writes into the application's Preferences as soon as it is edited, and markEdited records
 * that edit unless `loading_` shows the window is filling its own fields. ShowMe keeps a snapshot
 * of the values. OK reads the fields again, checks the GC and TM ranges and the reaction
 * conditions, then saves and emits preferencesConfirmed. Cancel restores the snapshot, and the
 * menu shortcuts kept in `shortcutsBefore_`. The shortcut table mirrors CustomMenuShortCuts and
 * applies each row to the menu bar's actions at once.
 */
#include "ui/windows/preferences_window.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "engine/prefs/file_reference.h"
#include "engine/prefs/menu_shortcut_text.h"
#include "engine/user_error.h"
#include "ui/app/app_state.h"
#include "ui/app/menu_bar.h"
#include "ui/widgets/number_range_field.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/reaction_conditions_fields.h"

namespace quillon::ui {
namespace {

// The dialog's width on every tab.
constexpr int kWidth = 619;
// The window's height follows the tab: each shows only as much as its controls need.
constexpr int kTabHeights[] = {212, 430, 326, 394};

// The shortcut table's columns in display order; kShortcutColumns is their count, used to create
// the table and fill a row.
enum ShortcutColumn { kButton, kPath, kKey, kMod1, kMod2, kName, kShortcutColumns };

// These four arrays run in parallel: entry i of each gives the field's object name, label key,
// help key and preset value for row i of the presets tab. They are indexed by position in
// presetFields_.
constexpr const char* kPresetFieldNames[] = {
    "PREF_MATCH_SeedSize_EditField", "PREF_MATCH_SeedSlide_EditField",
    "PREF_MATCH_PrimingLength_EditField", "PREF_MATCH_WeakCutOff_EditField",
    "PREF_MATCH_StrongCutOff_EditField"};
constexpr const char* kPresetLabels[] = {"T_MATCH_SeedSize", "T_MATCH_SeedSlide",
                                         "T_MATCH_PrimingLength", "T_MATCH_WeakCutOff",
                                         "T_MATCH_StrongCutOff"};
constexpr const char* kPresetHelps[] = {"H_MATCH_SeedSize", "H_MATCH_SeedSlide",
                                        "H_MATCH_PrimingLength", "H_MATCH_MinimalQuality",
                                        "H_MATCH_StrongQuality"};
constexpr PresetField kPresetFields[] = {PresetField::SeedSize, PresetField::SeedSlide,
                                         PresetField::PrimingLength, PresetField::WeakCutOff,
                                         PresetField::StrongCutOff};

// The extension test ignores case, so ".QPL" is accepted too.
bool isPrimerListFile(const QString& file) {
  return file.endsWith(".qpl", Qt::CaseInsensitive) || file.endsWith(".txt", Qt::CaseInsensitive);
}

// Walks a menu depth-first and skips separators and unnamed actions; an unnamed submenu is skipped
// with all its items. Mnemonic '&' marks are dropped, so "&Open" inside "&File" gives the path
// "File > Open".
void collectCommands(const QMenu* menu, const QString& prefix, std::vector<MenuCommand>& out) {
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator() || action->objectName().isEmpty()) continue;
    const QString text = action->text().remove('&');
    if (action->menu()) {
      collectCommands(action->menu(), prefix + text + " > ", out);
    } else {
      out.push_back({prefix + text, action->objectName().toStdString(), action->shortcut()});
    }
  }
}

}  // namespace

PreferencesWindow::PreferencesWindow(AppState& state, MainMenuBar& menuBar, QWidget* parent)
    : QDialog(parent), state_(state), menuBar_(menuBar) {
  setObjectName("prefWindow");
  // The menu item's text loses its "..." to serve as the title.
  setWindowTitle(state_.text("MPreferences").remove("..."));
  // Window-modal: only the parent window is blocked while the dialog is open.
  setWindowModality(Qt::WindowModal);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("TabPanel1");
  tabs_->addTab(buildGeneralTab(), state_.text("LGeneral"));
  tabs_->addTab(buildQualityTab(), state_.text("TQuality"));
  tabs_->addTab(buildPresetsTab(), state_.text("TPresets"));
  tabs_->addTab(buildMiscTab(), state_.text("TDivers"));
  connect(tabs_, &QTabWidget::currentChanged, this, &PreferencesWindow::applyTabHeight);

  auto* defaults = new QPushButton(state_.text("BValeursParDefaut"), this);
  defaults->setObjectName("PushButton1");
  // Without auto-default only OK reacts to Enter.
  defaults->setAutoDefault(false);
  auto* cancel = new QPushButton(state_.text("BCancel"), this);
  cancel->setObjectName("CancelButton");
  cancel->setAutoDefault(false);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  connect(defaults, &QPushButton::clicked, this, &PreferencesWindow::setDefaultValues);
  connect(cancel, &QPushButton::clicked, this, &PreferencesWindow::reject);
  connect(ok, &QPushButton::clicked, this, &PreferencesWindow::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(defaults);
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(buttons);

  // The two values the window keeps without showing them.
  weakMatch_ = new QCheckBox(this);
  weakMatch_->setObjectName("WeakMatchOption");
  weakMatch_->hide();
  // A change writes the preference at once, like the visible fields do.
  connect(weakMatch_, &QCheckBox::toggled, this, [this](bool on) {
    state_.preferences().WeakMatchOption = on;
    markEdited();
  });
  // Though hidden, this field is read back with the others on OK.
  endDimer_ = addNumberField("EndPrimerDimerLengthEditField", kEndPrimerDimerLengthRange, this);
  endDimer_->hide();
  connect(endDimer_, &NumberRangeField::valueEdited, this, [this](std::int64_t value) {
    state_.preferences().EndPrimerDimerLength = value;
    markEdited();
  });

  // Going to Quality and back ends with General current; each change emits currentChanged, which
  // applies that tab's height.
  tabs_->setCurrentIndex(Quality);
  tabs_->setCurrentIndex(General);
  // Applied directly as well, since the connection only runs when the current tab changes.
  applyTabHeight(General);
  showValues();
}

NumberRangeField* PreferencesWindow::addNumberField(const char* name, IntegerRange range,
                                                    QWidget* parent) {
  // The field takes its range when built; its width is capped at 70 pixels.
  auto* field = new NumberRangeField(range, parent);
  field->setObjectName(name);
  field->setMaximumWidth(70);
  return field;
}

QWidget* PreferencesWindow::buildGeneralTab() {
  auto* page = new QWidget;
  auto* label = new QLabel(state_.text("TPrimerListDefautFile"), page);
  label->setObjectName("TPrimerListDefautFile");
  label->setWordWrap(true);
  primerListPath_ = new QLineEdit(page);
  primerListPath_->setObjectName("PrimerListDefaultPath");
  // Read-only, because the path is only set by a click that opens a chooser or by a drop, both
  // handled in eventFilter.
  primerListPath_->setReadOnly(true);
  primerListPath_->setAcceptDrops(true);
  primerListPath_->installEventFilter(this);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(label);
  layout->addWidget(primerListPath_);
  layout->addStretch();
  return page;
}

QWidget* PreferencesWindow::buildQualityTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  gcMin_ = addNumberField("GCminField", kGCRange, page);
  gcMax_ = addNumberField("GCmaxField", kGCRange, page);
  tmMin_ = addNumberField("TMminField", kTMRange, page);
  tmMax_ = addNumberField("TMmaxField", kTMRange, page);
  grid->addWidget(new QLabel("GC% range", page), 0, 0);
  grid->addWidget(gcMin_, 0, 1);
  grid->addWidget(new QLabel("-", page), 0, 2);
  grid->addWidget(gcMax_, 0, 3);
  grid->addWidget(new QLabel("TM range", page), 1, 0);
  grid->addWidget(tmMin_, 1, 1);
  grid->addWidget(new QLabel("-", page), 1, 2);
  grid->addWidget(tmMax_, 1, 3);
  conditions_ = new ReactionConditionsFields(state_.texts(), page);
  grid->addWidget(conditions_, 2, 0, 1, 5);
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(3, 1);
  Preferences& p = state_.preferences();
  connect(conditions_, &ReactionConditionsFields::conditionsEdited, this,
          [this](const ReactionConditions& edited) {
            state_.preferences().Conditions = edited;
            markEdited();
          });
  // Each pair ties a field to the Preferences member it writes; the lambdas keep these pointers
  // into the object that `state_.preferences()` returned here.
  const std::pair<NumberRangeField*, std::int64_t*> targets[] = {
      {gcMin_, &p.GCmin}, {gcMax_, &p.GCmax}, {tmMin_, &p.TMmin}, {tmMax_, &p.TMmax}};
  for (const auto& [field, value] : targets) {
    connect(field, &NumberRangeField::valueEdited, this, [this, value](std::int64_t edited) {
      *value = edited;
      markEdited();
    });
  }
  return page;
}

QWidget* PreferencesWindow::buildPresetsTab() {
  auto* page = new QWidget;
  presetButton_ = new QPushButton(page);
  presetButton_->setObjectName("BevelButton1");
  presetButton_->setMenu(new QMenu(presetButton_));
  auto* grid = new QGridLayout(page);
  grid->addWidget(presetButton_, 0, 0, 1, 2, Qt::AlignLeft);
  for (std::size_t i = 0; i < presetFields_.size(); ++i) {
    auto* label = new QLabel(state_.text(kPresetLabels[i]), page);
    label->setObjectName(kPresetLabels[i]);
    // The filter shows this label's help on hover.
    label->installEventFilter(this);
    presetHelps_[label] = state_.text(kPresetHelps[i]);
    NumberRangeField* field = addNumberField(kPresetFieldNames[i], rangeOf(kPresetFields[i]), page);
    presetFields_[i] = field;
    grid->addWidget(label, static_cast<int>(i) + 1, 0);
    grid->addWidget(field, static_cast<int>(i) + 1, 1);
    connect(field, &NumberRangeField::valueEdited, this, [this, i](std::int64_t value) {
      Preferences& p = state_.preferences();
      // Edits go into the preset selected by Edited_preset; `.at` throws std::out_of_range when
      // that index is invalid.
      MATCH_preset& preset = p.Pref_Presets.at(static_cast<std::size_t>(p.Edited_preset));
      setPresetValue(preset, kPresetFields[i], value);
      // presetFields_[4] is the strong cut-off field, following the order of kPresetFields; it
      // turns red while the preset's strong cut-off is below its weak one.
      presetFields_[4]->setStyleSheet(strongCutOffBelowWeak(preset) ? "color: rgb(255, 0, 0)"
                                                                    : QString());
      markEdited();
    });
  }
  presetHelp_ = new QLabel(state_.text("TPresetHelp"), page);
  presetHelp_->setObjectName("HelpPreset");
  presetHelp_->setWordWrap(true);
  presetHelp_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // The help label spans the five field rows in column 2.
  grid->addWidget(presetHelp_, 1, 2, 5, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(6, 1);
  return page;
}

QWidget* PreferencesWindow::buildMiscTab() {
  auto* page = new QWidget;
  degLimit_ = addNumberField("DegAnalyisLimitField", kDegAnalysisLimitRange, page);
  connect(degLimit_, &NumberRangeField::valueEdited, this, [this](std::int64_t value) {
    state_.preferences().DegAnalysisLimit = value;
    markEdited();
  });
  auto* degLabel = new QLabel(state_.text("LdegAnalysisLimitLabel"), page);
  degLabel->setObjectName("LdegAnalysisLimitLabel");
  degLabel->setWordWrap(true);
  autoInfoPanel_ = new QCheckBox(state_.text("TAutomaticInfoPanel"), page);
  autoInfoPanel_->setObjectName("AutomaticInfoPanelSwitch_checkbox");
  connect(autoInfoPanel_, &QCheckBox::toggled, this, [this](bool on) {
    state_.preferences().AutomaticInfoPanel = on;
    markEdited();
  });
  auto* shortcutsLabel = new QLabel(state_.text("TCustomShortcutsExplanation"), page);
  shortcutsLabel->setObjectName("TCustomShortcutsExplanation");
  // The hidden name column holds the command's object name, which finds its menu action. Sorting
  // stays off so that rows keep their stored order and the "+" row stays last. Cells change only
  // through menus; the key cell becomes editable just while a key is typed.
  shortcuts_ = new QTableWidget(0, kShortcutColumns, page);
  shortcuts_->setObjectName("CustomShortCutListBox");
  shortcuts_->setHorizontalHeaderLabels({" ", "Menu", "Key", "Mod1", "Mod2", ""});
  shortcuts_->setColumnHidden(kName, true);
  shortcuts_->setSortingEnabled(false);
  shortcuts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  shortcuts_->verticalHeader()->hide();
  shortcuts_->setColumnWidth(kButton, 24);
  shortcuts_->horizontalHeader()->setSectionResizeMode(kPath, QHeaderView::Stretch);
  connect(shortcuts_, &QTableWidget::cellClicked, this, &PreferencesWindow::clickShortcutCell);
  connect(shortcuts_, &QTableWidget::cellChanged, this, [this](int row, int column) {
    // The key cell opened for typing: what was typed is the key.
    const QTableWidgetItem* item = shortcuts_->item(row, column);
    // setCell raises `loading_`, so only a user's edit of the key cell, while it is editable, is
    // taken as a typed key.
    if (!loading_ && column == kKey && item && (item->flags() & Qt::ItemIsEditable)) {
      typeShortcutKey(row, item->text());
    }
  });

  auto* row = new QHBoxLayout;
  row->addWidget(degLimit_);
  row->addWidget(degLabel, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(row);
  layout->addWidget(autoInfoPanel_);
  layout->addWidget(shortcutsLabel);
  layout->addWidget(shortcuts_, 1);
  return page;
}

void PreferencesWindow::applyTabHeight(int tab) {
  // The designed size is also the smallest: below it labels and the shortcut table are cut.
  const int height = kTabHeights[std::clamp(tab, 0, 3)];
  setMinimumSize(kWidth, height);
  resize(kWidth, height);
}

void PreferencesWindow::ShowMe() {
  // The snapshot and the cleared shortcut record are what Cancel goes back to; open() shows the
  // dialog without waiting for it to close.
  opened_ = windowValuesOf(state_.preferences());
  shortcutsBefore_.clear();
  edited_ = false;
  showValues();
  open();
}

void PreferencesWindow::showValues() {
  // While `loading_` is set, signals from the fields being filled are not counted as edits.
  loading_ = true;
  const Preferences& p = state_.preferences();
  primerListPath_->setText(qt(p.DefaultPrimerListFolderItem.string()));
  gcMin_->setValue(p.GCmin);
  gcMax_->setValue(p.GCmax);
  tmMin_->setValue(p.TMmin);
  tmMax_->setValue(p.TMmax);
  degLimit_->setValue(p.DegAnalysisLimit);
  conditions_->setConditions(p.Conditions);
  endDimer_->setValue(p.EndPrimerDimerLength);
  {
    // Blocking the signals keeps the toggled lambdas from writing the preferences again while they
    // are only being displayed.
    const QSignalBlocker quietWeak(weakMatch_);
    const QSignalBlocker quietInfo(autoInfoPanel_);
    weakMatch_->setChecked(p.WeakMatchOption);
    autoInfoPanel_->setChecked(p.AutomaticInfoPanel);
  }
  QMenu* menu = presetButton_->menu();
  // The preset menu is rebuilt from the presets each time, with each action bound to its index.
  menu->clear();
  for (std::size_t i = 0; i < p.Pref_Presets.size(); ++i) {
    const int index = static_cast<int>(i);
    QAction* choice = menu->addAction(qt(p.Pref_Presets[i].Name));
    connect(choice, &QAction::triggered, this, [this, index] { chooseEditedPreset(index); });
  }
  fillShortcutTable();
  Update_PREF_MATCH_FIELDS();
  loading_ = false;
}

void PreferencesWindow::chooseEditedPreset(int index) {
  Preferences& p = state_.preferences();
  // An index outside the preset list is ignored.
  if (index < 0 || index >= static_cast<int>(p.Pref_Presets.size())) return;
  p.Edited_preset = index;
  Update_PREF_MATCH_FIELDS();
}

void PreferencesWindow::Update_PREF_MATCH_FIELDS() {
  const Preferences& p = state_.preferences();
  // `.at` throws std::out_of_range when Edited_preset is not a valid index.
  const MATCH_preset& preset = p.Pref_Presets.at(static_cast<std::size_t>(p.Edited_preset));
  presetButton_->setText(qt(preset.Name));
  for (std::size_t i = 0; i < presetFields_.size(); ++i) {
    presetFields_[i]->setValue(presetValue(preset, kPresetFields[i]));
  }
  presetFields_[4]->setStyleSheet(strongCutOffBelowWeak(preset) ? "color: rgb(255, 0, 0)"
                                                                : QString());
}

NumberRangeField* PreferencesWindow::field(const char* objectName) const {
  return findChild<NumberRangeField*>(objectName);
}

void PreferencesWindow::markEdited() {
  // Counts only edits by the user, never the window's own filling.
  if (!loading_) edited_ = true;
}

// The fields are read once more as OK uses them, so that a value typed into a field that
// still has the focus counts, within its range.
void PreferencesWindow::takeFieldValues() {
  // With no edit, the preferences stay as they are.
  if (!edited_) return;
  Preferences& p = state_.preferences();
  p.GCmin = gcMin_->value();
  p.GCmax = gcMax_->value();
  p.TMmin = tmMin_->value();
  p.TMmax = tmMax_->value();
  p.DegAnalysisLimit = degLimit_->value();
  p.Conditions = conditions_->conditions();
  p.EndPrimerDimerLength = endDimer_->value();
  // Only the preset being edited is refreshed from the fields.
  MATCH_preset& preset = p.Pref_Presets.at(static_cast<std::size_t>(p.Edited_preset));
  for (std::size_t i = 0; i < presetFields_.size(); ++i) {
    setPresetValue(preset, kPresetFields[i], presetFields_[i]->value());
  }
}

void PreferencesWindow::accept() {
  takeFieldValues();
  // A failed check reports the problem, switches to the Quality tab and keeps the dialog open; the
  // range check comes before the conditions check.
  if (const auto problem = inconsistentRange(state_.preferences())) {
    state_.dialogs().tell(this,
                          state_.text(*problem == RangeProblem::GCRange ? "TGCRangeInconsistent"
                                                                        : "TTMRangeInconsistent"));
    tabs_->setCurrentIndex(Quality);
    return;
  }
  try {
    checkReactionConditions(state_.preferences().Conditions);
  } catch (const UserError& refusal) {
    state_.dialogs().tell(this, qt(refusal.message()));
    tabs_->setCurrentIndex(Quality);
    return;
  }
  // Nothing is saved or announced unless something was edited.
  if (edited_) {
    state_.markPreferencesChanged();
    const std::string failure = state_.savePreferencesIfChanged();
    // A failed save is reported, but the dialog still closes and the values stay in memory.
    if (!failure.empty()) state_.dialogs().tell(this, qt(failure));
    state_.InitialisationPrefDefinedVariables();
    emit preferencesConfirmed();
  }
  edited_ = false;
  QDialog::accept();
}

void PreferencesWindow::reject() {
  if (edited_) {
    // Every action whose shortcut changed gets back the shortcut it had before its first change
    // since the window opened.
    restoreWindowValues(state_.preferences(), opened_);
    for (const auto& [name, shortcut] : shortcutsBefore_) {
      menuBar_.action(name)->setShortcut(shortcut);
    }
    shortcutsBefore_.clear();
    showValues();
  }
  edited_ = false;
  QDialog::reject();
}

void PreferencesWindow::setDefaultValues() {
  // Overwrites every preference with the standard values; `edited_` is set directly because
  // showValues ran with `loading_` raised. Cancel still restores the snapshot.
  CreateStandardPref(state_.preferences());
  showValues();
  edited_ = true;
}

void PreferencesWindow::chooseDefaultPrimerList() {
  const std::optional<QString> file =
      state_.dialogs().chooseFileToOpen(this, state_.text("TPrimerListDefautFile"),
                                        primerListPath_->text(), "Primer lists (*.qpl *.txt)");
  // A cancelled choice keeps the list there was.
  if (file && !file->isEmpty()) setDefaultPrimerList(*file);
}

void PreferencesWindow::setDefaultPrimerList(const QString& file) {
  const std::filesystem::path path(file.toStdString());
  Preferences& p = state_.preferences();
  p.DefaultPrimerListSaveInfo = fileReference(path);
  p.DefaultPrimerListFolderItem = p.DefaultPrimerListSaveInfo;
  primerListPath_->setText(qt(p.DefaultPrimerListFolderItem.string()));
  markEdited();
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == primerListPath_) {
    switch (event->type()) {
      // Handling the press here keeps the read-only field from taking the click, which opens the
      // file chooser instead.
      case QEvent::MouseButtonPress:
        chooseDefaultPrimerList();
        return true;
      case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        const auto urls = drag->mimeData()->urls();
        // Only a single file with a primer list extension can be dropped.
        if (urls.size() == 1 && isPrimerListFile(urls.front().toLocalFile())) {
          drag->acceptProposedAction();
        }
        // Returning true even for a refused drag keeps the line edit from handling it itself.
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const auto urls = drop->mimeData()->urls();
        if (urls.size() == 1 && isPrimerListFile(urls.front().toLocalFile())) {
          setDefaultPrimerList(urls.front().toLocalFile());
          drop->acceptProposedAction();
        }
        return true;
      }
      default:
        break;
    }
  }
  // Labels with a help text become bold on hover and put their help in the help label; the event
  // is then passed on.
  if (auto* label = qobject_cast<QLabel*>(watched); label && presetHelps_.count(label)) {
    if (event->type() == QEvent::Enter) showPresetHelp(label, true);
    if (event->type() == QEvent::Leave) showPresetHelp(label, false);
  }
  return QDialog::eventFilter(watched, event);
}

void PreferencesWindow::showPresetHelp(QLabel* label, bool hovered) {
  QFont font = label->font();
  font.setBold(hovered);
  label->setFont(font);
  // The help stays once the pointer leaves, so it can be read away from the label.
  if (hovered) presetHelp_->setText(presetHelps_.at(label));
}

// --- Menu shortcuts ---

std::vector<MenuCommand> PreferencesWindow::menuCommands() const {
  // Each path starts with its top menu's title, e.g. "Edit > Copy".
  std::vector<MenuCommand> commands;
  for (const QMenu* menu : menuBar_.topMenus()) {
    collectCommands(menu, menu->title().remove('&') + " > ", commands);
  }
  return commands;
}

bool PreferencesWindow::SetMenuShortcut(const std::string& name, const std::string& key,
                                        const std::string& mod1, const std::string& mod2,
                                        bool silent) {
  // Fails with no name, no key, or a name with no menu action; an empty key is never applied.
  if (name.empty() || key.empty() || !menuBar_.actions().count(name)) return false;
  const QString text = qt(menuShortcutText(key, mod1, mod2));
  const QKeySequence shortcut = QKeySequence::fromString(text, QKeySequence::PortableText);
  // Another command that already uses the shortcut causes a refusal, reported unless `silent` is
  // set.
  for (const auto& [other, action] : menuBar_.actions()) {
    // A command that already has this very shortcut keeps it: nothing is taken from another.
    if (other != name && action->shortcut() == shortcut) {
      if (!silent) {
        state_.dialogs().tell(this,
                              state_.text("TMenuShortCutYetUsed")
                                  .replace("##", shortcut.toString(QKeySequence::NativeText)));
      }
      return false;
    }
  }
  QAction* action = menuBar_.action(name);
  // try_emplace keeps the first recorded shortcut: after changes from Ctrl+K to Ctrl+J and then to
  // Ctrl+L, Cancel still restores Ctrl+K.
  shortcutsBefore_.try_emplace(name, action->shortcut());
  action->setShortcut(shortcut);
  return true;
}

void PreferencesWindow::replayStoredShortcuts() {
  for (const MenuShortcut& row : state_.preferences().CustomMenuShortCuts) {
    // Silent: a stored row that clashes or names an unknown command is skipped without a message.
    SetMenuShortcut(row.name, row.key, row.mod1, row.mod2, true);
  }
  // What start-up assigns is the bar's own state, not an edit for Cancel to undo.
  shortcutsBefore_.clear();
}

QString PreferencesWindow::cell(int row, int column) const {
  const QTableWidgetItem* item = shortcuts_->item(row, column);
  // A cell with no item reads as empty.
  return item ? item->text() : QString();
}

void PreferencesWindow::setCell(int row, int column, const QString& text) {
  // `loading_` is raised so that cellChanged ignores this change, and put back to its old value so
  // that nested calls keep it raised. New items are enabled and selectable but not editable.
  const bool wasLoading = std::exchange(loading_, true);
  QTableWidgetItem* item = shortcuts_->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    shortcuts_->setItem(row, column, item);
  }
  item->setText(text);
  loading_ = wasLoading;
}

void PreferencesWindow::fillShortcutTable() {
  const bool wasLoading = std::exchange(loading_, true);
  // The stored rows, each with a "-" button, and then the "+" row at the end.
  shortcuts_->setRowCount(0);
  for (const MenuShortcut& stored : state_.preferences().CustomMenuShortCuts) {
    const int row = shortcuts_->rowCount();
    shortcuts_->insertRow(row);
    setCell(row, kButton, "-");
    setCell(row, kPath, qt(stored.path));
    setCell(row, kKey, qt(stored.key));
    setCell(row, kMod1, qt(stored.mod1));
    setCell(row, kMod2, qt(stored.mod2));
    setCell(row, kName, qt(stored.name));
  }
  appendPlusRow();
  loading_ = wasLoading;
}

void PreferencesWindow::appendPlusRow() {
  const int row = shortcuts_->rowCount();
  shortcuts_->insertRow(row);
  // The "+" row has empty cells apart from its button.
  for (int column = 0; column < kShortcutColumns; ++column) {
    setCell(row, column, column == kButton ? "+" : "");
  }
}

void PreferencesWindow::storeShortcutRows() {
  std::vector<MenuShortcut>& rows = state_.preferences().CustomMenuShortCuts;
  rows.clear();
  // `row + 1` leaves out the trailing "+" row; every other row is stored, empty cells included.
  for (int row = 0; row + 1 < shortcuts_->rowCount(); ++row) {
    rows.push_back({cell(row, kName).toStdString(), cell(row, kPath).toStdString(),
                    cell(row, kKey).toStdString(), cell(row, kMod1).toStdString(),
                    cell(row, kMod2).toStdString()});
  }
}

void PreferencesWindow::clickShortcutCell(int row, int column) {
  if (row < 0 || row >= shortcuts_->rowCount()) return;
  const bool plusRow = cell(row, kButton) == "+";
  if (column == kButton) {
    // "+" turns its row into an ordinary row and appends a new "+" row; "-" deletes its row.
    // Either way the table is stored again.
    if (plusRow) {
      setCell(row, kButton, "-");
      appendPlusRow();
    } else {
      shortcuts_->removeRow(row);
    }
    storeShortcutRows();
    markEdited();
    return;
  }
  const QStringList choices = shortcutCellChoices(row, column);
  if (choices.isEmpty()) return;
  auto* menu = new QMenu(this);
  // The popup menu deletes itself once it closes, and "-" choices become separators.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const QString& choice : choices) {
    if (choice == "-") {
      menu->addSeparator();
      continue;
    }
    QAction* item = menu->addAction(choice);
    connect(item, &QAction::triggered, this,
            [this, row, column, choice] { chooseInShortcutCell(row, column, choice); });
  }
  // The menu appears under the clicked cell.
  menu->popup(shortcuts_->viewport()->mapToGlobal(
      shortcuts_->visualRect(shortcuts_->model()->index(row, column)).bottomLeft()));
}

QStringList PreferencesWindow::shortcutCellChoices(int row, int column) const {
  QStringList choices;
  // The "+" row offers no choices.
  if (row < 0 || row >= shortcuts_->rowCount() || cell(row, kButton) == "+") return choices;
  auto addAll = [&choices](const std::vector<std::string>& texts) {
    for (const std::string& text : texts) choices << qt(text);
  };
  switch (column) {
    case kPath:
      for (const MenuCommand& command : menuCommands()) choices << command.path;
      break;
    // A key can only be chosen once a command is: the "printable key" entry comes first, then a
    // separator, then the named keys.
    case kKey:
      if (cell(row, kPath).isEmpty()) break;
      choices << state_.text("MPrintableKey") << "-";
      addAll(namedShortcutKeys());
      break;
    case kMod1:
      if (!cell(row, kName).isEmpty()) {
        addAll(modifierChoices(cell(row, kMod1).toStdString(), cell(row, kMod2).toStdString()));
      }
      break;
    // The second modifier needs a command and a first modifier.
    case kMod2:
      if (!cell(row, kName).isEmpty() && !cell(row, kMod1).isEmpty()) {
        addAll(modifierChoices(cell(row, kMod2).toStdString(), cell(row, kMod1).toStdString()));
      }
      break;
    default:
      break;
  }
  return choices;
}

void PreferencesWindow::chooseInShortcutCell(int row, int column, const QString& choice) {
  // The choices are worked out again, so a choice made in a menu that the table has since outdated
  // is ignored.
  if (!shortcutCellChoices(row, column).contains(choice)) return;
  if (column == kPath) {
    // The command's present shortcut is shown; nothing is assigned by choosing the command.
    for (const MenuCommand& command : menuCommands()) {
      if (command.path != choice) continue;
      // The command's current shortcut, in portable text, is split into the key and modifier
      // cells.
      const ShortcutCells cells =
          shortcutCellsOf(command.shortcut.toString(QKeySequence::PortableText).toStdString());
      setCell(row, kPath, command.path);
      setCell(row, kName, qt(command.name));
      setCell(row, kKey, qt(cells.key));
      setCell(row, kMod1, qt(cells.mod1));
      setCell(row, kMod2, qt(cells.mod2));
      break;
    }
    storeShortcutRows();
    markEdited();
    return;
  }
  // "Printable key" keeps the old text for undo, makes the cell editable and opens its editor; the
  // edit then comes back through cellChanged to typeShortcutKey.
  if (column == kKey && choice == state_.text("MPrintableKey")) {
    QTableWidgetItem* item = shortcuts_->item(row, kKey);
    const bool wasLoading = std::exchange(loading_, true);
    item->setData(Qt::UserRole, item->text());  // put back if the typed key is refused
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    loading_ = wasLoading;
    shortcuts_->editItem(item);
    return;
  }
  // The previous text lets a refused shortcut be undone.
  const QString before = cell(row, column);
  setCell(row, column, choice);
  // Without a first modifier a second one means nothing.
  if (column == kMod1 && choice.isEmpty()) setCell(row, kMod2, "");
  applyRowShortcut(row, column, before);
}

void PreferencesWindow::typeShortcutKey(int row, const QString& typed) {
  QTableWidgetItem* item = shortcuts_->item(row, kKey);
  if (!item) return;
  const bool wasLoading = std::exchange(loading_, true);
  // The cell is closed for typing again before anything else.
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  loading_ = wasLoading;
  const QString before = item->data(Qt::UserRole).toString();
  // Only the last character that is not a space is kept, upper-cased: "  ab " gives "B". Nothing
  // typed puts the old key back.
  const QString key = typed.trimmed().right(1).toUpper();
  if (key.isEmpty()) {
    setCell(row, kKey, before);
    return;
  }
  setCell(row, kKey, key);
  applyRowShortcut(row, kKey, before);
}

void PreferencesWindow::applyRowShortcut(int row, int undoColumn, const QString& undoText) {
  const bool applied =
      SetMenuShortcut(cell(row, kName).toStdString(), cell(row, kKey).toStdString(),
                      cell(row, kMod1).toStdString(), cell(row, kMod2).toStdString(), false);
  // A row with no key is stored even though nothing was assigned; only a refusal with a key
  // present undoes the edit.
  if (!applied && !cell(row, kKey).isEmpty()) {
    // Refused: the table's last edit is undone.
    setCell(row, undoColumn, undoText);
    return;
  }
  storeShortcutRows();
  markEdited();
}

}  // namespace quillon::ui
