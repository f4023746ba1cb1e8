#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "engine/primers/column_chooser_rows.h"
#include "engine/texts/localized_texts.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace quillon::ui {

// The column chooser of delimited import and export: the primer fields as rows to tick and
// to drag into the order of the file's columns, an option (titles line to skip, or headers
// to write) and, for an import, a preview of the file. Made once and only hidden after use,
// so the rows, ticks and order stay as the user left them until the application quits.
class ExportOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kImportWidth = 757;
  static constexpr int kExportWidth = 367;

  ExportOptionsDialog(const LocalizedTexts& texts, QWidget* parent = nullptr);

  // Sets the dialog up for an import of a file whose text is `preview`, or for an export,
  // without showing it.
  void prepare(bool forImport, const QString& preview = {});
  // Sets it up and shows it modally; true when the user confirmed a choice.
  bool ShowMe(bool forImport, const QString& preview = {});

  // The rows as they are now, top first.
  std::vector<ColumnChooserRow> rows() const;
  int CellCheckedCount() const { return checkedCount_; }
  // The choice confirmed last (empty before the first OK) and the option's state.
  const ColumnChoice& choice() const { return choice_; }
  bool optionChecked() const;

  QListWidget& Listbox1() { return *list_; }
  QCheckBox& CheckBox1() { return *option_; }
  QPlainTextEdit& TextArea1() { return *preview_; }
  QPushButton& PushButton1() { return *ok_; }

 public slots:
  // OK: keeps the ticked rows' columns and captions, top first, and hides the dialog.
  void accept() override;

 private:
  void rowTickChanged();

  const LocalizedTexts& texts_;
  QListWidget* list_ = nullptr;
  QCheckBox* option_ = nullptr;
  QPlainTextEdit* preview_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  int checkedCount_ = 0;
  ColumnChoice choice_;
};

}  // namespace quillon::ui
