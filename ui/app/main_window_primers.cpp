// The main window's primer list: its commands, its document, opening and saving it.
#include <QMenu>

#include "engine/analysis/primer_rater.h"
#include "engine/prefs/file_reference.h"
#include "ui/app/dialog_prompts.h"
#include "ui/app/main_window.h"
#include "ui/models/primer_list_model.h"
#include "ui/tasks/heavy_task_timer.h"
#include "ui/tasks/target_profile_task.h"
#include "ui/widgets/primer_details_panel.h"
#include "ui/widgets/primer_filter_field.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/windows/color_codes_window.h"
#include "ui/windows/design_window.h"

namespace quillon::ui {

// The model gets a rater built from the workspace's current quality settings and tables;
// applyConfirmedPreferences follows this with rateAgain so that the rows shown are rated by the
// new rater.
void MainWindow::updatePrimerRater() {
  const Workspace& workspace = state_.workspace();
  primerModel_->setRater(makePrimerRater(workspace.qualitySettings(), *workspace.tables()));
}

// The rater is replaced before rateAgain runs, so the rows are rated again under the confirmed
// settings; the preset button then shows the name of the workspace's current preset.
void MainWindow::applyConfirmedPreferences() {
  updatePrimerRater();
  primerModel_->rateAgain();
  presetButton_->setText(QString::fromStdString(state_.workspace().preset().Name));
}

void MainWindow::connectPrimerList() {
  connect(primerModel_, &PrimerListModel::checkedCountChanged, this, [this] { updateRunButton(); });
  // Every change to the list's contents marks the file as changed, which is what closing and
  // saving later ask about.
  connect(primerModel_, &PrimerListModel::contentsChanged, this,
          [this] { PrimerListFile->SetContentsChanged(true); });
  connect(primerList_, &PrimerListBox::primerSelected, details_, &PrimerDetailsPanel::ShowFields);
  connect(primerList_, &PrimerListBox::runPcrRequested, this, [this] { runCommand("RunPCRMenu"); });
  connect(primerList_, &PrimerListBox::openPrimerListRequested, this,
          [this] { runCommand("OpenPrimerMenu"); });
  connect(primerList_, &PrimerListBox::familyEditRequested, this,
          [this](const QString& uid, qint64 familyRow) {
            families_->ShowMe(uid.toStdString(), familyRow);
          });
  // Column widths are restored from their stored text form before the list is shown.
  primerList_->setColumnWidthsText(
      QString::fromStdString(state_.preferences().PrimerListBoxColumnWidths));
  const auto& fonts = state_.preferences().UserFontSizes;
  if (const auto size = fonts.find("PrimerList"); size != fonts.end()) {
    // std::atoi gives 0 for text that is not a number, so a stored "abc" or "0" keeps the view's
    // own font size; only a positive value is applied.
    if (const int points = std::atoi(size->second.c_str()); points > 0) {
      primerList_->setFontPointSize(points);
    }
  }
  // A size changed in the view is stored back as text under the same "PrimerList" key that is read
  // above.
  connect(primerList_, &PrimerListBox::fontSizeChanged, this, [this](int points) {
    state_.preferences().UserFontSizes["PrimerList"] = std::to_string(points);
    state_.markPreferencesChanged();
  });
  // The filter's third argument is not used here; only the text and the field reach the view.
  connect(primerFilter_, &PrimerFilter::filterChanged, this,
          [this](const QString& text, PrimerSearchField field, bool) {
            primerList_->applyFilter(text, field);
          });
}

// The records follow the order of checkedUIDs; a checked UID with no row (rowOfUID below zero) is
// skipped, so the result can be shorter than the checked count.
std::vector<PrimerRecord> MainWindow::checkedRows() const {
  std::vector<PrimerRecord> rows;
  for (const std::string& uid : primerModel_->checkedUIDs()) {
    const int row = primerModel_->rowOfUID(uid);
    if (row >= 0) rows.push_back(primerModel_->record(row));
  }
  return rows;
}

// Returns true when the name is one of the primer list's commands and false otherwise, so that the
// caller can route the name elsewhere.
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
  } else if (name == "NewPrimerListMenu") {
    NewPrimerList();
  } else if (name == "OpenPrimerMenu") {
    OpenPrimerMethod();
  } else if (name == "FileSavePrimers") {
    savePrimerList(false);
  } else if (name == "MFileMSaveAs") {
    savePrimerList(true);
  } else if (name == "LoadFamillyMenu") {
    families_->LoadFamilly();
  } else {
    return false;
  }
  return true;
}

void MainWindow::createPrimerListDocument() {
  // The prompts and the list document are made first: the file item keeps a raw pointer to the
  // prompts and the load and save handlers of the document.
  prompts_ = std::make_unique<DialogPrompts>(state_.dialogs(), this);
  listDocument_ = std::make_unique<PrimerListDocument>(store_, state_.workspace());
  DocumentContext context;
  context.texts = &state_.texts();
  context.prompts = prompts_.get();
  context.modifiedMark = [this](bool changed) { setWindowModified(changed); };
  PrimerListFile = std::make_unique<QKFolderItem>(std::nullopt, primerListFileType(state_.texts()),
                                                  listDocument_->loadHandler(),
                                                  listDocument_->saveHandler(), std::move(context));
  lockPoll_ = new QTimer(this);
  // The timer ticks at the file item's lock poll period, but it runs only while SetPrimerListFile
  // or pollForeignLock find the item polling.
  lockPoll_->setInterval(static_cast<int>(QKFolderItem::kLockPollPeriod.count()));
  connect(lockPoll_, &QTimer::timeout, this, &MainWindow::pollForeignLock);
  primerList_->setEmptyListFileHandler(
      [this]() -> std::optional<QString> {
        // The first handler returns the short name to offer for removal when the list is empty, or
        // nullopt when removal cannot be offered.
        if (!PrimerListFile->canOfferRemoval()) return std::nullopt;
        return QString::fromStdString(PrimerListFile->ShortName());
      },
      [this] {
        const auto file = PrimerListFile->mFolderItem();
        // Preferences are marked changed only when the file was actually in the recent list.
        if (file && RemoveRecentPrimerList(state_.preferences(), *file)) {
          state_.markPreferencesChanged();
        }
        PrimerListFile->removeFromDisk();
        SetPrimerListFile();
      });
  connect(listNameButton_, &QPushButton::clicked, this, &MainWindow::showRecentLists);
  connect(defaultListButton_, &QRadioButton::clicked, this, &MainWindow::makeDefaultList);
}

void MainWindow::OpenPrimerMethod() {
  const auto file = state_.dialogs().chooseFileToOpen(
      this, state_.text("MOpenPrimerList"), {},
      nameFilterOf(primerListFileType(state_.texts())) + ";;" + tr("All files (*)"));
  // A cancelled dialog gives no file and leaves the current list as it is.
  if (file) openPrimerList(*file);
}

bool MainWindow::openPrimerList(const QString& path) {
  const std::filesystem::path file = path.toStdString();
  if (!PrimerListFile->Open(file) || !PrimerListFile->FileIsOpen()) {
    // A refused file leaves the document without one: the list shown is no longer tied to
    // any file, and saving it asks where.
    SetPrimerListFile();
    return false;
  }
  // Setting this keeps OpenDefaultPrimerList from replacing a list opened here.
  listOpened_ = true;
  primerModel_->reload();
  primerFilter_->InitialiseMenus(true);
  // The previous search is forgotten, so Find next does not continue from rows of the old list.
  listSearch_.forget();
  SetPrimerListFile();
  // Notices from loading are shown only after the new list, its name and its tab are in place.
  for (const std::string& notice : listDocument_->loadNotices()) {
    state_.dialogs().tell(this, QString::fromStdString(notice));
  }
  tabs_->setCurrentIndex(1);
  return true;
}

void MainWindow::NewPrimerList() {
  // close returns false when the user declines, and then the current list stays untouched.
  if (!PrimerListFile->close()) return;
  PrimerListFile->reset(std::nullopt);
  // The store is emptied before the model reloads, so the model reads an empty list.
  store_ = PrimerStore{};
  primerModel_->reload();
  primerFilter_->InitialiseMenus(true);
  listSearch_.forget();
  listOpened_ = true;
  SetPrimerListFile();
  tabs_->setCurrentIndex(1);
}

void MainWindow::savePrimerList(bool saveAs) {
  // The name button and the recent list are refreshed only after a successful save, which picks up
  // the new name after Save as.
  if (PrimerListFile->Save(saveAs)) SetPrimerListFile();
}

void MainWindow::SetPrimerListFile() {
  const auto& file = PrimerListFile->mFolderItem();
  const bool open = file && PrimerListFile->FileIsOpen();
  listNameButton_->setText(open ? QString::fromStdString(PrimerListFile->ShortName())
                                : state_.text("TNoPrimerFile"));
  Preferences& preferences = state_.preferences();
  defaultListButton_->setEnabled(open);
  // The && order matters: *file is read only when open is true, and an empty default path never
  // counts as a match.
  defaultListButton_->setChecked(open && !preferences.DefaultPrimerListFolderItem.empty() &&
                                 fileReference(preferences.DefaultPrimerListFolderItem) ==
                                     fileReference(*file));
  if (open) {
    AddRecentPrimerList(preferences, *file);
    state_.markPreferencesChanged();
  }
  // The lock poll runs only while the file item says it is polling; otherwise the timer is
  // stopped.
  if (PrimerListFile->isPollingForeignLock()) {
    lockPoll_->start();
  } else {
    lockPoll_->stop();
  }
}

void MainWindow::pollForeignLock() {
  PrimerListFile->TimerAction();
  // The timer stops itself as soon as the file item no longer needs polling.
  if (!PrimerListFile->isPollingForeignLock()) lockPoll_->stop();
}

void MainWindow::showRecentLists() {
  QMenu menu(this);
  const Preferences& preferences = state_.preferences();
  const std::string defaultList = preferences.DefaultPrimerListFolderItem.empty()
                                      ? std::string{}
                                      : fileReference(preferences.DefaultPrimerListFolderItem);
  for (const std::string& reference : preferences.RecentPrimerList) {
    QString caption = QString::fromStdString(std::filesystem::path(reference).filename().string());
    if (reference == defaultList) caption += " [" + state_.text("LDefault") + "]";
    QAction* item = menu.addAction(caption);
    connect(item, &QAction::triggered, this, [this, reference] {
      // The file's existence is checked at click time, since a listed file may have been moved or
      // deleted since it was recorded.
      if (!regularFileExists(reference)) {
        state_.dialogs().tell(this, "Can't open the file :(");
        return;
      }
      openPrimerList(QString::fromStdString(reference));
    });
  }
  menu.addSeparator();
  connect(menu.addAction(state_.text("TNoPrimerFile")), &QAction::triggered, this,
          &MainWindow::OpenPrimerMethod);
  // exec blocks until the menu closes; it opens just below the name button.
  menu.exec(listNameButton_->mapToGlobal(QPoint(0, listNameButton_->height())));
}

void MainWindow::makeDefaultList() {
  const auto& file = PrimerListFile->mFolderItem();
  if (!file || !PrimerListFile->FileIsOpen()) {
    // A click checks the radio button, so it is unchecked again when no file is open to become the
    // default.
    defaultListButton_->setChecked(false);
    return;
  }
  // Both the path and its file reference are stored; SetPrimerListFile and showRecentLists compare
  // references.
  state_.preferences().DefaultPrimerListFolderItem = *file;
  state_.preferences().DefaultPrimerListSaveInfo = fileReference(*file);
  state_.markPreferencesChanged();
  defaultListButton_->setChecked(true);
}

bool MainWindow::closeDocuments() {
  // No worker may outlive what it reads: a running search is stopped and awaited first.
  if (runner_->isRunning()) {
    runner_->cancelAndWait();
    onTaskEnded();
  }
  // The profile task and the design window's search are stopped whether or not the PCR runner was
  // busy.
  profileTask_->cancelAndWait();
  if (designWindow_) designWindow_->stopSearch();
  // The enzyme list closes after the primer list, with the same all-or-nothing questions.
  std::vector<QKFolderItem*> documents = {PrimerListFile.get()};
  if (state_.hasEnzymeList()) documents.push_back(&state_.enzymeList().document());
  // false means the user cancelled a question; nothing is closed and the enzyme save info is left
  // alone.
  if (!closeDocumentsTogether(documents)) return false;
  if (state_.hasEnzymeList()) {
    Preferences& preferences = state_.preferences();
    const std::string saveInfo =
        state_.enzymeList().saveInfo(preferences.RestrictionEnzymeSaveInfo);
    // Preferences are marked changed only when the enzyme list's save info differs from the stored
    // one.
    if (saveInfo != preferences.RestrictionEnzymeSaveInfo) {
      preferences.RestrictionEnzymeSaveInfo = saveInfo;
      state_.markPreferencesChanged();
    }
  }
  return true;
}

void MainWindow::OpenDefaultPrimerList() {
  // A list the user opened meanwhile (double-clicked at start) is not replaced.
  if (listOpened_) return;
  const std::filesystem::path& file = state_.preferences().DefaultPrimerListFolderItem;
  // A default that is empty or no longer a regular file opens nothing and shows no message.
  if (!file.empty() && regularFileExists(file))
    openPrimerList(QString::fromStdString(file.string()));
}

}  // namespace quillon::ui
