#pragma once

#include <QDialog>
#include <array>

#include "engine/primers/primer_sort.h"
#include "engine/texts/localized_texts.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace quillon::ui {

// The sort of the primer list by up to three fields at once: a field and a direction per
// criterion, the first deciding first. A later criterion offers only the fields not chosen
// above it; an empty choice is no criterion.
class MultiSortDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kCriteria = 3;

  MultiSortDialog(const LocalizedTexts& texts, QWidget* parent = nullptr);

  // The criteria as set up now: (column, +1 or -1) per chosen field, (0, 0) for none.
  MultiColumnSortorder criteria() const;

  QComboBox& PopupMenu(int criterion) { return *fields_[criterion]; }
  QRadioButton& ascending(int criterion) { return *ascending_[criterion]; }
  QRadioButton& descending(int criterion) { return *descending_[criterion]; }
  QPushButton& okButton() { return *ok_; }

 private:
  // Refills the popups below `criterion` with the fields left, keeping their choice when
  // it is still offered.
  void refillBelow(int criterion);
  int columnOf(const QComboBox& popup) const;

  const LocalizedTexts& texts_;
  std::array<QComboBox*, kCriteria> fields_{};
  std::array<QRadioButton*, kCriteria> ascending_{};
  std::array<QRadioButton*, kCriteria> descending_{};
  QPushButton* ok_ = nullptr;
};

}  // namespace quillon::ui
