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
class UndoEditField : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit UndoEditField(const LocalizedTexts& texts, QWidget* parent = nullptr);

  void setLineMode(bool oneLine);
  bool lineMode() const { return lineMode_; }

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
  bool caretMovedSinceRecorded() const;
  void handlePress(QMouseEvent* event);
  qsizetype textLength() const;

  const LocalizedTexts& texts_;
  std::optional<UndoState> undoState_;
  std::optional<Click> lastClick_;
  bool typingRunOpen_ = false;
  bool lineMode_ = false;
};

}  // namespace quillon::ui
