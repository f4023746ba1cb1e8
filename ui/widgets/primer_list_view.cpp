/*
 * PrimerListBox shows the store's primers through a sorting and filtering proxy, and it finds
 * every row by UID because the proxy can move or hide any row. Cell edits are written to the store
 * on each change. The edit and closeEditor overrides track the single open cell in editing_. The
 * private editor hooks, which only the friend PrimerCellDelegate can reach, handle keys, text
 * changes and the cell's own menu. A single-level undo keeps the text as it was before the current
 * run of typing. Sorting, filtering and a model reset drop that undo step, because the proxy row
 * it was taken from may no longer hold the same primer.
 */
#include "ui/widgets/primer_list_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>

#include "engine/sequence/number_text.h"
#include "engine/sequence/sequence_ops.h"
#include "ui/widgets/primer_cell_delegate.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/sequence_letters_validator.h"

namespace quillon::ui {
namespace {

// These are the bounds that setFontPointSize clamps to. Increasing from 36 clamps back to 36, so
// nothing changes and no signal is sent.
constexpr int kSmallestFont = 6;
constexpr int kLargestFont = 36;

}  // namespace

PrimerListBox::PrimerListBox(PrimerListModel& model, const LocalizedTexts& texts,
                             UserDialogs& dialogs, QWidget* parent)
    : QTableView(parent), model_(model), proxy_(model), texts_(texts), dialogs_(dialogs) {
  setModel(&proxy_);
  setItemDelegate(new PrimerCellDelegate(*this));
  setSelectionBehavior(SelectRows);
  setSelectionMode(ExtendedSelection);
  // AnyKeyPressed lets typing open an editor that already holds the typed key, which is why edit
  // skips selectAll for that trigger.
  setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
  setAlternatingRowColors(false);
  setWordWrap(false);
  setSortingEnabled(false);  // sorting goes through sortByColumn, which resets the undo step
  verticalHeader()->hide();
  // Ten thousand rows scroll smoothly only when no row has to be measured.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setSortIndicatorShown(true);
  // The list opens in its creation order: no column shows an arrow until one is clicked.
  horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setMinimumSectionSize(16);
  horizontalHeader()->setStretchLastSection(false);
  for (int column = 0; column < kPrimerColumnCount; ++column) {
    const int width = PrimerListModel::kDesignedWidths[column];
    // A designed width of 0 means the column starts hidden.
    if (width == 0)
      setColumnHidden(column, true);
    else
      setColumnWidth(column, width);
  }
  // The tick, colour and unused columns keep their widths, so the user cannot drag them wider.
  horizontalHeader()->setSectionResizeMode(kTickColumn, QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(kFamilyColourColumn, QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(kUnusedColumn, QHeaderView::Fixed);
  // QFont::pointSize is -1 for a font sized in pixels, so that case falls back to 10 points.
  applyFontSize(font().pointSize() > 0 ? font().pointSize() : 10);

  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    // A second click on a column already sorted ascending sorts it descending. A click on a
    // descending column, or on any other column, sorts ascending.
    const bool again = horizontalHeader()->sortIndicatorSection() == column &&
                       horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    sortByColumn(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
  });
  // The undo step names a UID and a text that a reset model may no longer hold.
  connect(&model_, &QAbstractItemModel::modelReset, this, [this] { resetUndo(); });
  // selectionModel() only exists once setModel has run, so this connection must come after it.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            emit primerSelected(current.isValid() ? qt(uidAtRow(current.row())) : QString());
          });
}

void PrimerListBox::setEmptyListFileHandler(std::function<std::optional<QString>()> fileName,
                                            std::function<void()> removeFile) {
  emptyListFileName_ = std::move(fileName);
  removeEmptyListFile_ = std::move(removeFile);
}

std::string PrimerListBox::uidAtRow(int row) const {
  // An out-of-range row gives an empty UID instead of reading past the proxy.
  if (row < 0 || row >= proxy_.rowCount()) return {};
  return model_.record(proxy_.sourceRow(row))[kUIDColumn];
}

QLineEdit* PrimerListBox::activeEditor() const {
  if (!editing_.isValid()) return nullptr;
  // This is null when no cell is tracked or when the cell's widget is not a line edit.
  return qobject_cast<QLineEdit*>(indexWidget(editing_));
}

bool PrimerListBox::editCell(const std::string& uid, int column) {
  const int row = rowOfUID(uid);
  if (row < 0) return false;
  const QModelIndex index = proxy_.index(row, column);
  // When that very cell is already open it is left alone, so its text and caret stay as they are.
  if (editing_ == index && activeEditor()) return true;
  // One cell is edited at a time: the view refuses a second editor while one is open.
  if (QLineEdit* editor = activeEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
  setCurrentIndex(index);
  scrollTo(index);
  // AllEditTriggers makes the edit start whatever trigger the view is set to accept.
  return edit(index, AllEditTriggers, nullptr);
}

void PrimerListBox::setColumnWidthsText(const QString& widths) {
  const QStringList parts = widths.split(',');
  for (int column = 0; column < kPrimerColumnCount && column < parts.size(); ++column) {
    bool number = false;
    // Each entry is trimmed and parsed on its own. For "20, x,-3,0", column 0 becomes 20 wide,
    // columns 1 and 2 stay as they are, and column 3 is hidden.
    const int width = parts[column].trimmed().toInt(&number);
    if (!number || width < 0) continue;
    setColumnHidden(column, width == 0);
    if (width > 0) setColumnWidth(column, width);
  }
}

QString PrimerListBox::columnWidthsText() const {
  QStringList widths;
  for (int column = 0; column < kPrimerColumnCount; ++column) {
    // A hidden column is written as 0, so passing this text back to setColumnWidthsText hides it
    // again.
    widths.push_back(QString::number(isColumnHidden(column) ? 0 : columnWidth(column)));
  }
  return widths.join(',');
}

std::vector<int> PrimerListBox::shownSourceRows() const {
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(proxy_.rowCount()));
  // proxy_.sourceRow maps each shown row to its store row.
  for (int row = 0; row < proxy_.rowCount(); ++row) rows.push_back(proxy_.sourceRow(row));
  return rows;
}

// ---- ticks ----

void PrimerListBox::CheckAllMethod() { model_.setChecked(shownSourceRows(), true); }

void PrimerListBox::UncheckAllMethod() {
  // Every tick goes, shown or not: a hidden tick would still send its primer to a run.
  std::vector<int> all(static_cast<std::size_t>(model_.rowCount()));
  // The rows are model rows and not proxy rows, so primers the filter hides are unticked too.
  for (int row = 0; row < model_.rowCount(); ++row) all[static_cast<std::size_t>(row)] = row;
  model_.setChecked(all, false);
}

void PrimerListBox::CheckNonDegMethod() {
  // The Quality cell holds the localized "undefined" word for an unrated primer, so the comparison
  // uses that same localized text. Only shown rows change: for example, a shown primer rated
  // "undefined" is unticked, and any other shown primer is ticked.
  const std::string unrated = texts_.Mulltilinguisme("TUndefined");
  std::vector<int> rated;
  std::vector<int> unratedRows;
  for (int row : shownSourceRows())
    (model_.record(row)[kQualityColumn] == unrated ? unratedRows : rated).push_back(row);
  model_.setChecked(unratedRows, false);
  model_.setChecked(rated, true);
}

void PrimerListBox::CheckSelectedPrimers() {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows())
    rows.push_back(proxy_.mapToSource(index).row());
  model_.setChecked(rows, true);
}

void PrimerListBox::DeleteCheckedPrimers() {
  const int count = model_.checkedCount();
  // With nothing ticked the command does nothing and asks nothing.
  if (count == 0) return;
  Question question;
  question.message = qt(texts_.Mulltilinguisme("TDeletePrimerCautionPart1")) +
                     QString::number(count) +
                     qt(texts_.Mulltilinguisme("TDeletePrimerCautionPart2"));
  question.buttons = {qt(texts_.Mulltilinguisme("TContinue")),
                      qt(texts_.Mulltilinguisme("BCancel"))};
  // Buttons are numbered from 1, so 2 is Cancel, and only an answer of 1 (Continue) goes on.
  question.cancelButton = 2;
  if (dialogs_.ask(this, question).button != 1) return;
  // The open editor is closed before the removal so that editing_ does not point at a deleted row.
  if (QLineEdit* editor = activeEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
  model_.removeChecked();
  // The offer to remove the file only comes once the store is empty and a handler has been set.
  if (model_.store().primerCount() > 0 || !emptyListFileName_) return;
  const std::optional<QString> name = emptyListFileName_();
  if (!name) return;
  Question removal;
  removal.message = qt(texts_.Mulltilinguisme("TSupressFile")).replace("##NAME##", *name);
  removal.buttons = {qt(texts_.Mulltilinguisme("TYes")), qt(texts_.Mulltilinguisme("TNo"))};
  removal.cancelButton = 2;
  // The "##NAME##" placeholder of the question is replaced by the file's short name.
  if (dialogs_.ask(this, removal).button == 1 && removeEmptyListFile_) removeEmptyListFile_();
}

// ---- selection ----

bool PrimerListBox::FindiPrimerbyUID(const QString& uid, bool keepSelection) {
  // Without keepSelection the earlier selection is dropped, so only the found row ends up
  // selected.
  if (!keepSelection) clearSelection();
  for (int row = 0; row < proxy_.rowCount(); ++row) {
    if (qt(uidAtRow(row)).compare(uid, Qt::CaseInsensitive) != 0) continue;
    const QModelIndex index = proxy_.index(row, kSequenceColumn);
    // NoUpdate moves the current index without touching the selection, and the next call then adds
    // the whole row. Only the first shown match is selected.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    scrollTo(index, PositionAtTop);
    return true;
  }
  return false;
}

int PrimerListBox::selectRows(const std::vector<std::string>& uids) {
  clearSelection();
  QItemSelection selection;
  int first = -1;
  for (const std::string& uid : uids) {
    const int row = rowOfUID(uid);
    // UIDs that are hidden or unknown are skipped.
    if (row < 0) continue;
    selection.select(proxy_.index(row, 0), proxy_.index(row, kPrimerColumnCount - 1));
    // The view scrolls to the topmost selected row, whatever order the UIDs came in.
    if (first < 0 || row < first) first = row;
  }
  selectionModel()->select(selection, QItemSelectionModel::Select);
  if (first >= 0) scrollTo(proxy_.index(first, kSequenceColumn), PositionAtTop);
  // Each UID found adds one range to the selection, and the size counts those ranges.
  return static_cast<int>(selection.size());
}

// ---- new primers, filter and sort ----

void PrimerListBox::addNewPrimer(int column) {
  const int sourceRow = model_.appendNewPrimer();
  // The editor is opened by UID because the proxy may sort the new row anywhere. If the filter
  // hides it, editCell returns false and no cell opens.
  editCell(model_.record(sourceRow)[kUIDColumn], column);
}

void PrimerListBox::applyFilter(const QString& text, PrimerSearchField field,
                                std::optional<std::vector<std::string>> matchedUIDs) {
  // The editor is closed first so that its index does not refer to a row the new filter may drop.
  if (QLineEdit* editor = activeEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
  resetUndo();
  // A refilled list starts with no tick, so a run never takes a primer the user cannot see.
  UncheckAllMethod();
  proxy_.setFilter(text, field, std::move(matchedUIDs));
}

void PrimerListBox::sortByColumn(int column, Qt::SortOrder order) {
  // This is the same close-and-reset as in applyFilter, since sorting changes which primer each
  // row shows.
  if (QLineEdit* editor = activeEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
  resetUndo();
  proxy_.sort(column, order);
  // The indicator is set here so the header click handler sees the new column and order the next
  // time.
  horizontalHeader()->setSortIndicator(column, order);
}

void PrimerListBox::sortByCriteria(const MultiColumnSortorder& order) {
  // The criteria go to the proxy before the sort on kUnusedColumn, so that sort runs with them in
  // place, and the arrow then shows on that column.
  proxy_.setMultiColumnSortorder(order);
  sortByColumn(kUnusedColumn, Qt::AscendingOrder);
}

// ---- editing ----

bool PrimerListBox::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool started = QTableView::edit(index, trigger, event);
  // The tick column is not tracked, so clicking a tick never counts as an open text cell.
  if (started && index.isValid() && index.column() != kTickColumn) {
    editing_ = index;
    // Resetting the caret mark makes the first change in this cell start a new undo step.
    actualSelStart_ = -1;
    // A cell opened by typing already holds the typed key, which selecting would overwrite.
    if (QLineEdit* editor = activeEditor(); editor && trigger != AnyKeyPressed) editor->selectAll();
  }
  return started;
}

void PrimerListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const QPersistentModelIndex closing = editing_;
  // editing_ is cleared first so that activeEditor reports no editor from here on.
  editing_ = QPersistentModelIndex();
  // The edits are already in the store; closing only takes the cell's final value into
  // account, so a revert hint (Escape) must not undo what each keystroke wrote.
  QTableView::closeEditor(editor, hint == QAbstractItemDelegate::RevertModelCache
                                      ? QAbstractItemDelegate::NoHint
                                      : hint);
  if (!closing.isValid()) return;
  const std::string uid = uidAtRow(closing.row());
  // Owner and ID are committed once, on close, for the primer's UID, after the last keystroke has
  // already been stored.
  if (closing.column() == kOwnerColumn) model_.commitOwner(uid);
  if (closing.column() == kIDColumn) model_.commitID(uid);
}

void PrimerListBox::moveEditor(int row, int column) {
  if (QLineEdit* editor = activeEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
  const QModelIndex index = proxy_.index(row, column);
  // With an empty list, for example, the wrapped row is -1; the old editor is still closed, but no
  // new one opens.
  if (!index.isValid()) return;
  setCurrentIndex(index);
  edit(index, AllEditTriggers, nullptr);
}

// This returns true when the key is consumed; false lets the line edit handle the key as usual.
bool PrimerListBox::editorKeyPress(QLineEdit* editor, QKeyEvent* event) {
  if (!editing_.isValid()) return false;
  const int row = editing_.row();
  const int column = editing_.column();
  const int rows = proxy_.rowCount();
  // Paste and Undo are matched before the modifier check below, because both carry Ctrl or Cmd.
  if (event->matches(QKeySequence::Paste)) return pasteIntoCell();
  if (event->matches(QKeySequence::Undo)) return undo();
  if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // After the owner, the next primer's sequence: a list is typed in row by row.
      if (column == kOwnerColumn)
        moveEditor(row + 1 < rows ? row + 1 : 0, kSequenceColumn);
      else
        moveEditor(row, column + 1 <= kOwnerColumn ? column + 1 : kSequenceColumn);
      return true;
    case Qt::Key_Escape:
      closeEditor(editor, QAbstractItemDelegate::NoHint);
      return true;
    case Qt::Key_Up:
      // Up and Down wrap around: Up on row 0 goes to the last row.
      moveEditor(row > 0 ? row - 1 : rows - 1, column);
      return true;
    case Qt::Key_Down:
      moveEditor(row + 1 < rows ? row + 1 : 0, column);
      return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      keepBuffer(editor);
      // The snapshot is taken, and returning false lets the editor still delete the text itself.
      return false;
    default:
      break;
  }
  if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
    // A key the sequence validator refuses changes nothing, so it leaves no undo step.
    const bool refused = column == kSequenceColumn &&
                         !SequenceLettersValidator::isSequenceLetter(event->text().at(0));
    if (!refused) keepBuffer(editor);
  }
  return false;
}

void PrimerListBox::editorChanged(QLineEdit* editor) {
  if (!editing_.isValid() || editor != activeEditor()) return;
  // The caret is saved before the store rewrites the text, so it can be put back afterwards.
  const int caret = editor->cursorPosition();
  const QModelIndex source = proxy_.mapToSource(editing_);
  const std::string uid = model_.record(source.row())[kUIDColumn];
  // Every change is written to the store at once, by UID, through the mapped source row.
  model_.setCellText(uid, editing_.column(), editor->text());
  // The store keeps the cleaned text; the editor shows what was kept, the caret in place.
  const QString kept = qt(model_.record(source.row())[editing_.column()]);
  if (kept != editor->text()) {
    // Blocking the editor's signals keeps this correction from being reported as another edit.
    const QSignalBlocker blocker(editor);
    editor->setText(kept);
    // The caret is clamped because the kept text may be shorter. For example, a caret at 5 in a
    // kept text of length 3 goes to 3.
    editor->setCursorPosition(std::min(caret, static_cast<int>(kept.size())));
  }
  // This mark lets keepBuffer tell continued typing from a caret jump.
  actualSelStart_ = editor->cursorPosition();
}

// ---- undo and paste ----

void PrimerListBox::keepBuffer(QLineEdit* editor) {
  // Typing on at the caret continues the same step; a jump of the caret starts another.
  if (editor->cursorPosition() == actualSelStart_ && undo_) return;
  // For example, after typing "ACGT" the caret and mark are both 4, so the next key joins the
  // step. A click to position 1 followed by a key stores a new step holding "ACGT".
  const bool had = undo_.has_value();
  // With a selection, its start and length are saved so that undo can select the replaced text
  // again.
  const int start = editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
  undo_ = UndoStep{uidAtRow(editing_.row()), editing_.column(), editor->text(), start,
                   static_cast<int>(editor->selectedText().size())};
  // The signal is sent only when an undo step first becomes available, not on each new snapshot.
  if (!had) emit undoAvailableChanged(true);
}

void PrimerListBox::resetUndo() {
  // The signal is only sent when there was a step to drop.
  const bool had = undo_.has_value();
  undo_.reset();
  actualSelStart_ = -1;
  if (had) emit undoAvailableChanged(false);
}

bool PrimerListBox::undo() {
  if (!undo_) return false;
  // The step is copied and then dropped, so undo itself leaves nothing to undo.
  const UndoStep step = *undo_;
  resetUndo();
  const int row = rowOfUID(step.uid);
  // When the primer is hidden or gone, the step is lost and false is returned.
  if (row < 0) return false;
  if (QLineEdit* editor = activeEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
  // The old text goes through the store first, then the cell is reopened to show it.
  model_.setCellText(step.uid, step.column, step.text);
  if (!editCell(step.uid, step.column)) return true;
  if (QLineEdit* editor = activeEditor()) {
    // The editor shows the store's cleaned text, and the saved selection marks what was
    // overwritten.
    editor->setText(qt(model_.record(proxy_.sourceRow(row))[step.column]));
    editor->setSelection(step.selectionStart, step.selectionLength);
    actualSelStart_ = editor->cursorPosition();
  }
  return true;
}

bool PrimerListBox::pasteIntoCell() {
  QLineEdit* editor = activeEditor();
  if (!editor) {
    // Without an open cell the paste is refused with a beep.
    QApplication::beep();
    return false;
  }
  QClipboard* clipboard = QApplication::clipboard();
  QString text = clipboard->text();
  if (editing_.column() == kSequenceColumn) {
    // Sequence text goes through trimTarget; the other columns only lose line breaks, since each
    // is a single line.
    text = qt(trimTarget(text.toStdString(), true));
  } else {
    text.remove('\r');
    text.remove('\n');
  }
  // The cleaned text goes back on the clipboard, so the next paste elsewhere agrees.
  clipboard->setText(text);
  // The snapshot comes before the insert, so a paste can be undone.
  keepBuffer(editor);
  editor->insert(text);
  return true;
}

QString PrimerListBox::caption(const char* key) const {
  // The Edit menu's own captions, without the ellipsis or the mnemonic of the bar.
  return qt(texts_.Mulltilinguisme(key)).remove("...");
}

void PrimerListBox::showEditorMenu(QLineEdit* editor, const QPoint& at) {
  QMenu menu(this);
  QAction* undoAction = menu.addAction(caption("MUndo"), this, [this] { undo(); });
  undoAction->setEnabled(canUndo());
  menu.addSeparator();
  menu.addAction(caption("MCouper"), this, [this, editor] {
    // Cut and Delete change the text, so each takes an undo snapshot first; Copy and Select All do
    // not.
    keepBuffer(editor);
    editor->cut();
  });
  menu.addAction(caption("MCopier"), editor, &QLineEdit::copy);
  menu.addAction(caption("MColler"), this, [this] { pasteIntoCell(); });
  menu.addAction(caption("MEffacer"), this, [this, editor] {
    keepBuffer(editor);
    editor->del();
  });
  menu.addAction(caption("MSelectAll"), editor, &QLineEdit::selectAll);
  // exec blocks until the menu closes, while the captured editor is still in use.
  menu.exec(editor->mapToGlobal(at));
}

// ---- menus, tooltips, fonts ----

void PrimerListBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  // Open and Run only emit signals for the window to act on; the other entries act on this view.
  QAction* undoAction = menu.addAction(caption("MUndo"), this, [this] { undo(); });
  undoAction->setEnabled(canUndo());
  menu.addSeparator();
  menu.addAction(
      qt(texts_.Mulltilinguisme("MOPen")) + " " + qt(texts_.Mulltilinguisme("MOpenPrimerList")),
      this, &PrimerListBox::openPrimerListRequested);
  menu.addAction(qt(texts_.Mulltilinguisme("MAddAPrimer")), this, [this] { addNewPrimer(); });
  menu.addAction(qt(texts_.Mulltilinguisme("MCheckAll")), this, &PrimerListBox::CheckAllMethod);
  menu.addAction(qt(texts_.Mulltilinguisme("MCheckNonDeg")), this,
                 &PrimerListBox::CheckNonDegMethod);
  menu.addAction(qt(texts_.Mulltilinguisme("MUncheckAll")), this, &PrimerListBox::UncheckAllMethod);
  menu.addSeparator();
  menu.addAction(qt(texts_.Mulltilinguisme("MRunPCR")), this, &PrimerListBox::runPcrRequested);
  menu.addAction(qt(texts_.Mulltilinguisme("MIncreaseFontSize")), this,
                 &PrimerListBox::increaseFontSize);
  menu.addAction(qt(texts_.Mulltilinguisme("MDecreaseFontSize")), this,
                 &PrimerListBox::decreaseFontSize);
  menu.exec(event->globalPos());
}

void PrimerListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->pos());
  // A double click on the colour column asks for the family editor and does not start editing.
  if (index.isValid() && index.column() == kFamilyColourColumn) {
    const PrimerRecord& primer = model_.record(proxy_.mapToSource(index).row());
    // The family number is parsed from the primer's Family cell text.
    emit familyEditRequested(qt(primer[kUIDColumn]), textToInteger(primer[kFamilyColumn]));
    return;
  }
  QTableView::mouseDoubleClickEvent(event);
}

QStringList PrimerListBox::ownerMenuEntries() const {
  QStringList entries;
  const std::vector<std::string>& owners = model_.store().OwnerIndex();
  // Owner index 0 is skipped, and the localized "New" always comes last.
  for (std::size_t i = 1; i < owners.size(); ++i) entries << qt(owners[i]);
  entries << qt(texts_.Mulltilinguisme("LNew"));
  return entries;
}

void PrimerListBox::chooseOwner(const std::string& uid, const QString& entry) {
  // "New" is the last entry; an owner of that very name comes before it.
  const QStringList entries = ownerMenuEntries();
  // For example, with owners "A" and "B" the entries are [A, B, New], and picking "New" opens the
  // cell. If an owner is itself named like "New", picking that name sets it as the owner.
  if (entry == entries.last() && !entries.mid(0, entries.size() - 1).contains(entry)) {
    editCell(uid, kOwnerColumn);
    return;
  }
  model_.setCellText(uid, kOwnerColumn, entry);
}

void PrimerListBox::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->pos());
  // A click on the owner cell of the current row offers the known owners, as the other
  // cells of that row start editing on a second click.
  if (event->button() == Qt::LeftButton && index.isValid() && index.column() == kOwnerColumn &&
      index == currentIndex() && !activeEditor() && event->modifiers() == Qt::NoModifier) {
    const std::string uid = uidAtRow(index.row());
    QMenu menu(this);
    const QStringList entries = ownerMenuEntries();
    for (int i = 0; i < entries.size(); ++i) {
      // The separator before "New" only appears when there is at least one owner.
      if (i == entries.size() - 1 && i > 0) menu.addSeparator();
      menu.addAction(entries[i], this, [this, uid, i] {
        // The entries are read again when the action fires, and the pick is made by position.
        const QStringList now = ownerMenuEntries();
        if (i == now.size() - 1)
          editCell(uid, kOwnerColumn);
        else
          model_.setCellText(uid, kOwnerColumn, now[i]);
      });
    }
    menu.exec(event->globalPosition().toPoint());
    return;
  }
  QTableView::mousePressEvent(event);
}

QString PrimerListBox::toolTipFor(const QModelIndex& index) const {
  // Below the last row there is no primer, and so no family to name.
  if (!index.isValid() || index.row() >= proxy_.rowCount()) return {};
  QString text;
  const int column = index.column();
  const int sourceRow = proxy_.mapToSource(index).row();
  // The family label is only looked up when the store has families.
  if (column == kFamilyColourColumn && model_.store().familyCount() > 0)
    text = model_.familyLabel(sourceRow);
  if (!helpTags_) return text;
  const auto help = [this](std::string_view key) { return qt(texts_.Mulltilinguisme(key)); };
  switch (column) {
    case kTickColumn:
      return help("HPrimerListColumnCheckBox");
    case kFamilyColourColumn:
      // Over the colour column a family label takes the place of the column's help text.
      return text.isEmpty() ? help("HPrimerListColumn_Color") : text;
    case kSequenceColumn:
      return help("HPrimerListColumn_SEQ");
    case kIDColumn:
      return help("HPrimerListColumn_ID");
    case kNameColumn:
      return help("HPrimerListColumn_NAME");
    case kLengthColumn:
      return help("HPrimerListColumn_L");
    case kQualityColumn:
      return help("HPrimerListColumn_Q");
    case kTMColumn:
      return help("HPrimerListColumn_TM");
    default:
      return text;
  }
}

bool PrimerListBox::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = toolTipFor(indexAt(help->pos()));
    // An empty text hides any tooltip that is showing, and returning true keeps the base view from
    // showing one of its own.
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), text, viewport());
    return true;
  }
  return QTableView::viewportEvent(event);
}

int PrimerListBox::fontPointSize() const { return font().pointSize(); }

void PrimerListBox::applyFontSize(int size) {
  QFont f = font();
  f.setPointSize(size);
  setFont(f);
  // Rows have a fixed height, so it is set here from the font's height plus 4.
  verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 4);
}

void PrimerListBox::setFontPointSize(int size) {
  // A size that is unchanged after clamping neither redraws the view nor sends a signal.
  size = std::clamp(size, kSmallestFont, kLargestFont);
  if (size == fontPointSize()) return;
  applyFontSize(size);
  emit fontSizeChanged(size);
}

void PrimerListBox::increaseFontSize() { setFontPointSize(fontPointSize() + 1); }
void PrimerListBox::decreaseFontSize() { setFontPointSize(fontPointSize() - 1); }

}  // namespace quillon::ui
