/*
 * Builds the modeless search window and turns its widgets into SearchRequest values for the
 * handlers given through setHandlers. Find reads the request as a new search, hides the window and
 * runs it. findNext runs the current set-up again as a continuing search and leaves the window as
 * it is. The target and list options form an exclusive group, and each choice sets which
 * checkboxes apply. A message a handler returns is shown through UserDialogs::tell over the parent
 * widget.
 */
#include "ui/dialogs/search_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/undo_edit_field.h"

namespace quillon::ui {

SearchDialog::SearchDialog(const LocalizedTexts& texts, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
  setObjectName("SearchDialog");
  const auto caption = [&texts](const char* key) {
    return QString::fromStdString(texts.Mulltilinguisme(key));
  };
  setWindowTitle(caption("BChercher"));
  setModal(false);
  setFixedSize(kWidth, kHeight);

  title_ = new QLabel(caption("LChercherdansPrimer"), this);
  searchString_ = new UndoEditField(texts, this);
  searchString_->setObjectName("SearchString");
  searchString_->setLineMode(true);
  targetOption_ = new QRadioButton(caption("LTarget"), this);
  listOption_ = new QRadioButton(caption("LPrimerList"), this);
  auto* options = new QButtonGroup(this);
  // Ids 0 and 1 in an exclusive group: exactly one of target and list is checked once one is set.
  options->addButton(targetOption_, 0);
  options->addButton(listOption_, 1);
  allOccurrences_ = new QCheckBox(caption("LChercherTout"), this);
  withComplement_ = new QCheckBox(caption("TSearchComplement"), this);
  findButton_ = new QPushButton(caption("BChercher"), this);
  findButton_->setDefault(true);

  auto* choices = new QGridLayout;
  choices->addWidget(targetOption_, 0, 0);
  choices->addWidget(listOption_, 0, 1);
  choices->addWidget(withComplement_, 1, 0, 1, 2);
  choices->addWidget(allOccurrences_, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(findButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(4);
  layout->addWidget(title_);
  layout->addWidget(searchString_);
  layout->addLayout(choices);
  layout->addStretch();
  layout->addLayout(buttons);

  connect(targetOption_, &QRadioButton::clicked, this, &SearchDialog::chooseTarget);
  connect(listOption_, &QRadioButton::clicked, this, &SearchDialog::choosePrimerList);
  connect(findButton_, &QPushButton::clicked, this, &SearchDialog::find);

  targetOption_->setChecked(true);
  // The dialog starts on a target search with the complement ticked.
  chooseTarget();
}

// Each pick of the target re-ticks the complement and each pick of the list clears it, overriding
// the user's earlier tick. "All" is disabled for the target because request() ignores it there.
void SearchDialog::chooseTarget() {
  targetOption_->setChecked(true);
  allOccurrences_->setEnabled(false);
  withComplement_->setEnabled(true);
  withComplement_->setChecked(true);
}

void SearchDialog::choosePrimerList() {
  listOption_->setChecked(true);
  allOccurrences_->setEnabled(true);
  withComplement_->setEnabled(true);
  withComplement_->setChecked(false);
}

// When both the target and the list are empty, the first branch wins and the list is chosen. When
// both hold something, the current choice and the checkboxes are left as they were.
void SearchDialog::myactivate(bool targetEmpty, bool listEmpty) {
  show();
  raise();
  activateWindow();
  if (targetEmpty) {
    targetOption_->setEnabled(false);
    listOption_->setEnabled(true);
    listOption_->setChecked(true);
    allOccurrences_->setEnabled(true);
    withComplement_->setEnabled(true);
  } else if (!listEmpty) {
    targetOption_->setEnabled(true);
    listOption_->setEnabled(true);
  } else {
    listOption_->setEnabled(false);
    targetOption_->setEnabled(true);
    targetOption_->setChecked(true);
    allOccurrences_->setEnabled(false);
    withComplement_->setEnabled(true);
  }
  // The last search text is selected, so typing starts a new one.
  searchString_->setFocus();
  searchString_->selectAll();
}

SearchRequest SearchDialog::request(bool first) const {
  SearchRequest search;
  search.text = searchString_->toPlainText();
  search.inPrimerList = listOption_->isChecked();
  // A tick left on "all" counts only when the list is chosen.
  search.all = search.inPrimerList && allOccurrences_->isChecked();
  search.withComplement = withComplement_->isChecked();
  search.first = first;
  return search;
}

void SearchDialog::run(const SearchRequest& search) {
  // With no handler installed for the chosen place, the search does nothing and shows nothing.
  const auto& handler = search.inPrimerList ? handlers_.inPrimerList : handlers_.inTarget;
  if (!handler) return;
  const QString message = handler(search);
  // An empty message means the handler found something, so nothing is shown.
  if (!message.isEmpty()) dialogs_.tell(parentWidget(), message);
}

void SearchDialog::find() {
  const SearchRequest search = request(true);
  // The request is read first, then the window is hidden before the handler runs, so it is gone
  // when any message appears.
  hide();
  run(search);
}

void SearchDialog::findNext() { run(request(false)); }

}  // namespace quillon::ui
