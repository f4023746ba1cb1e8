#pragma once

#include <QWidget>

#include "engine/analysis/reaction_conditions.h"
#include "engine/texts/localized_texts.h"

class QDoubleSpinBox;

namespace quillon::ui {

// The reaction the melting temperatures are given for: monovalent cations, Mg2+ and dNTP in
// mM, each primer in nM, one field each within its limits. The tooltip and the caption name
// the defaults. The fields hold any values within their limits; whether they leave a cation
// for the model (checkReactionConditions) is asked where they are used.
class ReactionConditionsFields : public QWidget {
  Q_OBJECT

 public:
  explicit ReactionConditionsFields(const LocalizedTexts& texts, QWidget* parent = nullptr);

  ReactionConditions conditions() const;
  // Shows values without emitting conditionsEdited: values being loaded are not edits.
  void setConditions(const ReactionConditions& conditions);

 signals:
  void conditionsEdited(const ReactionConditions& conditions);

 private:
  QDoubleSpinBox* monovalent_ = nullptr;
  QDoubleSpinBox* divalent_ = nullptr;
  QDoubleSpinBox* dntp_ = nullptr;
  QDoubleSpinBox* oligo_ = nullptr;
};

}  // namespace quillon::ui
