#include "ui/widgets/undo_edit_field.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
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

// The text position of a block's first letter: its document position less the display line
// breaks before it, one per earlier block.
qsizetype textStartOf(const QTextBlock& block, int blockNumber) {
  return block.position() - blockNumber;
}

// The number of letters a block holds (its length counts the break that closes it).
qsizetype lettersIn(const QTextBlock& block) { return block.length() - 1; }

// Every backspace or delete, whatever the modifiers: the word and line variants would stop
// at a display line break, which is no boundary of the text, and could erase only it.
bool isErase(const QKeyEvent& event) {
  return event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete;
}

bool isHorizontalStep(const QKeyEvent& event) {
  return (event.key() == Qt::Key_Left || event.key() == Qt::Key_Right) &&
         (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

}  // namespace

UndoEditField::UndoEditField(const LocalizedTexts& texts, QWidget* parent)
    : QPlainTextEdit(parent), texts_(texts) {
  setUndoRedoEnabled(false);
  // The document announces the range of a change before it announces the change itself,
  // so the cached text is stale before any owner hears of the new one.
  const auto forgetText = [this] { textIsCurrent_ = false; };
  connect(document(), &QTextDocument::contentsChange, this, forgetText);
  connect(document(), &QTextDocument::contentsChanged, this, forgetText);
}

void UndoEditField::setDisplayLineLength(int letters) {
  const QString current = text();
  displayLineLength_ = std::max(letters, 0);
  textIsCurrent_ = false;
  if (!current.isEmpty()) setText(current);
}

QString UndoEditField::withDisplayLines(const QString& text) const {
  if (!hasDisplayLines() || text.size() <= displayLineLength_) return text;
  QString lines;
  lines.reserve(text.size() + text.size() / displayLineLength_);
  for (qsizetype start = 0; start < text.size(); start += displayLineLength_) {
    if (start > 0) lines += QLatin1Char('\n');
    lines += QStringView(text).mid(start, displayLineLength_);
  }
  return lines;
}

QString UndoEditField::text() const {
  if (!textIsCurrent_) {
    text_ = document()->toPlainText();
    if (hasDisplayLines()) text_.remove(QLatin1Char('\n'));
    textIsCurrent_ = true;
  }
  return text_;
}

void UndoEditField::setText(const QString& text) {
  QPlainTextEdit::setPlainText(withDisplayLines(text));
}

qsizetype UndoEditField::textPositionOf(int documentPosition) const {
  if (!hasDisplayLines()) return documentPosition;
  const QTextBlock block = document()->findBlock(documentPosition);
  if (!block.isValid()) return textLength();
  return documentPosition - block.blockNumber();
}

int UndoEditField::documentPositionOf(qsizetype textPosition, bool atLineEnd) const {
  const qsizetype position = std::clamp<qsizetype>(textPosition, 0, textLength());
  if (!hasDisplayLines()) return static_cast<int>(position);
  // Lines grow and shrink with typing, so the line of a position is searched, not computed.
  const QTextDocument& lines = *document();
  int low = 0;
  int high = lines.blockCount() - 1;
  while (low < high) {
    if (atLineEnd) {
      // The first line whose end reaches the position.
      const int middle = low + (high - low) / 2;
      const QTextBlock block = lines.findBlockByNumber(middle);
      if (textStartOf(block, middle) + lettersIn(block) >= position) {
        high = middle;
      } else {
        low = middle + 1;
      }
    } else {
      // The last line that starts at or before the position.
      const int middle = low + (high - low + 1) / 2;
      if (textStartOf(lines.findBlockByNumber(middle), middle) <= position) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
  }
  const QTextBlock block = lines.findBlockByNumber(low);
  return block.position() + static_cast<int>(position - textStartOf(block, low));
}

QString UndoEditField::selectedText() const {
  QString selected = textCursor().selectedText();
  if (hasDisplayLines()) {
    selected.remove(QChar::ParagraphSeparator);
  } else {
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  }
  return selected;
}

void UndoEditField::replaceTextRange(qsizetype start, qsizetype end, const QString& letters) {
  const qsizetype size = textLength();
  start = std::clamp<qsizetype>(start, 0, size);
  end = std::clamp<qsizetype>(end, start, size);
  if (start < end || !letters.isEmpty()) {
    const int from = documentPositionOf(start);
    const int to = end == start ? from : documentPositionOf(end, true);
    QTextCursor cursor(document());
    if (hasDisplayLines()) {
      // The lines touched are cut again with the new letters, so that a paste of a
      // chromosome does not become one line of it.
      const QTextBlock first = document()->findBlock(from);
      const QTextBlock last = document()->findBlock(to);
      const int lastEnd = last.position() + static_cast<int>(lettersIn(last));
      const QString joined = first.text().left(from - first.position()) + letters +
                             last.text().mid(to - last.position());
      cursor.setPosition(first.position());
      cursor.setPosition(lastEnd, QTextCursor::KeepAnchor);
      cursor.beginEditBlock();
      cursor.insertText(withDisplayLines(joined));
      cursor.endEditBlock();
    } else {
      cursor.setPosition(from);
      cursor.setPosition(to, QTextCursor::KeepAnchor);
      cursor.beginEditBlock();
      cursor.insertText(letters);
      cursor.endEditBlock();
    }
  }
  setSelection(start + letters.size(), 0);
}

void UndoEditField::scrollToTextPosition(qsizetype position) {
  const int at = documentPositionOf(position);
  const QTextBlock block = document()->findBlock(at);
  if (!block.isValid()) return;
  // The vertical scroll bar of a plain text editor counts visual lines.
  int line = block.firstLineNumber();
  if (const QTextLayout* layout = block.layout(); layout != nullptr && layout->lineCount() > 0) {
    const QTextLine inBlock = layout->lineForTextPosition(at - block.position());
    if (inBlock.isValid()) line += inBlock.lineNumber();
  }
  verticalScrollBar()->setValue(line);
}

QMimeData* UndoEditField::createMimeDataFromSelection() const {
  if (!hasDisplayLines()) return QPlainTextEdit::createMimeDataFromSelection();
  auto* data = new QMimeData;
  data->setText(selectedText());
  return data;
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
  // The document counts a separator after every block: the display line breaks and the
  // closing one beyond the text.
  if (hasDisplayLines()) return document()->characterCount() - document()->blockCount();
  return document()->characterCount() - 1;
}

bool UndoEditField::notEmpty() const { return textLength() > 0; }

bool UndoEditField::clipboardHasText() { return !QApplication::clipboard()->text().isEmpty(); }

qsizetype UndoEditField::selectionStart() const {
  return textPositionOf(textCursor().selectionStart());
}

qsizetype UndoEditField::selectionLength() const {
  const QTextCursor cursor = textCursor();
  return textPositionOf(cursor.selectionEnd()) - textPositionOf(cursor.selectionStart());
}

void UndoEditField::setSelection(qsizetype start, qsizetype length) {
  const qsizetype size = textLength();
  start = std::clamp<qsizetype>(start, 0, size);
  const qsizetype end = std::clamp<qsizetype>(start + length, start, size);
  QTextCursor cursor(document());
  const int from = documentPositionOf(start);
  cursor.setPosition(from);
  cursor.setPosition(end == start ? from : documentPositionOf(end, true), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void UndoEditField::KeepBuffer() {
  undoState_ = UndoState{text(), selectionStart(), selectionLength()};
}

void UndoEditField::Undo() {
  if (!undoState_) return;
  const UndoState state = std::move(*undoState_);
  undoState_.reset();
  endTypingRun();
  // Only the letters that differ are replaced: an undo of one key in a long text must not
  // lay the whole text out again.
  const QString current = text();
  const qsizetype shorter = std::min(current.size(), state.text.size());
  qsizetype same = 0;
  while (same < shorter && current[same] == state.text[same]) ++same;
  qsizetype sameAtEnd = 0;
  while (sameAtEnd < shorter - same &&
         current[current.size() - 1 - sameAtEnd] == state.text[state.text.size() - 1 - sameAtEnd]) {
    ++sameAtEnd;
  }
  replaceTextRange(same, current.size() - sameAtEnd,
                   state.text.mid(same, state.text.size() - same - sameAtEnd));
  setSelection(state.selectionStart, state.selectionLength);
}

void UndoEditField::removeSelectedLetters() {
  const qsizetype start = selectionStart();
  replaceTextRange(start, start + selectionLength(), {});
}

void UndoEditField::editCut() {
  if (!hasSelection()) return;
  KeepBuffer();
  endTypingRun();
  QApplication::clipboard()->setText(selectedText());
  removeSelectedLetters();
}

void UndoEditField::editClear() {
  if (!hasSelection()) return;
  KeepBuffer();
  endTypingRun();
  removeSelectedLetters();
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
  const qsizetype start = selectionStart();
  replaceTextRange(start, start + selectionLength(), text);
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

bool UndoEditField::handleEraseOverLines(QKeyEvent* event) {
  if (!hasDisplayLines()) return false;
  if (!isErase(*event)) return false;
  const bool backspace = event->key() == Qt::Key_Backspace;
  // The editor would take a display line break for a letter and erase only it.
  if (hasSelection()) {
    removeSelectedLetters();
  } else {
    const qsizetype caret = selectionStart();
    if (backspace && caret > 0) replaceTextRange(caret - 1, caret, {});
    if (!backspace && caret < textLength()) replaceTextRange(caret, caret + 1, {});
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
  if (handleEraseOverLines(event)) return;
  const int caretBefore = textCursor().position();
  QPlainTextEdit::keyPressEvent(event);
  // A step onto the other side of a display line break moved over no letter: one more.
  if (hasDisplayLines() && isHorizontalStep(*event)) {
    QTextCursor caret = textCursor();
    if (caret.position() != caretBefore &&
        textPositionOf(caret.position()) == textPositionOf(caretBefore)) {
      const auto mode = (event->modifiers() & Qt::ShiftModifier) ? QTextCursor::KeepAnchor
                                                                 : QTextCursor::MoveAnchor;
      caret.movePosition(event->key() == Qt::Key_Right ? QTextCursor::NextCharacter
                                                       : QTextCursor::PreviousCharacter,
                         mode);
      setTextCursor(caret);
    }
  }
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
