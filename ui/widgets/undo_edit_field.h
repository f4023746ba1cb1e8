#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <optional>

#include "engine/texts/localized_texts.h"

class QMenu;
class QMimeData;

namespace quillon::ui {

// The text field every free-text control of the application uses: a plain text editor with a
// single level of undo that users can predict. One undo state is taken at the start of each
// run of typing (and again whenever the caret moved relative to the end of the text), and
// before each cut, clear, paste or drop; Undo restores the text and the selection once, and
// there is no redo. Qt's own undo stack is off: its grouping of edits differs from run to run.
//
// In line mode the field holds one line: it does not wrap, pasted line ends go, Return and
// Tab are left to the dialog (default button, focus chain).
//
// With display lines, the text is one run without line ends that the document shows in
// lines of a bounded length, because a text editor lays out a whole paragraph on every edit
// of it and a paragraph of a million letters takes half a second. The line breaks between
// them are the display's, not the text's: every position, selection, text and clipboard the
// field offers counts only the letters. Typing inside a line makes that line longer; an edit
// that replaces a range (paste, drop, cut, clear, undo, a command) re-cuts the lines it
// touched, and a new text is cut whole.
class UndoEditField : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit UndoEditField(const LocalizedTexts& texts, QWidget* parent = nullptr);

  void setLineMode(bool oneLine);
  bool lineMode() const { return lineMode_; }

  // Shows the text in display lines of at most `letters` letters; 0 shows it as it is.
  void setDisplayLineLength(int letters);
  int displayLineLength() const { return displayLineLength_; }

  // The text without display line breaks; built once per change of the document.
  QString text() const;
  // Replaces the whole text (a new document): the caret goes to the start.
  void setText(const QString& text);
  qsizetype textLength() const;
  // The field's own text: the plain text editor's versions would count display line breaks.
  QString toPlainText() const { return text(); }
  void setPlainText(const QString& text) { setText(text); }

  // Text position of a document position, and back. A text position at the end of a display
  // line is also the start of the next: `atLineEnd` picks the end of the earlier line.
  qsizetype textPositionOf(int documentPosition) const;
  int documentPositionOf(qsizetype textPosition, bool atLineEnd = false) const;
  // The selected letters, without display line breaks.
  QString selectedText() const;
  // Replaces the letters [start, end) of the text by `letters` in one edit, re-cutting the
  // display lines it touches; the caret goes after the inserted letters.
  void replaceTextRange(qsizetype start, qsizetype end, const QString& letters);
  // Scrolls so that the line holding the text position is visible; the selection stays.
  void scrollToTextPosition(qsizetype position);

  // Records the current text and selection as the state Undo returns to.
  void KeepBuffer();
  // Restores the recorded state once; does nothing when nothing is recorded.
  void Undo();
  // Nothing to undo any more (a new document replaces the text).
  void forgetUndo() { undoState_.reset(); }

  // The field's part of the menu enabling: Undo, Select All, and Copy / Cut / Clear.
  bool canUndo() const { return undoState_.has_value(); }
  bool notEmpty() const;
  bool hasSelection() const { return textCursor().hasSelection(); }
  static bool clipboardHasText();

  // Selection as 0-based start and length, as the menus and the map count it.
  qsizetype selectionStart() const;
  qsizetype selectionLength() const;
  void setSelection(qsizetype start, qsizetype length);

  // The context menu: Undo, a separator, then the field's own items.
  void fillContextMenu(QMenu& menu);

 public slots:
  void editCut();
  void editClear();
  // Inserts the clipboard text, cleaned by cleanInsertedText, as its own undo step. An empty
  // clipboard changes nothing and records nothing.
  void editPaste();
  virtual void editSelectAll();

 protected:
  // The owner's say on a key (after the undo bookkeeping); true when the key is consumed.
  virtual bool myKeyDown(QKeyEvent* event);
  // What pasted or dropped text becomes before it is inserted.
  virtual QString cleanInsertedText(const QString& text) const;
  // Items after the Undo item and its separator of the context menu.
  virtual void addContextMenuItems(QMenu& menu);
  // A double click (by the field's own pairing of clicks); consumed.
  virtual void doubleClicked(const QPoint& position);
  // A single press, before Qt places the caret.
  virtual void singlePress(const QPoint& position);
  // The typing run is over: the next key records a new undo state whatever the caret did.
  void endTypingRun() { typingRunOpen_ = false; }
  const LocalizedTexts& texts() const { return texts_; }
  // Replaces the selection in one edit block, so that a big paste lays out once.
  void replaceSelection(const QString& text);

  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  // Copy, cut and drag carry the letters without display line breaks.
  QMimeData* createMimeDataFromSelection() const override;

 private:
  struct UndoState {
    QString text;
    qsizetype selectionStart = 0;
    qsizetype selectionLength = 0;
  };
  struct Click {
    qint64 ticks = 0;
    QPoint position;
  };

  bool handleEditShortcut(QKeyEvent* event);
  bool handleEraseOverLines(QKeyEvent* event);
  bool caretMovedSinceRecorded() const;
  void handlePress(QMouseEvent* event);
  bool hasDisplayLines() const { return displayLineLength_ > 0; }
  QString withDisplayLines(const QString& text) const;
  void removeSelectedLetters();

  const LocalizedTexts& texts_;
  std::optional<UndoState> undoState_;
  std::optional<Click> lastClick_;
  bool typingRunOpen_ = false;
  bool lineMode_ = false;
  int displayLineLength_ = 0;
  // The text without display line breaks, valid while `textIsCurrent_`.
  mutable QString text_;
  mutable bool textIsCurrent_ = false;
};

}  // namespace quillon::ui
