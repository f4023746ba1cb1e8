// The main window's target: opening it, and the target update that follows every change of
// the editor's text.
#include <QFileInfo>

#include "engine/session/workspace.h"
#include "engine/user_error.h"
#include "ui/app/main_window.h"
#include "ui/tasks/target_profile_task.h"

namespace quillon::ui {

void MainWindow::TargetField_TextChange() {
  std::string text = targetField_->toPlainText().toStdString();
  Workspace& workspace = state_.workspace();
  // A change of letter case keeps the upper-case copy, its indexes and the profile.
  if (!workspace.setTargetCase(text)) {
    workspace.setTargetWithoutProfile(targetNameField_->text().toStdString(), std::move(text));
    const auto target = workspace.target();
    if (target->length() > 0) {
      profileTask_->start(target->indexed);
    } else {
      profileTask_->cancelAndWait();
    }
  }
  updateRunButton();
}

void MainWindow::onProfileBuilt(std::shared_ptr<const IndexedTarget> target,
                                TargetCompositionProfile profile) {
  state_.workspace().installProfile(target, std::move(profile));
}

void MainWindow::setTarget(const QString& name, const QString& text) {
  targetNameField_->setText(name);
  targetField_->setPlainText(text);
  tabs_->setCurrentIndex(0);
}

void MainWindow::OpenTargetMethod() {
  const auto file = state_.dialogs().chooseFileToOpen(this, state_.text("MOpenTarget"), {}, {});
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
  loadTargetFile(path);
}

void MainWindow::updateRunButton() {
  const auto target = state_.workspace().target();
  const bool hasTarget = target && target->length() > 0;
  runButton_->setEnabled(hasTarget && menuState().checkedCount > 0);
  updateRunButtonHelp();
}

void MainWindow::showInformation(const QString& text) {
  infoField_->setPlainText(text);
  tabs_->setCurrentIndex(2);
}

}  // namespace quillon::ui
