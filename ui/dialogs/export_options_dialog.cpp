#include "ui/dialogs/export_options_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

constexpr int kColumnRole = Qt::UserRole;
constexpr int kHeight = 360;

}  // namespace

ExportOptionsDialog::ExportOptionsDialog(const LocalizedTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
  setObjectName("ExportOptionsDialog");
  setModal(true);
  list_ = new QListWidget(this);
  list_->setObjectName("Listbox1");
  // Rows are only moved, never dropped onto each other: the order is the file's columns.
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setToolTip(qt(texts.Mulltilinguisme("Hreorderlines")));
  for (const ColumnChooserRow& row : initialColumnChooserRows(texts)) {
    auto* item = new QListWidgetItem(qt(row.caption), list_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                   Qt::ItemIsDragEnabled);
    item->setData(kColumnRole, row.column);
    item->setCheckState(row.ticked ? Qt::Checked : Qt::Unchecked);
    if (row.ticked) ++checkedCount_;
  }
  option_ = new QCheckBox(this);
  preview_ = new QPlainTextEdit(this);
  preview_->setObjectName("TextArea1");
  preview_->setReadOnly(true);
  preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
  ok_ = new QPushButton(qt(texts.Mulltilinguisme("BOK")), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(qt(texts.Mulltilinguisme("BCancel")), this);

  // Said above the list too, not only in its tooltip: a first import is unusable until the
  // user knows that the order of the ticked lines is the order of the file's columns.
  auto* howTo = new QLabel(qt(texts.Mulltilinguisme("Hreorderlines")), this);
  howTo->setWordWrap(true);
  howTo->setMaximumWidth(kExportWidth - 24);
  auto* columns = new QVBoxLayout;
  columns->addWidget(howTo);
  columns->addWidget(list_, 1);
  columns->addWidget(option_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  buttons->addWidget(ok_);
  columns->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(columns, 0);
  layout->addWidget(preview_, 1);

  connect(list_, &QListWidget::itemChanged, this, &ExportOptionsDialog::rowTickChanged);
  connect(ok_, &QPushButton::clicked, this, &ExportOptionsDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &ExportOptionsDialog::reject);
}

void ExportOptionsDialog::prepare(bool forImport, const QString& preview) {
  const auto t = [this](const char* key) { return qt(texts_.Mulltilinguisme(key)); };
  setWindowTitle(t(forImport ? "LColumnSelectorImportation" : "LChooseColumnToExport"));
  option_->setText(t(forImport ? "TImporTitle" : "TexportTitle"));
  preview_->setVisible(forImport);
  // Tabs are spelt out so that the user sees how the file's columns are separated.
  preview_->setPlainText(forImport ? QString(preview).replace('\t', " <TAB> ") : QString());
  resize(forImport ? kImportWidth : kExportWidth, kHeight);
}

bool ExportOptionsDialog::ShowMe(bool forImport, const QString& preview) {
  prepare(forImport, preview);
  return exec() == QDialog::Accepted;
}

std::vector<ColumnChooserRow> ExportOptionsDialog::rows() const {
  std::vector<ColumnChooserRow> rows;
  for (int i = 0; i < list_->count(); ++i) {
    const QListWidgetItem* item = list_->item(i);
    rows.push_back({item->text().toStdString(), item->data(kColumnRole).toInt(),
                    item->checkState() == Qt::Checked});
  }
  return rows;
}

bool ExportOptionsDialog::optionChecked() const { return option_->isChecked(); }

void ExportOptionsDialog::rowTickChanged() {
  // Counted afresh rather than by steps: a drag re-creates the moved row, which is no tick.
  int count = 0;
  for (const ColumnChooserRow& row : rows()) count += row.ticked ? 1 : 0;
  checkedCount_ = count;
  ok_->setEnabled(checkedCount_ > 0);
}

void ExportOptionsDialog::accept() {
  if (checkedCount_ == 0) return;
  choice_ = chosenColumns(rows());
  QDialog::accept();
}

}  // namespace quillon::ui
