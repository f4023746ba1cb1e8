// The main window's PCR run: the start checks, the search on a worker with its progress
// window, and the report of what it found.
#include <QMenu>
#include <utility>

#include "engine/analysis/end_dimers.h"
#include "engine/session/pcr_run.h"
#include "engine/user_error.h"
#include "ui/app/main_window.h"
#include "ui/models/primer_list_model.h"
#include "ui/tasks/heavy_task_timer.h"
#include "ui/tasks/progress_window.h"
#include "ui/tasks/target_profile_task.h"
#include "ui/widgets/primer_list_view.h"

namespace quillon::ui {
namespace {

// The search stops after the primer that brings the matches above this, so that a list
// ticked by mistake against a genome does not bury the window.
constexpr std::int64_t kMatchMaxNumber = 100;

}  // namespace

// The three checks before a run, each with its message and no other effect.
bool MainWindow::checkPcrStart() {
  const auto target = state_.workspace().target();
  const char* refusal = nullptr;
  if (!target || target->length() == 0) {
    refusal = "TPasDeSequence";
  } else if (store_.primerCount() == 0) {
    refusal = "TNoPrimerInList";
  } else if (primerModel_->checkedCount() < 1) {
    refusal = "TNoCheckedPrimer";
  }
  if (refusal) state_.dialogs().tell(this, state_.text(refusal));
  return refusal == nullptr;
}

void MainWindow::RunPCR_StartMethod() {
  if (runner_->isRunning()) {
    state_.dialogs().tell(this, HeavyTaskTimer::kBusyMessage);
    return;
  }
  if (!checkPcrStart()) return;
  PcrRunSettings settings;
  settings.checkedRows = checkedRows();
  settings.ampliconLimit = ampliconLimitField_->text().toLongLong();
  settings.maxMatches = kMatchMaxNumber;
  // The window pairs the matches itself, so that a new limit needs no new search.
  settings.matchesOnly = true;
  PcrJob job;
  try {
    job = preparePcrRun(state_.workspace(), std::move(settings));
  } catch (const UserError& error) {
    state_.dialogs().tell(this, QString::fromUtf8(error.what()));
    return;
  }
  CleanAmpObjects();
  JobInputs inputs = job;
  RunOptions options;
  options.owner = this;
  options.progress = progressWindow_;
  TaskCallbacks<PcrRunResult> callbacks;
  callbacks.done = [this, inputs = std::move(inputs)](PcrRunResult&& result) mutable {
    onTaskEnded();
    RunPCR_HT_PostAction(std::move(result), std::move(inputs));
  };
  // The runner tells the user that the results are incomplete.
  callbacks.cancelled = [this](std::optional<PcrRunResult>&&) {
    onTaskEnded();
    return false;
  };
  callbacks.failed = [this](const std::string& reason) {
    onTaskEnded();
    state_.dialogs().tell(this, QString::fromStdString(reason));
  };
  callbacks.tick = [this] { busyWheel_->setVisible(runner_->isRunning()); };
  taskRunning_ = true;
  runner_->run<PcrRunResult>(
      options, [job = std::move(job)](TaskProgress& progress) { return runPcr(job, progress); },
      std::move(callbacks));
}

// The matches become symbols on the map and the pairs facing each other within the limit
// become amplicon bars; a search stopped for too many matches says so first.
void MainWindow::RunPCR_HT_PostAction(PcrRunResult&& result, JobInputs&& inputs) {
  for (const std::string& warning : result.warnings) {
    state_.dialogs().tell(this, QString::fromStdString(warning));
  }
  showRun(std::move(result.queue), std::move(inputs));
  statusLine_->setText(
      tr("%1 primer sites, %2 amplicons").arg(results_.matchCount()).arg(results_.ampliconCount()));
}

void MainWindow::CheckDimerMain() {
  std::vector<NamedPrimer> primers;
  for (const PrimerRecord& row : checkedRows()) {
    primers.push_back({row[kSequenceColumn], row[kIDColumn]});
  }
  const Workspace& workspace = state_.workspace();
  try {
    const std::string report =
        quillon::CheckDimerMain(primers, workspace.qualitySettings(), *workspace.tables());
    // An empty panel would look as if the command had done nothing.
    showInformation(report.empty() ? state_.text("TNoEndDimer") : QString::fromStdString(report));
  } catch (const UserError& error) {
    state_.dialogs().tell(this, QString::fromUtf8(error.what()));
  }
}

void MainWindow::Presets_Open() {
  QMenu* menu = presetButton_->menu();
  menu->clear();
  const Preferences& preferences = state_.preferences();
  for (std::size_t index = 0; index < preferences.Pref_Presets.size(); ++index) {
    QAction* item = menu->addAction(QString::fromStdString(preferences.Pref_Presets[index].Name),
                                    this, [this, index] { Presets_Action(index); });
    item->setCheckable(true);
    item->setChecked(std::cmp_equal(index, preferences.Choosen_preset));
  }
}

void MainWindow::Presets_Action(std::size_t index) {
  Preferences& preferences = state_.preferences();
  if (index >= preferences.Pref_Presets.size()) return;
  try {
    state_.workspace().setPreset(preferences.Pref_Presets[index]);
  } catch (const UserError& error) {
    state_.dialogs().tell(this, QString::fromUtf8(error.what()));
    return;
  }
  presetButton_->setText(QString::fromStdString(preferences.Pref_Presets[index].Name));
  if (std::cmp_not_equal(index, preferences.Choosen_preset)) {
    preferences.Choosen_preset = static_cast<std::int64_t>(index);
    state_.markPreferencesChanged();
  }
}

void MainWindow::onTaskEnded() {
  taskRunning_ = false;
  busyWheel_->hide();
  // Files handed over during the run were held so as not to change what it read.
  std::vector<QString> held;
  held.swap(heldDocuments_);
  for (const QString& path : held) Event_OpenDocument(path);
}

}  // namespace quillon::ui
