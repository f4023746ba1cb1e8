// The main window's target: opening it, and the target update that follows every change of
// the editor's text.
#include <QFileInfo>

#include "engine/display/selection_summary.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/session/workspace.h"
#include "engine/targets/circular_origin.h"
#include "engine/user_error.h"
#include "ui/app/main_window.h"
#include "ui/map/amplicon_area.h"
#include "ui/map/target_map_panel.h"
#include "ui/tasks/target_profile_task.h"
#include "ui/widgets/information_panel.h"
#include "ui/widgets/target_field.h"
#include "ui/widgets/undo_edit_field.h"
#include "ui/windows/restriction_enzymes_window.h"

namespace quillon::ui {

void MainWindow::connectTargetField() {
  // Whether the bases changed is checked against the workspace's copy, whatever the field says.
  connect(targetField_, &TargetField::targetTextChanged, this,
          [this](bool) { TargetField_TextChange(); });
  connect(targetField_, &TargetField::openTargetRequested, this, &MainWindow::OpenTargetMethod);
  connect(targetField_, &TargetField::findRequested, this, [this] { runCommand("EditChercher"); });
  connect(targetField_, &TargetField::findNextRequested, this,
          [this] { runCommand("EditChercherEncore"); });
  connect(targetField_, &TargetField::runPcrRequested, this, [this] { runCommand("RunPCRMenu"); });
  connect(targetField_, &TargetField::filesDropped, this, [this](const QStringList& paths) {
    for (const QString& path : paths) Event_OpenDocument(path);
  });
  connect(targetField_, &QPlainTextEdit::selectionChanged, this,
          &MainWindow::UpdateSelectionMapAndInfo);
  connect(targetField_, &TargetField::zoomRequested, this,
          [this](int code) { mapPanel_->zoom(zoomModeOf(code), targetSelection()); });
  connect(targetField_, &TargetField::setOriginRequested, this,
          [this](qsizetype base) { SetOrigin(base); });
  connect(targetField_, &TargetField::fontSizeChanged, this, [this](int points) {
    state_.preferences().UserFontSizes["Target"] = std::to_string(points);
    state_.markPreferencesChanged();
  });
}

TargetSelection MainWindow::targetSelection() const {
  return {targetField_->selectionStart(), targetField_->selectionLength()};
}

// The summary above the editor: the selection's extent, and its rating as a primer when it
// is primer-sized.
void MainWindow::UpdateSelectionMapAndInfo() {
  const auto target = state_.workspace().target();
  const std::string_view text = target ? std::string_view(target->text) : std::string_view();
  const Workspace& workspace = state_.workspace();
  selectionSummary_->setText(QString::fromStdString(selectionSummary(
      text, targetSelection(), state_.texts(), workspace.qualitySettings(), *workspace.tables())));
  mapPanel_->setSelection(targetSelection());
}

// The bases rotate as one edit, so Undo brings the old origin back.
void MainWindow::SetOrigin(std::int64_t position) {
  const QString text = targetField_->toPlainText();
  const std::string rotated = quillon::SetOrigin(text.toStdString(), position);
  if (rotated.size() != static_cast<std::size_t>(text.size()) || position <= 1) return;
  targetField_->KeepBuffer();
  targetField_->replaceTextRange(0, text.size(), QString::fromStdString(rotated));
}

QString MainWindow::targetName() const { return targetNameField_->toPlainText(); }

void MainWindow::TargetField_TextChange() {
  std::string text = targetField_->toPlainText().toStdString();
  Workspace& workspace = state_.workspace();
  CleanAmpObjects();
  mapPanel_->setTarget(text, FindUpperAndLowercasesBoundaries(text));
  // A change of letter case keeps the upper-case copy, its indexes and the profile; the
  // workspace checks that only the case changed.
  if (!workspace.setTargetCase(text)) {
    workspace.setTargetWithoutProfile(targetName().toStdString(), std::move(text));
    const auto target = workspace.target();
    if (target->length() > 0) {
      profileTask_->start(target->indexed);
    } else {
      profileTask_->cancelAndWait();
    }
  }
  showProfile();
  updateResultsHint();
  updateRunButton();
}

// The composition strip and the amplicon scores read only a finished profile of the bases
// shown: while the profile task rebuilds it, the strip stays empty.
void MainWindow::showProfile() {
  shownTarget_ = state_.workspace().target();
  const bool built = shownTarget_ && shownTarget_->profileBuilt;
  mapPanel_->setProfile(built ? &shownTarget_->profile : nullptr);
  if (built && results_.profileArrived(shownTarget_)) ampliconArea_->update();
}

void MainWindow::onProfileBuilt(std::shared_ptr<const IndexedTarget> target,
                                TargetCompositionProfile profile) {
  state_.workspace().installProfile(target, std::move(profile));
  showProfile();
}

void MainWindow::setTarget(const QString& name, const QString& text) {
  targetNameField_->setPlainText(name);
  targetField_->setPlainText(text);
  tabs_->setCurrentIndex(0);
}

void MainWindow::OpenTargetMethod() {
  const auto file = state_.dialogs().chooseFileToOpen(
      this, state_.text("MOpenTarget"), {},
      tr("Sequences (*.fasta *.fa *.fas *.fna *.seq *.txt *.gb *.gbk *.ape *.embl *.gcg *.xdna);;"
         "All files (*)"));
  if (file) loadTargetFile(*file);
}

void MainWindow::loadTargetFile(const QString& path) {
  try {
    const TargetReading reading = readUsableTarget(path.toStdString());
    setTarget(QString::fromStdString(reading.name), QString::fromStdString(reading.sequence));
  } catch (const UserError& error) {
    state_.dialogs().tell(this, QString::fromUtf8(error.what()));
  }
}

void MainWindow::Event_OpenDocument(const QString& path) {
  // A file handed over while a task runs would change what the worker reads: it waits.
  if (taskRunning_) {
    heldDocuments_.push_back(path);
    return;
  }
  const QString suffix = QFileInfo(path).suffix();
  if (suffix.compare("qpl", Qt::CaseInsensitive) == 0) {
    openPrimerList(path);
  } else if (suffix.compare("qrl", Qt::CaseInsensitive) == 0) {
    // An enzyme list is no target: it replaces the list of the enzyme window.
    showEnzymeWindow()->openList(path);
  } else {
    loadTargetFile(path);
  }
}

void MainWindow::updateRunButton() {
  const auto target = state_.workspace().target();
  const bool hasTarget = target && target->length() > 0;
  runButton_->setEnabled(hasTarget && menuState().checkedCount > 0);
  updateRunButtonHelp();
}

void MainWindow::showInformation(const QString& text) {
  information_->WriteInfo(text);
  tabs_->setCurrentIndex(2);
}

}  // namespace quillon::ui
