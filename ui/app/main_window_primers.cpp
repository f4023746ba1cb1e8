// The main window's primer list: its document, opening and saving it.
#include "ui/app/main_window.h"
#include "ui/tasks/target_profile_task.h"

namespace quillon::ui {

bool MainWindow::closeDocuments() {
  profileTask_->cancelAndWait();
  return true;
}

void MainWindow::OpenDefaultPrimerList() {}

}  // namespace quillon::ui
