/*
 * ReactionConditionsFields lays out a title, one labelled spin box for each of the four reaction
 * concentrations, and a note with the standard values, all from the kFields table. That table, the
 * member pointers filled in the constructor, conditions() and setConditions all take the fields in
 * the same order: monovalent, divalent, dNTP and oligo. A change the user makes in any box sends
 * conditionsEdited with all four values. setConditions silences the boxes so that values set by
 * code send nothing.
 */
#include "ui/widgets/reaction_conditions_fields.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <iterator>
#include <utility>

#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

struct ConcentrationField {
  const char* objectName;
  const char* caption;  // text key
  // The range each box enforces.
  ConcentrationLimits limits;
  // How much one arrow press changes the value.
  double step;
};

// Each entry's position has to match the member pointer at the same index in the constructor.
constexpr ConcentrationField kFields[] = {
    {"MonovalentField", "LMonovalentCations", kMonovalentLimits, 5.0},
    {"DivalentField", "LDivalentCations", kDivalentLimits, 0.5},
    {"DntpField", "LdNTPConcentration", kDntpLimits, 0.1},
    {"OligoField", "LOligoConcentration", kOligoLimits, 50.0},
};

// Enough for every value the tools of the field print (0.2 mM dNTP, 0.05 nM).
constexpr int kDecimals = 2;

}  // namespace

ReactionConditionsFields::ReactionConditionsFields(const LocalizedTexts& texts, QWidget* parent)
    : QWidget(parent) {
  const ReactionConditions standard;
  // The help text's placeholders are filled in order with the standard values; it serves as the
  // tooltip of the widget and of each box, and as the note.
  const QString defaults = qt(texts.Mulltilinguisme("HReactionConditionsDefaults"))
                               .arg(standard.monovalentMilliMolar)
                               .arg(standard.divalentMilliMolar)
                               .arg(standard.dntpMilliMolar)
                               .arg(standard.oligoNanoMolar);
  setToolTip(defaults);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel(qt(texts.Mulltilinguisme("TReactionConditions")), this);
  title->setObjectName("TReactionConditions");
  grid->addWidget(title, 0, 0, 1, 2);
  QDoubleSpinBox** fields[] = {&monovalent_, &divalent_, &dntp_, &oligo_};
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    const ConcentrationField& described = kFields[i];
    auto* field = new QDoubleSpinBox(this);
    field->setObjectName(described.objectName);
    field->setDecimals(kDecimals);
    field->setRange(described.limits.min, described.limits.max);
    field->setSingleStep(described.step);
    field->setToolTip(defaults);
    *fields[i] = field;
    const int row = static_cast<int>(i) + 1;
    grid->addWidget(new QLabel(qt(texts.Mulltilinguisme(described.caption)), this), row, 0);
    grid->addWidget(field, row, 1);
    connect(field, &QDoubleSpinBox::valueChanged, this,
            [this] { emit conditionsEdited(conditions()); });
  }
  auto* note = new QLabel(defaults, this);
  note->setObjectName("ReactionConditionsDefaults");
  note->setWordWrap(true);
  // The note goes on the row after the last field and spans both columns.
  grid->addWidget(note, static_cast<int>(std::size(kFields)) + 1, 0, 1, 2);
  // The stretch on the empty third column takes up spare width, so the label and box columns keep
  // their natural size.
  grid->setColumnStretch(2, 1);
  // The range is already set, and signals are blocked, so the standard values are set without
  // emitting conditionsEdited during construction.
  setConditions(standard);
}

ReactionConditions ReactionConditionsFields::conditions() const {
  return {monovalent_->value(), divalent_->value(), dntp_->value(), oligo_->value()};
}

void ReactionConditionsFields::setConditions(const ReactionConditions& conditions) {
  const std::pair<QDoubleSpinBox*, double> values[] = {
      {monovalent_, conditions.monovalentMilliMolar},
      {divalent_, conditions.divalentMilliMolar},
      {dntp_, conditions.dntpMilliMolar},
      {oligo_, conditions.oligoNanoMolar}};
  for (const auto& [field, value] : values) {
    // QDoubleSpinBox clamps a value to its range and rounds it to two decimals, so the value shown
    // can differ from the one passed in.
    const QSignalBlocker quiet(field);
    field->setValue(value);
  }
}

}  // namespace quillon::ui
