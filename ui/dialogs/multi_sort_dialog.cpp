/*
 * Builds a sort dialog with kCriteria rows, each a field popup beside an ascending and a
 * descending button, and reads the rows back as a MultiColumnSortorder. Only the first popup is
 * filled with every field at construction. Any change in a popup refills the popups below it, so a
 * lower row offers only the fields not chosen above it. The empty entry at index 0 of each popup
 * carries kNoField, which criteria() turns into a (0, 0) slot.
 */
#include "ui/dialogs/multi_sort_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

// The data of each popup's empty entry, and what columnOf reports when a popup has no current
// entry.
constexpr int kNoField = 0;

// Looks the caption up as "<shared table>.<field key>" and falls back to the field's built-in name
// when the texts have no such key.
QString fieldName(const LocalizedTexts& texts, const MultiSortField& field) {
  const std::string key = std::string(kSharedTextsTable) + "." + std::string(field.key);
  return qt(texts.contains(key) ? texts.text(key) : std::string(field.defaultName));
}

}  // namespace

MultiSortDialog::MultiSortDialog(const LocalizedTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
  setObjectName("MultiSortDialog");
  setModal(true);
  setWindowTitle(qt(texts.Mulltilinguisme("MTriMultiCritere")).remove("..."));
  auto* grid = new QGridLayout;
  // Each popup's connection carries its own row number, so a change on row k refills only the rows
  // after k; a change on the last row refills nothing.
  for (int k = 0; k < kCriteria; ++k) {
    fields_[k] = new QComboBox(this);
    fields_[k]->setObjectName(QString("PopupMenu%1").arg(k + 1));
    fields_[k]->setMinimumWidth(180);
    ascending_[k] = new QRadioButton(qt(texts.Mulltilinguisme("TCroissant")), this);
    descending_[k] = new QRadioButton(qt(texts.Mulltilinguisme("TDecroissant")), this);
    auto* directions = new QButtonGroup(this);
    directions->addButton(ascending_[k]);
    directions->addButton(descending_[k]);
    ascending_[k]->setChecked(true);
    // "Sort by", then "And by": the rows read as one sentence, first criterion first.
    auto* label = new QLabel(qt(texts.Mulltilinguisme(k == 0 ? "TSortBy" : "TPuisPar")), this);
    grid->addWidget(label, k, 0);
    grid->addWidget(fields_[k], k, 1);
    grid->addWidget(ascending_[k], k, 2);
    grid->addWidget(descending_[k], k, 3);
    connect(fields_[k], &QComboBox::currentIndexChanged, this, [this, k] { refillBelow(k); });
  }
  // Rows 1 and 2 are filled by refillBelow(0) from this one, each starting on its empty entry.
  fields_[0]->addItem(QString(), kNoField);
  for (const MultiSortField& field : kMultiSortFields) {
    fields_[0]->addItem(fieldName(texts, field), field.column);
  }
  refillBelow(0);
  ok_ = new QPushButton(qt(texts.Mulltilinguisme("BOK")), this);
  ok_->setDefault(true);
  auto* cancel = new QPushButton(qt(texts.Mulltilinguisme("BCancel")), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(ok_);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(qt(texts.Mulltilinguisme("LTrimulticriteres")), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int MultiSortDialog::columnOf(const QComboBox& popup) const {
  return popup.currentIndex() < 0 ? kNoField : popup.currentData().toInt();
}

// Rows are refilled top to bottom, and the taken check reads every row above k, including rows
// this loop has just refilled. For example, row 0 set to column 3 with row 1 on column 3 drops
// that entry from row 1, findData gives -1 and row 1 falls back to empty. Row 2 then sees row 1
// empty. The signal blocker keeps clear() and setCurrentIndex() from calling refillBelow again for
// the row being refilled.
void MultiSortDialog::refillBelow(int criterion) {
  for (int k = criterion + 1; k < kCriteria; ++k) {
    QComboBox& popup = *fields_[k];
    const int kept = columnOf(popup);
    const QSignalBlocker quiet(popup);
    popup.clear();
    popup.addItem(QString(), kNoField);
    for (const MultiSortField& field : kMultiSortFields) {
      bool taken = false;
      for (int above = 0; above < k; ++above) taken |= columnOf(*fields_[above]) == field.column;
      if (!taken) popup.addItem(fieldName(texts_, field), field.column);
    }
    const int index = popup.findData(kept);
    popup.setCurrentIndex(index < 0 ? 0 : index);
  }
}

// The array starts value-initialized, so skipped rows stay (0, 0). Slots follow the rows without
// closing gaps: an empty row 0 with row 1 chosen leaves slot 0 at (0, 0). Ascending gives +1,
// descending -1.
MultiColumnSortorder MultiSortDialog::criteria() const {
  MultiColumnSortorder order{};
  for (int k = 0; k < kCriteria; ++k) {
    const int column = columnOf(*fields_[k]);
    if (column == kNoField) continue;
    order[static_cast<std::size_t>(k)] = {column, ascending_[k]->isChecked() ? 1 : -1};
  }
  return order;
}

}  // namespace quillon::ui
