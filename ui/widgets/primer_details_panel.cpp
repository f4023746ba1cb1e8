/*
 * Shows the selected primer's ID, five tagged figures from its details column (each with a value
 * and a class), and its editable comment. The primer is located through PrimerListModel by its
 * UID. ShowFields fills or resets every field with filling_ set, so commentEdited writes back
 * through setComment only what the user types. The panel shows the primer again when the model
 * rates the shown primer, and looks up the UID again after a model reset.
 */
#include "ui/widgets/primer_details_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "engine/primers/primer_comment.h"
#include "engine/sequence/tagged_text.h"
#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

// The text of every field while no primer is shown.
const QString kNothing = QStringLiteral("---");

}  // namespace

PrimerDetailsPanel::PrimerDetailsPanel(PrimerListModel& model, const LocalizedTexts& texts,
                                       QWidget* parent)
    : QWidget(parent),
      model_(model),
      id_(new QLabel(kNothing, this)),
      comment_(new QPlainTextEdit(this)) {
  // The captions follow kEntries' order; the first one is the literal "TM", not a localized text.
  const QString captions[kEntries.size()] = {
      QStringLiteral("TM"), qt(texts.Mulltilinguisme("LGCpercent")),
      qt(texts.Mulltilinguisme("LEndStability")), qt(texts.Mulltilinguisme("LComplexity")),
      qt(texts.Mulltilinguisme("TDimerFormation"))};
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  QFont bold = id_->font();
  bold.setBold(true);
  id_->setFont(bold);
  // The ID spans all three columns of the top row.
  grid->addWidget(id_, 0, 0, 1, 3);
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    values_[i] = new QLabel(kNothing, this);
    classes_[i] = new QLabel(kNothing, this);
    values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(new QLabel(captions[i], this), row, 0);
    grid->addWidget(values_[i], row, 1);
    grid->addWidget(classes_[i], row, 2);
  }
  // The comment caption comes after the last figure row, and its editor comes below it.
  const int commentRow = static_cast<int>(kEntries.size()) + 1;
  grid->addWidget(new QLabel(qt(texts.Mulltilinguisme("LComment")), this), commentRow, 0, 1, 3);
  grid->addWidget(comment_, commentRow + 1, 0, 1, 3);
  // Only the class column stretches, so the caption and value columns keep their natural width.
  grid->setColumnStretch(2, 1);
  // Disabled until a primer is shown, so no comment can be typed without a UID to write it to.
  comment_->setEnabled(false);
  connect(comment_, &QPlainTextEdit::textChanged, this, &PrimerDetailsPanel::commentEdited);
  connect(&model_, &PrimerListModel::primerRated, this, &PrimerDetailsPanel::refreshFigures);
  connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
    // Passes a copy of the UID, because ShowFields clears uid_ when the primer is no longer found.
    ShowFields(qt(uid_));  // the primer may have been deleted
  });
}

void PrimerDetailsPanel::ShowFields(const QString& uid) {
  // An empty UID is never looked up; a UID the model does not find also gives a negative row and
  // resets the panel.
  const int row = uid.isEmpty() ? -1 : model_.rowOfUID(uid.toStdString());
  filling_ = true;
  if (row < 0) {
    uid_.clear();
    id_->setText(kNothing);
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
      values_[i]->setText(kNothing);
      classes_[i]->setText(kNothing);
    }
    comment_->clear();
    comment_->setEnabled(false);
  } else {
    const PrimerRecord& primer = model_.record(row);
    uid_ = primer[kUIDColumn];
    id_->setText(qt(primer[kIDColumn]));
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
      // Each entry is the tagged element of the details column, and its Value and Class are parsed
      // from inside it.
      const std::string entry = parseXML(kEntries[i], primer[kDetailsColumn]);
      values_[i]->setText(qt(parseXML("Value", entry)));
      classes_[i]->setText(qt(parseXML("Class", entry)));
    }
    const QString comment = qt(PrimerCommentForDisplay(primer[kDetailsColumn]));
    // The text is set only when it differs, which keeps the caret in place when the figures are
    // shown again while the user types.
    if (comment_->toPlainText() != comment) comment_->setPlainText(comment);
    comment_->setEnabled(true);
  }
  filling_ = false;
}

void PrimerDetailsPanel::refreshFigures(const QString& uid) {
  // Ratings of other primers are ignored.
  if (uid.toStdString() == uid_) ShowFields(uid);
}

void PrimerDetailsPanel::commentEdited() {
  // Only the user's typing is written back, never the field being filled for a primer.
  if (filling_ || uid_.empty()) return;
  model_.setComment(uid_, comment_->toPlainText());
}

QString PrimerDetailsPanel::idText() const { return id_->text(); }
QString PrimerDetailsPanel::valueText(int entry) const {
  // entry must be from 0 to 4, in kEntries' order.
  return values_[static_cast<std::size_t>(entry)]->text();
}
QString PrimerDetailsPanel::classText(int entry) const {
  return classes_[static_cast<std::size_t>(entry)]->text();
}

}  // namespace quillon::ui
