// The main window's delimited import and export of primers, and the two list sorts that go
// through a dialog: by several criteria, and the permanent one.
#include <QFileInfo>
#include <random>

#include "engine/analysis/primer_rater.h"
#include "engine/io/file_io.h"
#include "engine/primers/delimited_export.h"
#include "engine/primers/delimited_import.h"
#include "engine/primers/primer_sort.h"
#include "engine/user_error.h"
#include "ui/app/main_window.h"
#include "ui/dialogs/export_options_dialog.h"
#include "ui/dialogs/multi_sort_dialog.h"
#include "ui/models/primer_list_model.h"
#include "ui/widgets/primer_filter_field.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

// The preview shows the start of the file only: enough to recognise its columns, while a
// file of a million lines would take the text area minutes to lay out.
constexpr qsizetype kPreviewCharacters = 64 * 1024;

QString previewOf(const std::string& text) {
  return QString::fromUtf8(
      text.data(), static_cast<qsizetype>(std::min<std::size_t>(text.size(), kPreviewCharacters)));
}

// The name a new list takes from an imported file: the file's name up to its first ".".
QString listNameOf(const QString& path) { return QFileInfo(path).fileName().section('.', 0, 0); }

}  // namespace

// One chooser for the whole run, made on first use, so the user's columns stay chosen.
ExportOptionsDialog& MainWindow::columnChooser() {
  auto* chooser = findChild<ExportOptionsDialog*>();
  if (!chooser) chooser = new ExportOptionsDialog(state_.texts(), this);
  return *chooser;
}

void MainWindow::ImportPrimerList() {
  UserDialogs& dialogs = state_.dialogs();
  const auto path = dialogs.chooseFileToOpen(this, state_.text("TImportPrimerTitle"), {},
                                             tr("Text files (*.txt *.tsv *.csv *.xls);;All "
                                                "files (*)"));
  if (!path) return;
  std::string text;
  try {
    text = readWholeFile(path->toStdString());
  } catch (const UserError& error) {
    dialogs.tell(this, QString::fromUtf8(error.what()));
    return;
  }
  ExportOptionsDialog& chooser = columnChooser();
  if (!chooser.ShowMe(true, previewOf(text))) return;

  DelimitedImportOptions options;
  options.ChoosenColumn = chooser.choice().ChoosenColumn;
  options.skipTitleLine = chooser.optionChecked();
  options.findSequenceColumn = false;  // the user chose the columns: follow the choice
  const PrimerListTexts listTexts = PrimerListTexts::from(state_.texts());
  DelimitedPrimerFile file;
  try {
    // A choice that does not fit the file is refused before the list is touched.
    file = readDelimitedPrimerFile(text, options, listTexts);
    importedColumns(file, options, listTexts);
  } catch (const UserError& error) {
    dialogs.tell(this, QString::fromUtf8(error.what()));
    return;
  }

  Question where;
  where.message = state_.text("TAddAfterOrNewPrimerListChoice");
  where.buttons = {state_.text("BAdd2currentList"), state_.text("BNewList"),
                   state_.text("BCancel")};
  where.cancelButton = 3;
  const int answer = dialogs.ask(this, where).button;
  if (answer != 1 && answer != 2) return;
  const bool newList = answer == 2;

  // The primers are read into a copy: a failure half-way leaves the list as it was, and the
  // current list is closed (perhaps saved) only once the new one is complete.
  PrimerStore imported = newList ? PrimerStore{} : store_;
  DelimitedImportSummary summary;
  try {
    const Workspace& workspace = state_.workspace();
    std::mt19937 random(std::random_device{}());
    summary = quillon::ImportPrimerList(
        file, options, imported, random,
        makePrimerRater(workspace.qualitySettings(), *workspace.tables()), listTexts);
  } catch (const UserError& error) {
    dialogs.tell(this, qt(listTexts.TImportFileProblem), QString::fromUtf8(error.what()));
    return;
  }
  if (newList) {
    if (!PrimerListFile->close()) return;
    PrimerListFile->reset(std::nullopt);
  }
  store_ = std::move(imported);
  primerModel_->reload();
  primerFilter_->InitialiseMenus(true);
  listSearch_.forget();
  listOpened_ = true;
  SetPrimerListFile();
  if (newList) listNameButton_->setText(listNameOf(*path));
  PrimerListFile->SetContentsChanged(true);
  tabs_->setCurrentIndex(1);

  QStringList notices;
  if (const std::string skipped = skippedLinesNotice(summary, listTexts); !skipped.empty()) {
    notices << qt(skipped);
  }
  for (const std::string& notice : summary.notices) notices << qt(notice);
  if (!notices.isEmpty()) dialogs.tell(this, notices.join('\n'));
}

void MainWindow::exportcheckedPrimers() {
  ExportOptionsDialog& chooser = columnChooser();
  if (!chooser.ShowMe(false)) return;
  UserDialogs& dialogs = state_.dialogs();
  const auto path =
      dialogs.chooseFileToSave(this, state_.text("TExportCheckedPrimersAs"), "primers selection",
                               tr("Spreadsheet, tab-separated (*.xls);;Text, "
                                  "semicolon-separated (*.csv)"));
  if (!path) return;
  const std::filesystem::path file = path->toStdString();
  DelimitedExportOptions options;
  options.ChoosenColumn = chooser.choice().ChoosenColumn;
  options.ChoosenHeadings = chooser.choice().ChoosenHeadings;
  options.addHeaders = chooser.optionChecked();
  options.delimiter = exportDelimiterFor(file);
  // The ticked rows as the list shows them, top to bottom.
  std::vector<PrimerRecord> rows;
  for (const int row : primerList_->shownSourceRows()) {
    if (primerModel_->isChecked(row)) rows.push_back(primerModel_->record(row));
  }
  try {
    quillon::exportcheckedPrimers(file, rows, store_, options,
                                  PrimerListTexts::from(state_.texts()));
  } catch (const UserError& error) {
    dialogs.tell(this, QString::fromUtf8(error.what()));
  }
}

void MainWindow::MultiCriteriaSort() {
  // Kept between uses, so the last criteria are offered again.
  auto* dialog = findChild<MultiSortDialog*>();
  if (!dialog) dialog = new MultiSortDialog(state_.texts(), this);
  if (dialog->exec() != QDialog::Accepted) return;
  primerList_->sortByCriteria(dialog->criteria());
}

void MainWindow::HardSortPrimerList() {
  Question confirm;
  confirm.message = state_.text("TConfirmationHardSort");
  confirm.buttons = {state_.text("TYes"), state_.text("TNo")};
  confirm.cancelButton = 2;
  if (state_.dialogs().ask(this, confirm).button != 1) return;
  std::vector<std::int64_t> viewRows;
  for (const int row : primerList_->shownSourceRows()) viewRows.push_back(row + 1);
  if (!PrimerListHardSort(store_, viewRows)) return;
  primerModel_->reload();
  PrimerListFile->SetContentsChanged(true);
}

}  // namespace quillon::ui
