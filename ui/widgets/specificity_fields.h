#pragma once

#include <QWidget>

#include "engine/session/pair_specificity.h"
#include "engine/texts/localized_texts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillon::ui {

class UserDialogs;

// Whether the pairs of a design are checked for other products, on the target or on a
// genome file the user chooses, whether unspecific pairs are dropped, and above which score
// another site counts (left empty for the preset's strong cut-off, which the field shows
// greyed). The fields under the box are off until it is ticked.
class SpecificityFields : public QWidget {
  Q_OBJECT

 public:
  SpecificityFields(const LocalizedTexts& texts, UserDialogs& dialogs, QWidget* parent = nullptr);

  SpecificitySettings settings() const;
  // The score another site must pass when the field is left empty.
  void setDefaultSiteScore(std::int64_t score);

  QCheckBox* checkBox = nullptr;
  QComboBox* source = nullptr;  // the target, or a genome file
  QPushButton* chooseGenome = nullptr;
  QLabel* genomeName = nullptr;
  QCheckBox* specificOnly = nullptr;
  QLineEdit* siteScore = nullptr;

 signals:
  // Any change of the check the user made.
  void edited();

 private:
  void chooseGenomeFile();
  void updateEnabled();

  const LocalizedTexts& texts_;
  UserDialogs& dialogs_;
  QString genome_;
};

}  // namespace quillon::ui
