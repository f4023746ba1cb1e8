#pragma once

#include <QString>
#include <QStringList>

#include "engine/targets/target_search.h"
#include "ui/widgets/undo_edit_field.h"

class QTimer;

namespace quillon::ui {

// The state of the main window's commands that the editor's context menu repeats; the
// window's enabling pass decides them.
struct TargetMenuState {
  bool find = false;
  bool findNext = false;
  bool runPcr = false;
};

// The target sequence editor. Only bases reach it by typing (U types T); pasted and dropped
// text is reduced to the plain bases with their case, which marks features. Letters P, M, N
// and O zoom the map rather than type. The owner rebuilds the target on targetTextChanged
// from text(), which is built once per change. The target is shown in display lines of 100
// bases whose breaks are not part of it: every position, selection and text the field offers
// counts bases only.
class TargetField : public UndoEditField {
  Q_OBJECT

 public:
  explicit TargetField(const LocalizedTexts& texts, QWidget* parent = nullptr);

  // The user's font size for the target, from the preferences.
  void setUserFontSize(int points);
  int fontSize() const;

  void setMenuState(const TargetMenuState& state) { menuState_ = state; }

  // Finds `text` (and its reverse complement with `withComplement`) from the start with
  // `first`, else after the last match; selects and shows the match. Returns the message to
  // show the user, or an empty text when something was found.
  QString findInTarget(const QString& text, bool first, bool withComplement);
  // Whether the last search found something: Find next is then offered.
  bool hasSearchMatch() const { return search_.lastMatch().has_value(); }

  // The editing commands of the main window while the editor has the focus.
  bool canChangeCase() const { return hasSelection(); }
  bool canPasteComplement() const { return clipboardHasText(); }

 public slots:
  void editPasteComplement();
  void editUpperCase();
  void editLowerCase();
  void editInvertCase();
  void editSelectAll() override;
  void increaseFontSize();
  void decreaseFontSize();

 signals:
  // Every change of the text; `basesChanged` is false when only letter case changed, so the
  // owner keeps its indexed target and rebuilds only the case marks.
  void targetTextChanged(bool basesChanged);
  // The selection changed by a command: the map and the selection summary follow it.
  void selectionShown();
  // +1 / -1 zoom in / out, +2 / -2 zoom to the most / the least.
  void zoomRequested(int step);
  // A press in the editor: the map follows the mouse while it is down.
  void mousePressedInEditor();
  void sequencePasted(qsizetype length);
  void fontSizeChanged(int points);
  void filesDropped(const QStringList& paths);
  // The context menu's items that belong to the main window.
  void openTargetRequested();
  void findRequested();
  void findNextRequested();
  void runPcrRequested();
  // The base after the caret (1-based) is to become base 1.
  void setOriginRequested(qsizetype base);

 protected:
  bool myKeyDown(QKeyEvent* event) override;
  QString cleanInsertedText(const QString& text) const override;
  void addContextMenuItems(QMenu& menu) override;
  void doubleClicked(const QPoint& position) override;
  void singlePress(const QPoint& position) override;
  void dropEvent(QDropEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void changeSelectionCase(std::string (*transform)(std::string_view));
  void textWasChanged();
  void stepFontSize(int step);

  TargetSearch search_;
  TargetMenuState menuState_;
  bool caseOnlyChange_ = false;
};

}  // namespace quillon::ui
