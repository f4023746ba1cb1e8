// The main window's primer list: its commands, its document, opening and saving it.
#include "engine/analysis/primer_rater.h"
#include "ui/app/main_window.h"
#include "ui/models/primer_list_model.h"
#include "ui/tasks/heavy_task_timer.h"
#include "ui/tasks/target_profile_task.h"
#include "ui/widgets/primer_details_panel.h"
#include "ui/widgets/primer_filter_field.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/windows/color_codes_window.h"

namespace quillon::ui {

void MainWindow::updatePrimerRater() {
  const Workspace& workspace = state_.workspace();
  primerModel_->setRater(makePrimerRater(workspace.qualitySettings(), *workspace.tables()));
}

void MainWindow::connectPrimerList() {
  connect(primerModel_, &PrimerListModel::checkedCountChanged, this, [this] { updateRunButton(); });
  connect(primerModel_, &PrimerListModel::contentsChanged, this,
          [this] { setWindowModified(true); });
  connect(primerList_, &PrimerListBox::primerSelected, details_, &PrimerDetailsPanel::ShowFields);
  connect(primerList_, &PrimerListBox::runPcrRequested, this, [this] { runCommand("RunPCRMenu"); });
  connect(primerList_, &PrimerListBox::openPrimerListRequested, this,
          [this] { runCommand("OpenPrimerMenu"); });
  connect(primerList_, &PrimerListBox::familyEditRequested, this,
          [this](const QString& uid, qint64 familyRow) {
            families_->ShowMe(uid.toStdString(), familyRow);
          });
  connect(primerFilter_, &PrimerFilter::filterChanged, this,
          [this](const QString& text, PrimerSearchField field, bool) {
            primerList_->applyFilter(text, field);
          });
}

std::vector<PrimerRecord> MainWindow::checkedRows() const {
  std::vector<PrimerRecord> rows;
  for (const std::string& uid : primerModel_->checkedUIDs()) {
    const int row = primerModel_->rowOfUID(uid);
    if (row >= 0) rows.push_back(primerModel_->record(row));
  }
  return rows;
}

bool MainWindow::runPrimerCommand(const std::string& name) {
  if (name == "CheckAllMenu") {
    primerList_->CheckAllMethod();
  } else if (name == "UncheckAllMenu") {
    primerList_->UncheckAllMethod();
  } else if (name == "CheckNonDegMenu") {
    primerList_->CheckNonDegMethod();
  } else if (name == "CheckSelectedPrimers") {
    primerList_->CheckSelectedPrimers();
  } else if (name == "DeleteCheckedPrimersMenu") {
    primerList_->DeleteCheckedPrimers();
  } else if (name == "AddPrimerMenu") {
    // A row is added whenever a list is present, saved or not.
    tabs_->setCurrentIndex(1);
    primerList_->addNewPrimer();
  } else if (name == "LoadFamillyMenu") {
    families_->LoadFamilly();
  } else {
    return false;
  }
  return true;
}

bool MainWindow::closeDocuments() {
  // No worker may outlive what it reads: a running search is stopped and awaited first.
  if (runner_->isRunning()) {
    runner_->cancelAndWait();
    onTaskEnded();
  }
  profileTask_->cancelAndWait();
  return true;
}

void MainWindow::OpenDefaultPrimerList() {}

}  // namespace quillon::ui
