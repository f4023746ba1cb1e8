/*
 * Provides the primer design window and two edit fields it uses: number fields that hold a range
 * and snap back into it, and imposed-primer fields that can paste a complement. The window loads
 * its criteria from the preferences and builds a form. Each time it comes to the front it sets the
 * zone ranges from the current target. Find gathers the fields into a job, asks any questions
 * about imposed primers first, and runs the search on a worker through the runner. On success the
 * tab-separated result rows fill the table and `rows_`, which stay parallel row for row. Edits to
 * sequence cells go back into `rows_`, and Add to Primer List emits entries built from the
 * selected rows.
 */
#include "ui/windows/design_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/app_version.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/user_error.h"
#include "ui/app/app_state.h"
#include "ui/tasks/heavy_task_timer.h"
#include "ui/tasks/progress_window.h"
#include "ui/widgets/reaction_conditions_fields.h"
#include "ui/widgets/specificity_fields.h"

namespace quillon::ui {

// Only digits can be typed, so `value()` never sees a sign or a letter. Any change of text clears
// the conflict colour, so a mark lasts only until the next edit.
NumberRangeEditField::NumberRangeEditField(QWidget* parent) : QLineEdit(parent) {
  setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
  setAlignment(Qt::AlignRight);
  connect(this, &QLineEdit::textChanged, this, [this] { setConflict(false); });
}

// A conflict is shown only through the text colour, and `inConflict` reads that same colour back,
// so the two must use the same constant.
void NumberRangeEditField::setConflict(bool conflict) {
  QPalette colours = palette();
  colours.setColor(QPalette::Text, conflict ? QColor(kConflictColour) : QColor(Qt::black));
  setPalette(colours);
}

bool NumberRangeEditField::inConflict() const {
  return palette().color(QPalette::Text) == QColor(kConflictColour);
}

// The range is not applied here. Only `valueWithinRange` and leaving the field use it, so the text
// can stay outside the range until then.
void NumberRangeEditField::setRange(std::int64_t min, std::int64_t max) {
  min_ = min;
  max_ = max;
  setToolTip(QStringLiteral("min : %1 - max : %2").arg(min).arg(max));
}

// Empty text, and text too long for 64 bits, both give 0, since `toLongLong` returns 0 when it
// fails.
std::int64_t NumberRangeEditField::value() const { return text().toLongLong(); }

// The upper bound is raised to the lower one when a range comes inverted, so `std::clamp` never
// gets a high below its low. For example, the range 1..0 that a zone gets with no target clamps 5
// to 1.
std::int64_t NumberRangeEditField::valueWithinRange() const {
  return text().isEmpty() ? 0 : std::clamp(value(), min_, std::max(min_, max_));
}

void NumberRangeEditField::setValue(std::int64_t value) { setText(QString::number(value)); }

// Leaving the field rewrites an out-of-range number as its nearest bound, e.g. 40 becomes 30 in
// the 17..30 length field. Empty text is left empty.
void NumberRangeEditField::focusOutEvent(QFocusEvent* event) {
  if (!text().isEmpty() && valueWithinRange() != value()) setValue(valueWithinRange());
  QLineEdit::focusOutEvent(event);
}

// Line mode keeps an imposed primer on one line.
ImposedPrimerField::ImposedPrimerField(const LocalizedTexts& texts, QWidget* parent)
    : UndoEditField(texts, parent), texts_(texts) {
  setLineMode(true);
}

// Returns true only when it handled Ctrl+U itself. Any other key returns false and is left to the
// field's usual handling.
bool ImposedPrimerField::myKeyDown(QKeyEvent* event) {
  // The main menu's "Paste complement" key, which does not reach a field of this window.
  if (event->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_U)) return false;
  editPasteComplement();
  return true;
}

// The item is enabled only when the clipboard holds text, so there is always something to
// complement.
void ImposedPrimerField::addContextMenuItems(QMenu& menu) {
  QAction* item =
      menu.addAction(QString::fromStdString(texts_.Mulltilinguisme("MCollerComplement")), this,
                     &ImposedPrimerField::editPasteComplement);
  item->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

// Pasted or inserted text goes through the same `trimTarget` cleaning as the target, with `false`
// as its second argument.
QString ImposedPrimerField::cleanInsertedText(const QString& text) const {
  return QString::fromStdString(trimTarget(text.toStdString(), false));
}

// `KeepBuffer` runs before the text is replaced, so what it keeps is the text from before the
// paste. The field then holds the complement of the cleaned clipboard text.
void ImposedPrimerField::editPasteComplement() {
  const std::string pasted = trimTarget(QApplication::clipboard()->text().toStdString(), false);
  KeepBuffer();
  setText(QString::fromStdString(complement(pasted)));
}

namespace {

// Each result row is split on tabs into at most this many cells. Any extra fields are dropped.
constexpr int kResultColumns = 12;
// Only these two columns stay editable. `sequenceCellEdited` accepts edits from no other column.
constexpr int kForwardSequenceColumn = 0;
constexpr int kReverseSequenceColumn = 4;
// The two columns of a specificity check, shown only after one.
constexpr int kOffTargetProductsColumn = 10;
constexpr int kBestOffTargetSiteColumn = 11;
// The text of an unspecific pair's row: still readable, plainly not like the others.
constexpr QRgb kUnspecificRowColour = qRgb(176, 0, 32);
// The preferences' entry for the result list's text size.
constexpr const char* kResultFontKey = "DesignedPrimer";
// Below this the rows cannot be read at all.
constexpr int kSmallestResultFont = 6;

}  // namespace

// `FlagLoadingFromFile` is raised around the writes from the preferences. The change handlers
// connected in `build` see these writes and must not take them for the user's edits and set
// `Modified`. The writes still enable Find.
DesignWindow::DesignWindow(AppState& state, TargetEditor target, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), target_(std::move(target)) {
  runner_ = new HeavyTaskTimer(state_.dialogs(), state_.texts(), this);
  progress_ = new ProgressWindow(state_.texts(), this);
  FlagLoadingFromFile = true;
  build();
  const Preferences& prefs = state_.preferences();
  LminField->setValue(prefs.PrimerLengthMin);
  LmaxEditField->setValue(prefs.PrimerLengthMax);
  dTMField->setValue(prefs.dTM);
  QminField->setValue(prefs.Qmin);
  PairNumberField->setValue(prefs.PairNumber);
  conditionsFields->setConditions(prefs.Conditions);
  FlagLoadingFromFile = false;
}

// The worker reads only its own copy of the criteria, but it is still waited for here: its
// progress and end belong to this window's runner.
DesignWindow::~DesignWindow() { stopSearch(); }

// Builds every widget, then connects the change handlers last. The starting texts set inside
// `build`, such as GC clamp "0", distinct pairs "0" and X "2", therefore set off no handler.
void DesignWindow::build() {
  const auto text = [this](const char* key) { return state_.text(key); };
  // Each number field gets its range and a fixed width. The zone fields start at 1..1 until
  // `Event_Activate` gives them the target's length.
  const auto numberField = [this](std::int64_t min, std::int64_t max, int width) {
    auto* field = new NumberRangeEditField(this);
    field->setRange(min, max);
    field->setFixedWidth(width);
    return field;
  };

  auto* general = new QGroupBox(text("TGeneralCriteria"), this);
  general->setAlignment(Qt::AlignHCenter);
  auto* generalGrid = new QGridLayout(general);
  LminField = numberField(17, 25, 32);
  LmaxEditField = numberField(17, 30, 32);
  dTMField = numberField(0, 50, 32);
  QminField = numberField(50, 100, 32);
  GCclampField = numberField(0, 2, 32);
  GCclampField->setText("0");
  PairNumberField = numberField(1, 999, 40);
  DistinctPairsField = numberField(0, 1000, 40);
  DistinctPairsField->setText("0");
  DistinctPairsField->setToolTip(text("HDistinctPairs"));
  auto* lengths = new QHBoxLayout;
  lengths->addWidget(LminField);
  lengths->addWidget(LmaxEditField);
  generalGrid->addWidget(new QLabel(text("LPrimerLength")), 0, 0);
  generalGrid->addLayout(lengths, 0, 1, Qt::AlignRight);
  int row = 1;
  for (const auto& [key, field] :
       {std::pair{"LdeltaTM", dTMField}, std::pair{"LMinPrimerQuality", QminField},
        std::pair{"LGCClamp", GCclampField}, std::pair{"TNombrePaires", PairNumberField},
        std::pair{"LDistinctPairs", DistinctPairsField}}) {
    generalGrid->addWidget(new QLabel(text(key)), row, 0);
    generalGrid->addWidget(field, row++, 1, Qt::AlignRight);
  }
  conditionsFields = new ReactionConditionsFields(state_.texts(), general);
  generalGrid->addWidget(conditionsFields, row, 0, 1, 2);
  // `storeConditions` throws `UserError` for conditions that `checkReactionConditions` refuses.
  // Swallowing it here keeps typing from raising a message at each key. `SearchPrimers` repeats
  // the check and shows the refusal.
  connect(conditionsFields, &ReactionConditionsFields::conditionsEdited, this,
          [this](const ReactionConditions& edited) {
            // Conditions without a cation stay in the fields until a search refuses them.
            try {
              storeConditions(edited);
            } catch (const UserError&) {
            }
          });

  auto* zones = new QGroupBox(this);
  auto* zoneGrid = new QGridLayout(zones);
  // Placeholder ranges; the real upper bound is the target's length, set on each activation.
  xFminEditField = numberField(1, 1, 56);
  xFmaxEditField = numberField(1, 1, 56);
  xBminEditField = numberField(1, 1, 56);
  xBmaxEditField = numberField(1, 1, 56);
  imposeForward = new QCheckBox(this);
  imposeReverse = new QCheckBox(this);
  ImposedFprimField = new ImposedPrimerField(state_.texts(), this);
  imposedBprimField = new ImposedPrimerField(state_.texts(), this);
  QFont courier("Courier", 12);
  courier.setStyleHint(QFont::Monospace);
  for (ImposedPrimerField* field : {ImposedFprimField, imposedBprimField}) {
    field->setFont(courier);
    field->setToolTip(text("LImposedPrimer"));
    field->setMinimumWidth(180);
  }
  zoneGrid->addWidget(new QLabel(text("TSearchInside")), 0, 1);
  zoneGrid->addWidget(new QLabel(text("TTo")), 0, 2);
  zoneGrid->addWidget(new QLabel(text("TOrUseThis")), 0, 4);
  zoneGrid->addWidget(new QLabel(text("TForwardPrimer")), 1, 0);
  zoneGrid->addWidget(xFminEditField, 1, 1);
  zoneGrid->addWidget(xFmaxEditField, 1, 2);
  zoneGrid->addWidget(imposeForward, 1, 3);
  zoneGrid->addWidget(ImposedFprimField, 1, 4);
  zoneGrid->addWidget(new QLabel(text("TReversePrimer")), 2, 0);
  zoneGrid->addWidget(xBminEditField, 2, 1);
  zoneGrid->addWidget(xBmaxEditField, 2, 2);
  zoneGrid->addWidget(imposeReverse, 2, 3);
  zoneGrid->addWidget(imposedBprimField, 2, 4);

  auto* amplicon = new QGroupBox(this);
  auto* ampliconRow = new QHBoxLayout(amplicon);
  // Both amplicon bounds start at the shortest amplicon; `Event_Activate` extends the upper end to
  // the target's length.
  LAmpMinField = numberField(kShortestAmpliconField, kShortestAmpliconField, 56);
  LAmpMaxField = numberField(kShortestAmpliconField, kShortestAmpliconField, 56);
  ampliconRow->addWidget(new QLabel(text("TTailleAmplicon")));
  ampliconRow->addStretch();
  ampliconRow->addWidget(new QLabel("Min"));
  ampliconRow->addWidget(LAmpMinField);
  ampliconRow->addWidget(new QLabel("Max"));
  ampliconRow->addWidget(LAmpMaxField);

  CheckBox2 = new QCheckBox(this);
  margeSelectionField = numberField(0, 1000, 56);
  auto* selectionRow = new QHBoxLayout;
  auto* amplifyLabel = new QLabel(text("LAmplifySelectedRegion"));
  amplifyLabel->setWordWrap(true);
  selectionRow->addWidget(CheckBox2);
  selectionRow->addWidget(amplifyLabel, 1);
  selectionRow->addWidget(margeSelectionField);
  selectionRow->addWidget(new QLabel(text("LnucleotideAround")));

  auto* right = new QVBoxLayout;
  right->addLayout(selectionRow);
  right->addWidget(new QLabel(text("LmodifyFieldBelow")));
  right->addWidget(zones);
  right->addWidget(amplicon);
  // The criteria on the left run taller than the zones: the zones stay at the top.
  right->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(general);
  top->addLayout(right, 1);

  noLowerCaseCeckbox = new QCheckBox(text("TExcludeLowerCases"), this);
  OnlyLowercaseAttheEndField = new QCheckBox(text("TOnlyLowercaseAtEnd"), this);
  for (QCheckBox* box : {noLowerCaseCeckbox, OnlyLowercaseAttheEndField}) {
    box->setToolTip(text("HExcludeLowerCases"));
  }
  LowerCaseAtEndXvalueField = numberField(1, 100, 32);
  LowerCaseAtEndXvalueField->setText("2");
  LowerCaseAtEndXvalueField->setEnabled(false);
  auto* xLabel = new QLabel("X=", this);
  xLabel->setEnabled(false);
  SpecialOptionsContainer = new QWidget(this);
  auto* options = new QGridLayout(SpecialOptionsContainer);
  options->addWidget(noLowerCaseCeckbox, 0, 0, 1, 3);
  options->addWidget(OnlyLowercaseAttheEndField, 1, 0);
  options->addWidget(xLabel, 1, 1);
  options->addWidget(LowerCaseAtEndXvalueField, 1, 2);
  specificityFields = new SpecificityFields(state_.texts(), state_.dialogs(), this);
  specificityFields->setDefaultSiteScore(state_.workspace().preset().StrongCutOff);
  options->addWidget(specificityFields, 2, 0, 1, 4);
  // The row keeps room for the specificity fields so that toggling them does not squeeze the other
  // options.
  options->setRowMinimumHeight(2, specificityFields->sizeHint().height() + 8);
  options->setColumnStretch(3, 1);
  // Hidden at start; `toggleOptions` shows it and grows the minimum height to match.
  SpecialOptionsContainer->hide();
  PopupArrow1 = new QToolButton(this);
  PopupArrow1->setArrowType(Qt::RightArrow);
  PopupArrow1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  PopupArrow1->setAutoRaise(true);
  PopupArrow1->setText(text("TAfficherLesOptions"));
  connect(PopupArrow1, &QToolButton::clicked, this, &DesignWindow::toggleOptions);

  ListBox1 = new QTableWidget(0, kResultColumns, this);
  ListBox1->setHorizontalHeaderLabels({text("TForwardPrimer"), "Pos.", "TM", "Q",
                                       text("TReversePrimer"), "Pos.", "TM", "Q", "Length ", "Q",
                                       text("TOffTargetProducts"), text("TBestOffTargetSite")});
  // The two specificity columns stay hidden until a result carries specificity data (see
  // `showResult`).
  ListBox1->setColumnHidden(kOffTargetProductsColumn, true);
  ListBox1->setColumnHidden(kBestOffTargetSiteColumn, true);
  ListBox1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The two sequences can be edited (a tail added, a base trimmed) before they are added, and
  // their text selected and copied; the figures beside them stay those of the search.
  ListBox1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  connect(ListBox1, &QTableWidget::itemChanged, this, &DesignWindow::sequenceCellEdited);
  ListBox1->verticalHeader()->hide();
  ListBox1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  ListBox1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  ListBox1->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);

  // A stored size is read with `atoi`, which gives 0 for text that is not a number, and it is
  // raised to at least `kSmallestResultFont`.
  if (const auto size = state_.preferences().UserFontSizes.find(kResultFontKey);
      size != state_.preferences().UserFontSizes.end()) {
    QFont font = ListBox1->font();
    font.setPointSize(std::max(kSmallestResultFont, std::atoi(size->second.c_str())));
    ListBox1->setFont(font);
  }
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The menu deletes itself once closed, so each right-click makes a new one without piling them
    // up under the window.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(state_.text("MIncreaseFontSize"), this, [this] { changeResultFontSize(1); });
    menu->addAction(state_.text("MDecreaseFontSize"), this, [this] { changeResultFontSize(-1); });
    menu->popup(ListBox1->viewport()->mapToGlobal(at));
  });

  PushButton2 = new QPushButton(text("BAddToPrimerList"), this);
  PushButton2->setToolTip(text("HAddToPrimerList"));
  PushButton2->setEnabled(false);
  SearchPrimersInfos = new QLabel(this);
  SearchPrimersInfos->setWordWrap(true);
  PushButton1 = new QPushButton(text("BChercher"), this);
  PushButton1->setDefault(true);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(PushButton2);
  bottom->addWidget(SearchPrimersInfos, 1);
  bottom->addWidget(PushButton1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(PopupArrow1, 0, Qt::AlignLeft);
  layout->addWidget(SpecialOptionsContainer);
  layout->addWidget(ListBox1, 1);
  layout->addLayout(bottom);
  setWindowTitle(text("MDesignPrimers").remove("..."));
  // Lower, the list would show fewer than four pairs or the criteria would be squeezed;
  // narrower, they would be cut.
  setMinimumSize(layout->totalMinimumSize().width(), std::max(480, top->sizeHint().height() + 250));
  // Wide enough for the sequences of 24-base primers beside the figures of a specificity check.
  resize(std::max(900, minimumWidth()), 640);

  // Only these general criteria count as the user's changes, through `fieldChanged(true)`. The
  // zone fields go through `zoneFieldChanged` instead.
  for (NumberRangeEditField* field : {LminField, LmaxEditField, dTMField, QminField,
                                      PairNumberField, GCclampField, DistinctPairsField}) {
    connect(field, &QLineEdit::textChanged, this, [this] { fieldChanged(true); });
  }
  // Changing a primer length no longer fits the selection's zones.
  for (NumberRangeEditField* field : {LminField, LmaxEditField}) {
    connect(field, &QLineEdit::textChanged, this, [this] { CheckBox2->setChecked(false); });
  }
  // `field` is captured by value, so each zone field reports its own identity to
  // `zoneFieldChanged`.
  for (ZoneField field : {ZoneField::xFmin, ZoneField::xFmax, ZoneField::xBmin, ZoneField::xBmax,
                          ZoneField::LAmpMin, ZoneField::LAmpMax}) {
    connect(zoneField(field), &QLineEdit::textChanged, this,
            [this, field] { zoneFieldChanged(field); });
  }
  connect(CheckBox2, &QCheckBox::toggled, this, &DesignWindow::CheckBox2_Action);
  // `textEdited` fires only for the user's typing. The programmatic writes from `writeZones` and
  // `writeBack` therefore do not recompute the zones from the margin.
  connect(margeSelectionField, &QLineEdit::textEdited, this,
          &DesignWindow::margeSelectionField_TextChange);
  // Typing in an imposed field imposes it, even when the text is cleared. Both may be
  // imposed: the search then checks that very pair.
  connect(ImposedFprimField, &QPlainTextEdit::textChanged, this, [this] {
    imposeForward->setChecked(true);
    PushButton1->setEnabled(true);
  });
  connect(imposedBprimField, &QPlainTextEdit::textChanged, this, [this] {
    imposeReverse->setChecked(true);
    PushButton1->setEnabled(true);
  });
  // The two lower-case options exclude each other: ticking one unticks the other.
  connect(noLowerCaseCeckbox, &QCheckBox::toggled, this, [this](bool on) {
    if (on) OnlyLowercaseAttheEndField->setChecked(false);
  });
  connect(OnlyLowercaseAttheEndField, &QCheckBox::toggled, this, [this, xLabel](bool on) {
    if (on) noLowerCaseCeckbox->setChecked(false);
    LowerCaseAtEndXvalueField->setEnabled(on);
    xLabel->setEnabled(on);
  });
  // The Add button follows the selection. It stays off while no row is selected.
  connect(ListBox1, &QTableWidget::itemSelectionChanged, this, [this] {
    PushButton2->setEnabled(!ListBox1->selectionModel()->selectedRows().isEmpty());
  });
  // Another check is another search, as another criterion is.
  connect(specificityFields, &SpecificityFields::edited, this,
          [this] { PushButton1->setEnabled(true); });
  connect(PushButton1, &QPushButton::clicked, this, &DesignWindow::SearchPrimers);
  connect(PushButton2, &QPushButton::clicked, this, &DesignWindow::AddToPrimerList);
}

// The options cannot be hidden while one of them is on: the search would use an option that
// the window no longer shows.
void DesignWindow::toggleOptions() {
  // `open` is the state before the click, and the rest of the method flips from it.
  const bool open = SpecialOptionsContainer->isVisible();
  // An option that is on stays in sight: hidden, it would still shape every search.
  if (open && (noLowerCaseCeckbox->isChecked() || OnlyLowercaseAttheEndField->isChecked() ||
               specificityFields->checkBox->isChecked())) {
    return;
  }
  SpecialOptionsContainer->setVisible(!open);
  // The options take their room from the window, not from the criteria or the list.
  const int optionsHeight = SpecialOptionsContainer->sizeHint().height();
  // The minimum height is adjusted by the options' own height in either direction, so opening then
  // closing returns it to where it was.
  setMinimumHeight(minimumHeight() + (open ? -optionsHeight : optionsHeight));
  PopupArrow1->setArrowType(open ? Qt::RightArrow : Qt::DownArrow);
  PopupArrow1->setText(state_.text(open ? "TAfficherLesOptions" : "TMasquerLesOptions"));
}

// Each step changes the size by one point and never goes below `kSmallestResultFont`: at 6 a step
// of -1 stays at 6. The size is saved as text under the preferences key that `build` reads.
void DesignWindow::changeResultFontSize(int step) {
  QFont font = ListBox1->font();
  font.setPointSize(std::max(kSmallestResultFont, font.pointSize() + step));
  ListBox1->setFont(font);
  state_.preferences().UserFontSizes[kResultFontKey] = std::to_string(font.pointSize());
  state_.markPreferencesChanged();
}

// Any change re-enables Find. Only a general criterion changed outside the constructor's loading
// marks the criteria for `saveCriteria`.
void DesignWindow::fieldChanged(bool generalCriterion) {
  if (generalCriterion && !FlagLoadingFromFile) Modified = true;
  PushButton1->setEnabled(true);
}

// Maps each `ZoneField` to its edit field. The final `nullptr` is reached only for a value outside
// the six cases.
NumberRangeEditField* DesignWindow::zoneField(ZoneField field) const {
  switch (field) {
    case ZoneField::xFmin:
      return xFminEditField;
    case ZoneField::xFmax:
      return xFmaxEditField;
    case ZoneField::xBmin:
      return xBminEditField;
    case ZoneField::xBmax:
      return xBmaxEditField;
    case ZoneField::LAmpMin:
      return LAmpMinField;
    case ZoneField::LAmpMax:
      return LAmpMaxField;
  }
  return nullptr;
}

ZoneFieldValues DesignWindow::zoneValues() const {
  return {xFminEditField->value(), xFmaxEditField->value(), xBminEditField->value(),
          xBmaxEditField->value(), LAmpMinField->value(),   LAmpMaxField->value()};
}

// `zoneFieldMarks` decides, from the edited field, all six values and the target's length (0 with
// no target), which fields to clear and which to mark. Clearing is done before marking, so a field
// in both lists ends up marked.
void DesignWindow::zoneFieldChanged(ZoneField field) {
  PushButton1->setEnabled(true);
  const auto target = state_.workspace().target();
  const ZoneFieldMarks marks = zoneFieldMarks(field, zoneValues(), target ? target->length() : 0);
  for (ZoneField cleared : marks.cleared) zoneField(cleared)->setConflict(false);
  for (ZoneField marked : marks.marked) zoneField(marked)->setConflict(true);
  // Editing a forward or reverse zone unticks the selection box, because the zones no longer
  // follow the selection. Editing an amplicon bound keeps it ticked.
  if (field != ZoneField::LAmpMin && field != ZoneField::LAmpMax) CheckBox2->setChecked(false);
}

// Each write runs the field's own change handling, which unticks the selection box; the
// caller ticks it again.
void DesignWindow::writeZones(const ZoneFieldValues& zones) {
  // Each `setValue` sets off `zoneFieldChanged`, which may untick `CheckBox2` and so call
  // `CheckBox2_Action` with false, which returns at once.
  xFmaxEditField->setValue(zones.xFmax);
  xFminEditField->setValue(zones.xFmin);
  xBminEditField->setValue(zones.xBmin);
  xBmaxEditField->setValue(zones.xBmax);
  LAmpMinField->setValue(zones.LAmpMin);
  LAmpMaxField->setValue(zones.LAmpMax);
  // The blocker keeps the re-tick from calling `CheckBox2_Action`, which would call `writeZones`
  // again and tick, write and tick without end.
  const QSignalBlocker quiet(CheckBox2);
  CheckBox2->setChecked(true);
}

void DesignWindow::CheckBox2_Action(bool ticked) {
  // Nothing happens on unticking, or when the editor offers no selection callback.
  if (!ticked || !target_.selection) return;
  const TargetSelection selection = target_.selection();
  const auto target = state_.workspace().target();
  // Zones come from the selection's start and length, the margin and the target's length. With no
  // target that length is 0.
  writeZones(zonesFromTickedSelection(selection.start, selection.length,
                                      margeSelectionField->value(), target ? target->length() : 0));
}

// Unlike `CheckBox2_Action`, this runs whether or not the box is ticked. `writeZones` ticks it in
// the end.
void DesignWindow::margeSelectionField_TextChange() {
  if (!target_.selection) return;
  const TargetSelection selection = target_.selection();
  const auto target = state_.workspace().target();
  writeZones(zonesFromEditedMargin(selection.start, selection.length, margeSelectionField->value(),
                                   target ? target->length() : 0));
  PushButton1->setEnabled(true);
}

DesignParameters DesignWindow::parameters() const {
  DesignParameters p;
  // The criteria have fixed ranges; the zones are checked against the target by the run,
  // which names a position past its end rather than moving it.
  p.Lmin = LminField->valueWithinRange();
  p.Lmax = LmaxEditField->valueWithinRange();
  p.dTM = dTMField->valueWithinRange();
  p.Qmin = QminField->valueWithinRange();
  p.GCclamp = GCclampField->valueWithinRange();
  p.Npairs = PairNumberField->valueWithinRange();
  p.minThreePrimeDistance = DistinctPairsField->valueWithinRange();
  p.xFmin = xFminEditField->value();
  p.xFmax = xFmaxEditField->value();
  p.xBmin = xBminEditField->value();
  p.xBmax = xBmaxEditField->value();
  p.LAmpMin = LAmpMinField->value();
  p.LAmpMax = LAmpMaxField->value();
  p.noLowerCaseOption = noLowerCaseCeckbox->isChecked();
  p.OnlyLowercaseAttheEndOption = OnlyLowercaseAttheEndField->isChecked();
  p.LowerCaseAtEndXvalue = LowerCaseAtEndXvalueField->value();
  // An imposed primer is passed only while its box is ticked, and then with surrounding spaces
  // trimmed. A ticked box with an empty field passes an empty string, not nothing.
  if (imposeForward->isChecked()) {
    p.imposedFprim = ImposedFprimField->text().trimmed().toStdString();
  }
  if (imposeReverse->isChecked()) {
    p.imposedBprim = imposedBprimField->text().trimmed().toStdString();
  }
  return p;
}

// Returns true only for Continue (button 1). Stop, and the cancel button that maps to it, both
// return false.
bool DesignWindow::askToContinue(const QString& caution) {
  Question question;
  question.message = caution;
  question.buttons = {state_.text("TContinue"), state_.text("TStop")};
  question.cancelButton = 2;
  return state_.dialogs().ask(this, question).button == 1;
}

bool DesignWindow::isSearching() const { return runner_->isRunning(); }

void DesignWindow::stopSearch() {
  if (runner_->isRunning()) runner_->cancelAndWait();
}

void DesignWindow::SearchPrimers() {
  // A second Find while a search runs is ignored; the runner handles one search at a time.
  if (isSearching()) return;
  DesignRunSettings settings;
  settings.parameters = parameters();
  settings.specificity = specificityFields->settings();
  DesignJob job;
  try {
    // Conditions are checked and stored before the job is made. A refusal from either call is
    // shown to the user and starts nothing.
    storeConditions(conditionsFields->conditions());
    job = prepareDesignRun(state_.workspace(), std::move(settings));
  } catch (const UserError& refusal) {
    state_.dialogs().tell(this, QString::fromStdString(refusal.what()));
    return;
  }
  // Asked here, before the worker starts: a question cannot be asked from it.
  const DesignSearchPlan check = checkImposedPrimer(job, [this](std::string_view caution) {
    return askToContinue(QString::fromUtf8(caution.data(), static_cast<qsizetype>(caution.size())));
  });
  // `Refused` is shown to the user. `Stopped` means the user chose Stop in `askToContinue`, so it
  // ends silently.
  if (check.outcome == DesignStartOutcome::Refused) {
    state_.dialogs().tell(this, QString::fromStdString(check.message));
    return;
  }
  if (check.outcome == DesignStartOutcome::Stopped) return;
  // Which sides were imposed is taken now but handed to `rowsImposed_` only when the results
  // arrive. The flags then always describe the rows on show, even if the fields change while the
  // search runs.
  const ImposedSides imposed{job.settings.parameters.imposedFprim.has_value(),
                             job.settings.parameters.imposedBprim.has_value()};
  RunOptions options;
  options.owner = this;
  options.progress = progress_;
  TaskCallbacks<DesignRunResult> callbacks;
  // `showResult` comes before `searchEnded`. The field writes in `writeBack` re-enable Find, and
  // `searchEnded` then turns it off again.
  callbacks.done = [this, imposed](DesignRunResult&& result) {
    rowsImposed_ = imposed;
    showResult(std::move(result));
    searchEnded();
  };
  // A cancelled search shows nothing: the rows of the previous one stay, with their boxes.
  callbacks.cancelled = [](std::optional<DesignRunResult>&&) { return true; };
  // The job is moved into the worker's lambda, so the worker holds its own copy of the criteria
  // and not the window's fields.
  runner_->run<DesignRunResult>(
      options, [job = std::move(job)](TaskProgress& progress) { return runDesign(job, progress); },
      std::move(callbacks));
}

void DesignWindow::showResult(DesignRunResult&& result) {
  // `rows_` is replaced before the table is refilled, so row i of the table always matches
  // `rows_[i]`.
  rows_ = std::move(result.rows);
  // With the list's signals blocked, filling the cells does not call `sequenceCellEdited` and the
  // selection signal does not fire. `searchEnded` then sets the Add button itself.
  const QSignalBlocker filling(ListBox1);
  ListBox1->clearContents();
  ListBox1->setRowCount(static_cast<int>(rows_.size()));
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    const QStringList fields = QString::fromStdString(rows_[row]).split('\t');
    for (int column = 0; column < std::min<int>(kResultColumns, fields.size()); ++column) {
      auto* item = new QTableWidgetItem(fields[column]);
      if (column != kForwardSequenceColumn && column != kReverseSequenceColumn) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      }
      ListBox1->setItem(row, column, item);
    }
    // `specificity` is read by row index, so when it is not empty it is taken to hold one entry
    // per row.
    if (!result.specificity.empty() && !result.specificity[row].specific) {
      for (int column = 0; column < kResultColumns; ++column) {
        if (QTableWidgetItem* item = ListBox1->item(row, column)) {
          item->setForeground(QColor(kUnspecificRowColour));
          item->setToolTip(state_.text("HUnspecificPair"));
        }
      }
    }
  }
  ListBox1->setColumnHidden(kOffTargetProductsColumn, result.specificity.empty());
  ListBox1->setColumnHidden(kBestOffTargetSiteColumn, result.specificity.empty());
  SearchPrimersInfos->setText(QString::fromStdString(result.summary));
  // Writing the search's completed values back sets off each zone field's change handler, like
  // typing would.
  writeBack(result.completed);
}

// The completed zones and lengths go back into the fields, so that the user sees where the
// search looked; that is not a change of the user's, and the search stays off.
void DesignWindow::writeBack(const DesignParameters& completed) {
  // The search's completed values, paired with the fields they go back into.
  const std::pair<NumberRangeEditField*, std::int64_t> values[] = {
      {xFminEditField, completed.xFmin}, {xFmaxEditField, completed.xFmax},
      {xBminEditField, completed.xBmin}, {xBmaxEditField, completed.xBmax},
      {LAmpMinField, completed.LAmpMin}, {LAmpMaxField, completed.LAmpMax}};
  for (const auto& [field, value] : values) field->setValue(value);
  // Filled one by one, the fields pass through states that conflict; the search's own
  // completion is not the user's mistake.
  for (const auto& [field, value] : values) field->setConflict(false);
}

// `flagSearchPrimers` lets the next `Event_Activate` skip re-enabling Find once. Find thus stays
// off until a later activation or a change of criteria.
void DesignWindow::searchEnded() {
  flagSearchPrimers = true;
  PushButton1->setEnabled(false);
  PushButton2->setEnabled(!ListBox1->selectionModel()->selectedRows().isEmpty());
}

// Only edits to the two sequence cells of an existing row are copied back into `rows_`, trimmed.
// Add to Primer List then uses the edited text, while the row's other fields keep the search's
// figures.
void DesignWindow::sequenceCellEdited(QTableWidgetItem* item) {
  const int row = item->row();
  const int column = item->column();
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  if (column != kForwardSequenceColumn && column != kReverseSequenceColumn) return;
  QStringList fields = QString::fromStdString(rows_[row]).split('\t');
  if (column >= fields.size()) return;
  fields[column] = item->text().trimmed();
  rows_[row] = fields.join('\t').toStdString();
}

void DesignWindow::AddToPrimerList() {
  QList<QModelIndex> selected = ListBox1->selectionModel()->selectedRows();
  // The selection is sorted by row, so primers are added in list order whatever order the rows
  // were clicked in.
  std::ranges::sort(selected, {}, &QModelIndex::row);
  std::vector<std::string> chosen;
  // `at` throws if a selected row has no entry in `rows_`.
  for (const QModelIndex& index : selected) chosen.push_back(rows_.at(index.row()));
  if (chosen.empty()) return;
  const std::string date =
      QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  // With no name callback the entries get an empty target name.
  const std::string targetName = target_.name ? target_.name() : std::string();
  emit addToPrimerList(designedPrimerEntries(chosen, rowsImposed_, targetName, date,
                                             getAppVersionNumber(), state_.texts()));
}

// `checkReactionConditions` throws before anything is stored, so refused conditions never reach
// the preferences. Equal conditions return early: the preferences are not marked changed, and no
// signal goes out.
void DesignWindow::storeConditions(const ReactionConditions& conditions) {
  checkReactionConditions(conditions);
  Preferences& prefs = state_.preferences();
  if (prefs.Conditions == conditions) return;
  prefs.Conditions = conditions;
  state_.markPreferencesChanged();
  // The derived variables are recomputed from the new conditions before listeners hear of the
  // change.
  state_.InitialisationPrefDefinedVariables();
  emit reactionConditionsChanged();
}

void DesignWindow::changeEvent(QEvent* event) {
  // Only activation (the window coming to the front) calls `Event_Activate`. Losing activation
  // does nothing.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
  QWidget::changeEvent(event);
}

// Coming to the front re-enables Find and sets the zone ranges from the target, except while
// a search runs: its controls stay as the runner left them until it ends.
void DesignWindow::Event_Activate() {
  // While a search runs, the window leaves every control as it is.
  if (isSearching()) return;
  if (flagSearchPrimers) {
    flagSearchPrimers = false;
  } else {
    PushButton1->setEnabled(true);
  }
  // The preferences window may have changed them meanwhile.
  conditionsFields->setConditions(state_.preferences().Conditions);
  specificityFields->setDefaultSiteScore(state_.workspace().preset().StrongCutOff);
  const auto target = state_.workspace().target();
  const std::int64_t LenSeq = target ? target->length() : 0;
  for (NumberRangeEditField* field :
       {xFminEditField, xFmaxEditField, xBminEditField, xBmaxEditField}) {
    // Zone positions run from 1 to the target's length. With no target the range is 1..0, which
    // `valueWithinRange` treats as 1..1.
    field->setRange(1, LenSeq);
  }
  LAmpMinField->setRange(kShortestAmpliconField, LenSeq);
  LAmpMaxField->setRange(kShortestAmpliconField, LenSeq);
  // Without a target there is no selection to amplify, so the box is disabled.
  CheckBox2->setEnabled(LenSeq != 0);
}

// Outside quitting, closing only hides the window and ignores the event. The criteria, the results
// and any running search are kept.
void DesignWindow::closeEvent(QCloseEvent* event) {
  if (!state_.QuitFlag) {
    hide();
    event->ignore();
    return;
  }
  // At quit the window goes away: its worker must not outlive it.
  stopSearch();
  saveCriteria();
  event->accept();
}

// Only the five criteria the constructor loads are saved, and only after the user changed a
// general criterion. The raw typed values are stored, not the clamped ones.
void DesignWindow::saveCriteria() {
  if (!Modified) return;
  Preferences& prefs = state_.preferences();
  prefs.PrimerLengthMin = LminField->value();
  prefs.PrimerLengthMax = LmaxEditField->value();
  prefs.dTM = dTMField->value();
  prefs.Qmin = QminField->value();
  prefs.PairNumber = PairNumberField->value();
  state_.markPreferencesChanged();
  Modified = false;
}

}  // namespace quillon::ui
