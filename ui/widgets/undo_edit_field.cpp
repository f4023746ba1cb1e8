#include "ui/widgets/undo_edit_field.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <cstdlib>

namespace quillon::ui {
namespace {

// Two presses make a double click when they come within half a second (30 ticks of 1/60 s)
// and 5 pixels of each other, whatever the desktop's own double-click setting: the target
// editor's case-run selection must not fire on two ordinary clicks of a slow user.
constexpr qint64 kDoubleClickTicks = 30;
constexpr int kDoubleClickDistance = 5;

qint64 ticksOf(const QInputEvent& event) {
  return static_cast<qint64>(event.timestamp()) * 60 / 1000;
}

QString withoutLineEnds(QString text) {
  text.remove(QLatin1Char('\r'));
  text.remove(QLatin1Char('\n'));
  text.remove(QChar::ParagraphSeparator);
  text.remove(QChar::LineSeparator);
  return text;
}

}  // namespace

UndoEditField::UndoEditField(const LocalizedTexts& texts, QWidget* parent)
    : QPlainTextEdit(parent), texts_(texts) {
  setUndoRedoEnabled(false);
}

void UndoEditField::setLineMode(bool oneLine) {
  lineMode_ = oneLine;
  setLineWrapMode(oneLine ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  setTabChangesFocus(oneLine);
  setVerticalScrollBarPolicy(oneLine ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(oneLine ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  if (oneLine) {
    const int frame = 2 * frameWidth();
    const int margins = static_cast<int>(2 * document()->documentMargin());
    setFixedHeight(fontMetrics().lineSpacing() + frame + margins + 2);
  } else {
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

qsizetype UndoEditField::textLength() const {
  // The document counts one closing paragraph separator beyond the text.
  return document()->characterCount() - 1;
}

bool UndoEditField::notEmpty() const { return textLength() > 0; }

bool UndoEditField::clipboardHasText() { return !QApplication::clipboard()->text().isEmpty(); }

qsizetype UndoEditField::selectionStart() const { return textCursor().selectionStart(); }

qsizetype UndoEditField::selectionLength() const {
  const QTextCursor cursor = textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void UndoEditField::setSelection(qsizetype start, qsizetype length) {
  const qsizetype size = textLength();
  start = std::clamp<qsizetype>(start, 0, size);
  const qsizetype end = std::clamp<qsizetype>(start + length, start, size);
  QTextCursor cursor(document());
  cursor.setPosition(static_cast<int>(start));
  cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void UndoEditField::KeepBuffer() {
  undoState_ = UndoState{toPlainText(), selectionStart(), selectionLength()};
}

void UndoEditField::Undo() {
  if (!undoState_) return;
  const UndoState state = std::move(*undoState_);
  undoState_.reset();
  endTypingRun();
  setPlainText(state.text);
  setSelection(state.selectionStart, state.selectionLength);
}

void UndoEditField::editCut() {
  if (!hasSelection()) return;
  KeepBuffer();
  endTypingRun();
  QApplication::clipboard()->setText(
      textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
  textCursor().removeSelectedText();
}

void UndoEditField::editClear() {
  if (!hasSelection()) return;
  KeepBuffer();
  endTypingRun();
  textCursor().removeSelectedText();
}

void UndoEditField::editPaste() {
  const QMimeData* clipboard = QApplication::clipboard()->mimeData();
  if (clipboard == nullptr || !clipboard->hasText() || clipboard->text().isEmpty()) return;
  KeepBuffer();
  insertFromMimeData(clipboard);
  // A paste is a step of its own: typing after it must not fold into the paste's undo.
  endTypingRun();
}

void UndoEditField::editSelectAll() { selectAll(); }

bool UndoEditField::myKeyDown(QKeyEvent*) { return false; }

QString UndoEditField::cleanInsertedText(const QString& text) const {
  return lineMode_ ? withoutLineEnds(text) : text;
}

void UndoEditField::addContextMenuItems(QMenu&) {}

void UndoEditField::doubleClicked(const QPoint&) {}

void UndoEditField::singlePress(const QPoint&) {}

void UndoEditField::replaceSelection(const QString& text) {
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
  setTextCursor(cursor);
}

bool UndoEditField::handleEditShortcut(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo)) {
    Undo();
  } else if (event->matches(QKeySequence::Redo)) {
    // There is no redo; the key must not reach Qt's own (disabled) stack either.
  } else if (event->matches(QKeySequence::Cut)) {
    editCut();
  } else if (event->matches(QKeySequence::Paste)) {
    editPaste();
  } else if (event->matches(QKeySequence::SelectAll)) {
    editSelectAll();
  } else {
    return false;
  }
  event->accept();
  return true;
}

bool UndoEditField::caretMovedSinceRecorded() const {
  if (!undoState_) return true;
  return textLength() - selectionStart() != undoState_->text.size() - undoState_->selectionStart;
}

void UndoEditField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  if (handleEditShortcut(event)) return;
  if (event->matches(QKeySequence::Copy)) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  if (lineMode_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->ignore();  // the dialog's default button
    return;
  }
  const bool modifierOnly = event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control ||
                            event->key() == Qt::Key_Alt || event->key() == Qt::Key_Meta;
  if (!modifierOnly) {
    if (!typingRunOpen_ || caretMovedSinceRecorded()) KeepBuffer();
    typingRunOpen_ = true;
  }
  if (myKeyDown(event)) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void UndoEditField::handlePress(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QPlainTextEdit::mousePressEvent(event);
    return;
  }
  const qint64 ticks = ticksOf(*event);
  const QPoint position = event->position().toPoint();
  if (lastClick_ && ticks - lastClick_->ticks <= kDoubleClickTicks &&
      std::abs(position.x() - lastClick_->position.x()) <= kDoubleClickDistance &&
      std::abs(position.y() - lastClick_->position.y()) <= kDoubleClickDistance) {
    doubleClicked(position);
    event->accept();
    return;
  }
  lastClick_ = Click{ticks, position};
  singlePress(position);
  // Qt may have judged this press a double click by its own timing; to the field it is a
  // single press, so the text control sees a plain press.
  QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                    event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                    event->pointingDevice());
  press.setTimestamp(event->timestamp());
  QPlainTextEdit::mousePressEvent(&press);
}

void UndoEditField::mousePressEvent(QMouseEvent* event) { handlePress(event); }

void UndoEditField::mouseDoubleClickEvent(QMouseEvent* event) { handlePress(event); }

void UndoEditField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  fillContextMenu(menu);
  menu.exec(event->globalPos());
}

void UndoEditField::fillContextMenu(QMenu& menu) {
  QAction* undo = menu.addAction(QString::fromStdString(texts_.Mulltilinguisme("MUndo")));
  undo->setEnabled(canUndo());
  connect(undo, &QAction::triggered, this, &UndoEditField::Undo);
  menu.addSeparator();
  addContextMenuItems(menu);
}

void UndoEditField::dragEnterEvent(QDragEnterEvent* event) {
  KeepBuffer();
  endTypingRun();
  QPlainTextEdit::dragEnterEvent(event);
}

void UndoEditField::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return;
  // A text with nothing left after cleaning changes nothing: it must not wipe the selection.
  const QString cleaned = cleanInsertedText(source->text());
  if (!cleaned.isEmpty()) replaceSelection(cleaned);
}

}  // namespace quillon::ui
