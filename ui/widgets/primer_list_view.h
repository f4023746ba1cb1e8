#pragma once

#include <QPersistentModelIndex>
#include <QTableView>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/primers/primer_filter.h"
#include "engine/texts/localized_texts.h"
#include "ui/dialogs/user_dialogs.h"
#include "ui/models/primer_list_model.h"
#include "ui/models/primer_list_proxy.h"

class QLineEdit;
class QKeyEvent;
class QMenu;

namespace quillon::ui {

// The primer list of the main window: the store's primers as rows, sorted by a click on a
// heading and narrowed by the filter field, with cells edited in place, ticks, and the
// list's commands. Rows are found by their UID throughout, since sorting and filtering
// change which row shows which primer.
class PrimerListBox : public QTableView {
  Q_OBJECT

 public:
  PrimerListBox(PrimerListModel& model, const LocalizedTexts& texts, UserDialogs& dialogs,
                QWidget* parent = nullptr);

  PrimerListModel& primerModel() const { return model_; }
  PrimerListProxy& proxy() { return proxy_; }

  // The file behind an emptied list: `fileName` gives its short name when there is a file
  // the user may remove (none for an unsaved list); `removeFile` removes it.
  void setEmptyListFileHandler(std::function<std::optional<QString>()> fileName,
                               std::function<void()> removeFile);

  // The UID of a shown row, and the shown row of a UID (-1 when hidden or unknown).
  std::string uidAtRow(int row) const;
  int rowOfUID(const std::string& uid) const { return proxy_.rowOfUID(uid); }
  // The store rows (0-based model rows) in the order the view shows them.
  std::vector<int> shownSourceRows() const;

  // Starts editing a cell of the primer with this UID; false when it is not shown.
  bool editCell(const std::string& uid, int column);
  QLineEdit* activeEditor() const;

  // The tooltip over a cell: the family's name over the colour column, then, with the help
  // tags on, the help text of the column. Empty below the last row.
  QString toolTipFor(const QModelIndex& index) const;
  void setHelpTagsEnabled(bool on) { helpTags_ = on; }

  // The owner cell's menu: the known owners, then "New", which edits the cell.
  QStringList ownerMenuEntries() const;
  // Picks an entry of that menu for the primer with this UID.
  void chooseOwner(const std::string& uid, const QString& entry);

  bool canUndo() const { return undo_.has_value(); }
  // The column widths as the preferences keep them, "20,20,142,...": 0 hides a column. A
  // text with fewer numbers leaves the other columns as they are.
  void setColumnWidthsText(const QString& widths);
  QString columnWidthsText() const;
  int fontPointSize() const;
  void setFontPointSize(int size);

 public slots:
  void CheckAllMethod();
  void UncheckAllMethod();
  void CheckNonDegMethod();
  void CheckSelectedPrimers();
  void DeleteCheckedPrimers();
  // Selects the row of a UID (ignoring case) and scrolls it to the top; false when no
  // shown row holds it.
  bool FindiPrimerbyUID(const QString& uid, bool keepSelection = false);
  // Selects the shown rows of these UIDs (the Find command's hits); returns how many.
  int selectRows(const std::vector<std::string>& uids);
  // Appends a new primer and edits its sequence (or `column`).
  void addNewPrimer(int column = kSequenceColumn);
  // Refills the view from the filter field. `matchedUIDs` limits the search to the primers
  // a PCR run matched.
  void applyFilter(const QString& text, PrimerSearchField field,
                   std::optional<std::vector<std::string>> matchedUIDs = std::nullopt);
  void sortByColumn(int column, Qt::SortOrder order);
  void sortByCriteria(const MultiColumnSortorder& order);
  // The Edit commands applied to the cell being edited.
  bool undo();
  bool pasteIntoCell();
  void increaseFontSize();
  void decreaseFontSize();

 signals:
  void openPrimerListRequested();
  void runPcrRequested();
  // The selected primer changed (an empty UID when none is selected).
  void primerSelected(const QString& uid);
  // A double click on the colour column: the family editor, on this primer's family.
  void familyEditRequested(const QString& uid, qint64 familyRow);
  void undoAvailableChanged(bool available);
  void fontSizeChanged(int pointSize);

 protected:
  bool viewportEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  friend class PrimerCellDelegate;

  struct UndoStep {
    std::string uid;
    int column = 0;
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
  };

  bool editorKeyPress(QLineEdit* editor, QKeyEvent* event);
  void editorChanged(QLineEdit* editor);
  void showEditorMenu(QLineEdit* editor, const QPoint& at);
  void keepBuffer(QLineEdit* editor);
  void resetUndo();
  void moveEditor(int row, int column);
  void applyFontSize(int size);

  // An Edit menu caption for the cell's own menus.
  QString caption(const char* key) const;

  PrimerListModel& model_;
  PrimerListProxy proxy_;

  const LocalizedTexts& texts_;
  UserDialogs& dialogs_;
  std::function<std::optional<QString>()> emptyListFileName_;
  std::function<void()> removeEmptyListFile_;
  bool helpTags_ = false;
  QPersistentModelIndex editing_;  // the proxy cell being edited
  std::optional<UndoStep> undo_;
  int actualSelStart_ = -1;  // the caret after the last change, -1 for none
};

}  // namespace quillon::ui
