// The main window's commands: the enabling pass, their routing by focus, help tags, the
// focus tracking that the Edit menu relies on, and files dropped on the window.
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>

#include "engine/app_links.h"
#include "engine/sequence/sequence_ops.h"
#include "ui/app/main_window.h"
#include "ui/app/menu_bar.h"
#include "ui/app/window_menu.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/search_dialog.h"
#include "ui/map/match_symbols_overlay.h"
#include "ui/models/primer_list_model.h"
#include "ui/tasks/target_profile_task.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/widgets/target_field.h"
#include "ui/widgets/undo_edit_field.h"
#include "ui/windows/dcaps_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/preferences_window.h"

namespace quillon::ui {
namespace {

// The tracked editable controls, by object name: the Edit commands act on the one with the
// focus.
const char* const kTrackedControls[] = {"TargetField", "TargetNameField", "PrimerListBox",
                                        "Infofield",   "CommentField",    "PrimerFilter",
                                        "SearchString"};

// Walks up from the widget through its parents and returns the first name in kTrackedControls that
// an ancestor carries, or an empty string when none does or the widget is null. Reaching
// "PrimerListBox" from a child rather than from the list itself means a cell editor has the focus,
// so a QLineEdit inside the list yields "PrimerListCell", while the list view alone yields
// "PrimerListBox".
std::string trackedNameOf(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    const QString name = w->objectName();
    for (const char* tracked : kTrackedControls) {
      if (name == tracked) {
        // An open cell editor inside the list is a cell being edited.
        if (name == "PrimerListBox" && w != widget) return "PrimerListCell";
        return tracked;
      }
    }
  }
  return {};
}

// Only plain text counts, so a clipboard holding just an image reads as empty here.
bool clipboardHasText() { return !QApplication::clipboard()->text().isEmpty(); }

}  // namespace

// Every menu action except "FileOpen" goes through runCommand by its name, so the enabling pass
// guards menu clicks and shortcuts alike. Availability is applied only while a menu is about to
// show and is undone when it hides.
void MainWindow::connectCommands() {
  for (const auto& [name, action] : menuBar_->actions()) {
    if (name == "FileOpen") continue;
    // The name is copied into the lambda so that each connection keeps its own name after the loop
    // ends.
    connect(action, &QAction::triggered, this, [this, name = name] { runCommand(name); });
  }
  connect(menuBar_, &MainMenuBar::aboutToShowAMenu, this,
          [this] { applyAvailability(EnableMenuItemsMethod()); });
  connect(menuBar_, &MainMenuBar::aboutToHideAMenu, this, &MainWindow::enableAllForShortcuts);
  connect(runButton_, &QPushButton::clicked, this, &MainWindow::RunPCR_StartMethod);
  // Starts from the all-enabled state so that shortcuts work before any menu has been opened.
  enableAllForShortcuts();
}

// Gathers the snapshot that the engine's enabling pass reads. The field flags come from the first
// branch that matches the focus. The list-cell branch tests activeObject_ rather than the focus
// type and comes before the QLineEdit branch, because a cell editor is itself a QLineEdit and
// would otherwise be read as a plain line.
MenuState MainWindow::menuState() const {
  MenuState state;
  state.activeObject = activeObject_;
  QWidget* focus = QApplication::focusWidget();
  if (auto* field = qobject_cast<UndoEditField*>(focus)) {
    state.fieldHasSelection = field->hasSelection();
    state.fieldHasText = field->notEmpty();
    state.fieldCanUndo = field->canUndo();
  } else if (activeObject_ == "PrimerListCell") {
    const QLineEdit* cell = primerList_->activeEditor();
    state.fieldHasSelection = cell && cell->hasSelectedText();
    state.fieldHasText = cell && !cell->text().isEmpty();
    state.fieldCanUndo = primerList_->canUndo();
    state.lastEditedColumnIsSequence = primerList_->currentIndex().column() == kSequenceColumn;
  } else if (auto* canvas = qobject_cast<MarkerCanvas*>(focus)) {
    state.fieldHasSelection = canvas->hasPicture();  // Copy copies the picture
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(focus)) {
    state.fieldHasSelection = area->textCursor().hasSelection();
    state.fieldHasText = !area->document()->isEmpty();
  } else if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    state.fieldHasSelection = line->hasSelectedText();
    state.fieldHasText = !line->text().isEmpty();
    state.fieldCanUndo = line->isUndoAvailable();
  }
  state.clipboardHasText = clipboardHasText();
  state.matchesShown = results_.matchCount();
  if (const auto target = state_.workspace().target()) state.targetLength = target->length();
  state.listRows = primerList_->model()->rowCount();
  state.storePrimers = store_.primerCount();
  state.checkedCount = primerModel_->checkedCount();
  state.lastSearchMatched = targetField_->hasSearchMatch() || listSearch_.hasMatch();
  state.listChanged = PrimerListFile->ContentsChanged();
  // The loop does not stop at the first family found; one non-empty family column is enough to set
  // the flag.
  for (const PrimerRecord& row : store_.primers()) {
    if (!row[kFamilyColumn].empty()) state.anyRowHasFamily = true;
  }
  return state;
}

MenuAvailability MainWindow::EnableMenuItemsMethod() const {
  return quillon::EnableMenuItemsMethod(menuState());
}

// Names with no action in the menu bar are skipped, and actions that the map does not name keep
// their current state.
void MainWindow::applyAvailability(const MenuAvailability& items) {
  for (const auto& [name, enabled] : items) {
    if (QAction* action = menuBar_->actions().count(name) ? menuBar_->action(name) : nullptr) {
      action->setEnabled(enabled);
    }
  }
}

// Outside an open menu every item stays enabled, so that its shortcut reaches runCommand,
// which runs the enabling pass of that moment before acting: availability is never cached.
void MainWindow::enableAllForShortcuts() {
  for (const auto& [name, action] : menuBar_->actions()) action->setEnabled(true);
}

// The enabling pass is run again at the moment of the command. A name missing from the map counts
// as allowed, and only an explicit false blocks it. Unknown names fall through every branch and
// return false.
bool MainWindow::runCommand(const std::string& name) {
  const MenuAvailability items = EnableMenuItemsMethod();
  const auto found = items.find(name);
  if (found != items.end() && !found->second) return false;
  if (name == "ImportPrimerMenu") {
    ImportPrimerList();
  } else if (name == "ExportCheckedPrimersMenu") {
    exportcheckedPrimers();
  } else if (name == "MultiCriteriaSortMenu") {
    MultiCriteriaSort();
  } else if (name == "MprimerMHardSort") {
    HardSortPrimerList();
  } else if (name == "openTargetMenu") {
    OpenTargetMethod();
  } else if (name == "RunPCRMenu") {
    RunPCR_StartMethod();
  } else if (name == "CheckDimersMenu") {
    CheckDimerMain();
  } else if (name == "MFilePrint" || name == "MFileExportGraphics") {
    PrintResults(name == "MFilePrint");
  } else if (name == "MFilePageSetup") {
    PageSetup();
  } else if (name == "MprimerSearchForPrimers") {
    showDesignWindow();
  } else if (name == "REMenu") {
    showEnzymeWindow();
  } else if (name == "dCAPSmenu") {
    dCAPSAnalyse();
  } else if (name == "PreferencesMenu") {
    prefWindow_->ShowMe();
  } else if (name == "AboutMenu") {
    showAbout();
  } else if (name == "QuillonHelpMenu") {
    showHelp();
  } else if (name == "FeedbackMenu") {
    sendFeedback();
  } else if (name == "ActivateHElpTagsMenu") {
    toggleHelpTags();
  } else if (name == "FileQuit") {
    // Quitting goes through close(), so it takes the same path as the close box.
    close();
  } else if (runPrimerCommand(name)) {
  } else if (name.starts_with("Edit") || name.starts_with("Medit") ||
             name == "editPasteComplement") {
    // This also catches "EditChercher" and "EditChercherEncore", which editCommand handles first
    // whatever has the focus.
    editCommand(name);
  } else {
    return false;
  }
  return true;
}

// Find commands come first and do not depend on the focus. Next a cell being edited in the list is
// handled, and then the focused widget's type chooses the actions. On a marker canvas only Copy
// does anything.
void MainWindow::editCommand(const std::string& name) {
  if (name == "EditChercher") return EditChercher();
  if (name == "EditChercherEncore") return search_->findNext();
  if (activeObject_ == "PrimerListCell") return editListCell(name);
  QWidget* focus = QApplication::focusWidget();
  if (auto* canvas = qobject_cast<MarkerCanvas*>(focus)) {
    if (name == "EditCopy") canvas->copyPicture();
  } else if (auto* field = qobject_cast<UndoEditField*>(focus)) {
    if (name == "EditCopy") field->copy();
    if (name == "EditCutQK") field->editCut();
    if (name == "EditPasteQK") field->editPaste();
    if (name == "EditClearQK") field->editClear();
    if (name == "EditSelectAllQK") field->editSelectAll();
    if (name == "MeditUndo") field->Undo();
    // The shared commands above apply to every UndoEditField. The complement paste and the case
    // commands apply only to the target field.
    if (field != targetField_) return;
    if (name == "editPasteComplement") targetField_->editPasteComplement();
    if (name == "Medituppercase") targetField_->editUpperCase();
    if (name == "Meditlowercase") targetField_->editLowerCase();
    if (name == "MeditInvertCase") targetField_->editInvertCase();
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(focus)) {
    if (name == "EditCopy") area->copy();
    if (name == "EditSelectAllQK") area->selectAll();
  } else if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    if (name == "EditCopy") line->copy();
    if (name == "EditCutQK") line->cut();
    // The pasted text is simplified: runs of whitespace become one space and both ends are
    // trimmed, so "ab\n  cd " is inserted as "ab cd".
    if (name == "EditPasteQK") line->insert(QApplication::clipboard()->text().simplified());
    if (name == "EditClearQK") line->del();
    if (name == "EditSelectAllQK") line->selectAll();
    if (name == "MeditUndo") line->undo();
  }
}

// The Edit commands on the primer list cell being edited; the cell stays in editing and the
// list writes it back by the primer's UID.
void MainWindow::editListCell(const std::string& name) {
  QLineEdit* cell = primerList_->activeEditor();
  // With no cell editor open, no Edit command has anything to act on.
  if (!cell) return;
  if (name == "MeditUndo") {
    primerList_->undo();
  } else if (name == "EditPasteQK") {
    primerList_->pasteIntoCell();
  } else if (name == "EditCopy") {
    cell->copy();
  } else if (name == "EditCutQK") {
    cell->cut();
  } else if (name == "EditClearQK") {
    cell->del();
  } else if (name == "EditSelectAllQK") {
    cell->selectAll();
  } else if (name == "editPasteComplement") {
    // The complemented text replaces the clipboard's content before the list pastes it, so the
    // clipboard still holds the complement afterwards.
    const std::string clip = QApplication::clipboard()->text().toStdString();
    if (clip.empty()) return;
    QApplication::clipboard()->setText(
        QString::fromStdString(complement(trimTarget(clip, /*degenerateAllowed=*/true))));
    primerList_->pasteIntoCell();
  } else if (name == "Medituppercase" || name == "Meditlowercase" || name == "MeditInvertCase") {
    // The selection is recorded before insert() replaces it, so that the same range can be
    // selected again afterwards. When nothing is selected the command does nothing.
    const int start = cell->selectionStart();
    const int length = static_cast<int>(cell->selectedText().size());
    if (start < 0 || length == 0) return;
    const std::string selected = cell->selectedText().toStdString();
    const std::string changed =
        name == "Medituppercase"   ? QString::fromStdString(selected).toUpper().toStdString()
        : name == "Meditlowercase" ? QString::fromStdString(selected).toLower().toStdString()
                                   : invertcase(selected);
    cell->insert(QString::fromStdString(changed));
    cell->setSelection(start, length);
  }
}

void MainWindow::trackFocus(QWidget*, QWidget* now) {
  // Focus moving into another window leaves activeObject_ unchanged, except for the search string
  // field, so the Edit commands still aim at the main window's control while other windows are in
  // front. A null widget passes this test and clears activeObject_.
  if (now && now->window() != this && now->objectName() != "SearchString") return;
  activeObject_ = trackedNameOf(now);
}

// Tab 0 gives the focus to the target field, tab 1 to the primer list, and any other tab to the
// information field.
void MainWindow::focusTabControl(bool always) {
  QWidget* tab = tabs_->currentWidget();
  QWidget* focus = QApplication::focusWidget();
  if (!always && focus && tab->isAncestorOf(focus)) return;
  switch (tabs_->currentIndex()) {
    case 0:
      targetField_->setFocus();
      break;
    case 1:
      primerList_->setFocus();
      break;
    default:
      infoField_->setFocus();
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // When the mouse enters the tabs, focus moves only if no control of the current tab already
  // holds it.
  if (watched == tabs_ && event->type() == QEvent::Enter) focusTabControl(false);
  // The run button's tip is chosen again each time the pointer enters, because its text depends on
  // whether the button is enabled at that moment.
  if (watched == runButton_ && event->type() == QEvent::Enter) updateRunButtonHelp();
  // The strip shows the GC content above and the complexity below, whatever the help tags.
  if (watched == compositionCanvas_ && event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    compositionCanvas_->setToolTip(
        move->position().y() < compositionCanvas_->height() / 2.0 ? "GC%" : "Complexity");
  }
  // Over a match symbol the map's help tag would cover the symbol's own tip.
  if (watched == mapCanvas_ && event->type() == QEvent::ToolTip && symbols_->hoveredMatch() != 0)
    return true;
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showAbout() {
  // The dialog is made on the first request and reused after that; raising and activating it
  // brings an open dialog back to the front.
  if (!aboutDialog_) {
    aboutDialog_ = new AboutDialog(state_.texts(), state_.dialogs(), state_.urlOpener(), this);
  }
  aboutDialog_->show();
  aboutDialog_->raise();
  aboutDialog_->activateWindow();
}

void MainWindow::showHelp() {
  if (!helpWindow_) {
    helpWindow_ = new HelpWindow(state_.texts(), state_.dialogs(), this);
    // The help window is registered with the Window menu only once, when it is created.
    windowMenu_->track(helpWindow_);
  }
  helpWindow_->ShowMe();
}

void MainWindow::sendFeedback() {
  // The issues page address is built from the constant's data and size, so it does not depend on a
  // terminating null.
  openInBrowser(state_.texts(), state_.dialogs(), state_.urlOpener(),
                QString::fromUtf8(kIssuesPageUrl.data(), kIssuesPageUrl.size()), this);
}

void MainWindow::toggleHelpTags() {
  QAction* item = menuBar_->action("ActivateHElpTagsMenu");
  // The action toggled its own check mark before this runs.
  state_.preferences().HelpTagIsActive = item->isChecked();
  state_.markPreferencesChanged();
  if (item->isChecked())
    HelpTagON();
  else
    HelpTagOFF();
}

void MainWindow::HelpTagON() {
  mapCanvas_->setToolTip(state_.text("HTargetMapCanvasHelp"));
  listNameButton_->setToolTip(state_.text("HPrimerListLocalMenu"));
  defaultListButton_->setToolTip(state_.text("HDefautPrimerListButton"));
  primerList_->setHelpTagsEnabled(true);
  updateRunButtonHelp();
}

void MainWindow::HelpTagOFF() {
  // The primer list's own tip is cleared here, while HelpTagON leaves the list's tips to
  // setHelpTagsEnabled.
  for (QWidget* control :
       {mapCanvas_, static_cast<QWidget*>(primerList_), static_cast<QWidget*>(listNameButton_),
        static_cast<QWidget*>(defaultListButton_)}) {
    control->setToolTip({});
  }
  primerList_->setHelpTagsEnabled(false);
  updateRunButtonHelp();
}

void MainWindow::updateRunButtonHelp() {
  // With help tags off the run button has no tip at all, whether it is enabled or not.
  if (!menuBar_->action("ActivateHElpTagsMenu")->isChecked()) {
    runButton_->setToolTip({});
    return;
  }
  runButton_->setToolTip(
      state_.text(runButton_->isEnabled() ? "TRunPCRHelpTAg" : "TRunPCRnotEnabledHelpTag"));
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Only drags that carry URLs are accepted. The overlay is sized to the central widget and raised
  // so that it covers the panes while the drag lasts.
  if (!event->mimeData()->hasUrls()) return;
  dropFrame_->setGeometry(centralWidget()->rect());
  dropFrame_->raise();
  dropFrame_->show();
  event->acceptProposedAction();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent*) { dropFrame_->hide(); }

void MainWindow::dropEvent(QDropEvent* event) {
  dropFrame_->hide();
  // Local files open in drop order, each through Event_OpenDocument, which holds them while a task
  // runs. Non-local URLs are ignored, yet the drop is still accepted.
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) Event_OpenDocument(url.toLocalFile());
  }
  event->acceptProposedAction();
}

}  // namespace quillon::ui
