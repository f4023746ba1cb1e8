/*
 * Shows the results of a dCAPS marker search in a table and draws the selected result on a canvas
 * below it. dCAPSAnalyse checks the target, asks the user for the substitution and hands a
 * prepared job to the runner, whose worker does the search and ends in showResults. showResults
 * keeps the results (RSLT_) and their table rows (rows_) at matching indices, and each table row
 * carries its index in a hidden column, so selection and Add to Primer List find their result
 * however the table is sorted. MarkerCanvas builds its shapes once per drawing or size, paints
 * them, and copies them as an image.
 */
#include "ui/windows/dcaps_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "engine/app_version.h"
#include "engine/dcaps/dcaps_analysis.h"
#include "engine/dcaps/dcaps_primer_entry.h"
#include "engine/dcaps/dcaps_snp.h"
#include "engine/session/enzyme_list_session.h"
#include "engine/session/marker_drawing.h"
#include "engine/user_error.h"
#include "ui/app/app_state.h"
#include "ui/map/qt_text_measurer.h"
#include "ui/map/shape_painter.h"
#include "ui/tasks/heavy_task_timer.h"
#include "ui/tasks/progress_window.h"

namespace quillon::ui {
namespace {

// Layout sizes in pixels: the window's margin, the canvas's fixed height and the Add button's
// width.
constexpr int kMargin = 20;
constexpr int kCanvasHeight = 160;
constexpr int kButtonWidth = 176;

}  // namespace

MarkerCanvas::MarkerCanvas(const LocalizedTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
  setObjectName("InfoCanvas");
  // Click focus lets the canvas take the Copy shortcut once the user has clicked it, without
  // putting it in the Tab chain.
  setFocusPolicy(Qt::ClickFocus);
  // The canvas paints no background of its own; pictureImage fills white for the clipboard
  // instead.
  setAttribute(Qt::WA_TranslucentBackground);
  copyAction_ = new QAction(QString::fromStdString(texts_.Mulltilinguisme("MCopier")), this);
  connect(copyAction_, &QAction::triggered, this, &MarkerCanvas::copyPicture);
}

// Takes the drawing's input rather than its shapes: redraw builds the shapes for the canvas's
// current size, then update repaints. nullopt empties the canvas.
void MarkerCanvas::setDrawing(std::optional<MarkerDrawingInput> drawing) {
  drawing_ = std::move(drawing);
  redraw();
  update();
}

void MarkerCanvas::redraw() {
  // Without a drawing the picture is an empty set of shapes.
  myPicture_ = drawing_ ? markerDrawing(*drawing_, width(), height(), QtTextMeasurer(), texts_)
                        : Obj2DConverter();
}

QImage MarkerCanvas::pictureImage() const {
  // The same size as the canvas, filled white first because the widget itself is drawn on a
  // translucent background.
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  paintShapes(painter, myPicture_, QtTextMeasurer());
  return image;
}

void MarkerCanvas::copyPicture() {
  if (!hasPicture()) return;
  QApplication::clipboard()->setImage(pictureImage());
}

void MarkerCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  paintShapes(painter, myPicture_, QtTextMeasurer());
  // The dotted frame shows that Copy will take the picture; it is inset one pixel so its right and
  // bottom edges fall inside the widget.
  if (hasFocus()) {
    painter.setPen(QPen(palette().highlight(), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// The map's scale follows the canvas's width.
void MarkerCanvas::resizeEvent(QResizeEvent* event) {
  redraw();
  // The shapes are rebuilt before Qt repaints at the new size.
  QWidget::resizeEvent(event);
}

void MarkerCanvas::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  // Repaints so the focus frame shows at once.
  update();
  QWidget::mousePressEvent(event);
}

void MarkerCanvas::keyPressEvent(QKeyEvent* event) {
  // The Copy shortcut is consumed here even with nothing to copy; other keys go on to QWidget.
  if (event->matches(QKeySequence::Copy)) {
    copyPicture();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MarkerCanvas::contextMenuEvent(QContextMenuEvent* event) {
  setFocus(Qt::MouseFocusReason);
  // Copy is greyed out while the canvas is empty.
  copyAction_->setEnabled(hasPicture());
  QMenu menu(this);
  menu.addAction(copyAction_);
  menu.exec(event->globalPos());
}

dCAPSWindow::dCAPSWindow(AppState& state, std::function<std::string()> targetName, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), targetName_(std::move(targetName)) {
  setObjectName("dCAPSwindow");
  setWindowTitle(state_.text("TdCAPSWindowTitle"));
  runner_ = new HeavyTaskTimer(state_.dialogs(), state_.texts(), this);
  progress_ = new ProgressWindow(state_.texts(), this);
  build();
  resize(kDesignedWidth, kDesignedHeight);
  setMinimumSize(580, 320);
}

// The worker reads only its own copy of the target, but its progress and end belong to this
// window's runner: it is waited for before the window goes.
dCAPSWindow::~dCAPSWindow() {
  if (runner_->isRunning()) runner_->cancelAndWait();
}

void dCAPSWindow::build() {
  // One of the kdCAPSColumnCount columns holds each row's index into the results and stays hidden.
  dCAPSresults = new QTableWidget(0, kdCAPSColumnCount, this);
  dCAPSresults->setObjectName("dCAPSresults");
  QStringList headings;
  for (const std::string& heading : dCAPSColumnHeadings(state_.texts())) {
    headings << QString::fromStdString(heading);
  }
  dCAPSresults->setHorizontalHeaderLabels(headings);
  dCAPSresults->setColumnHidden(kdCAPSIndexColumn, true);
  dCAPSresults->setSelectionBehavior(QAbstractItemView::SelectRows);
  dCAPSresults->setSelectionMode(QAbstractItemView::SingleSelection);
  // Results are read-only, and one row is selected at a time.
  dCAPSresults->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dCAPSresults->verticalHeader()->hide();
  dCAPSresults->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Row height follows the font, six pixels taller than a line.
  dCAPSresults->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  // Sorted only when the user clicks a heading: the search's order comes first.
  dCAPSresults->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  dCAPSresults->setSortingEnabled(true);
  dCAPSresults->setAlternatingRowColors(true);

  InfoCanvas = new MarkerCanvas(state_.texts(), this);
  InfoCanvas->setFixedHeight(kCanvasHeight);

  PushButton2 = new QPushButton(state_.text("BAddToPrimerList"), this);
  PushButton2->setFixedWidth(kButtonWidth);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(PushButton2);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(12);
  layout->addWidget(dCAPSresults, 1);
  layout->addWidget(InfoCanvas);
  layout->addLayout(buttons);

  // Every change of selection redraws the canvas.
  connect(dCAPSresults, &QTableWidget::itemSelectionChanged, this, &dCAPSWindow::selectionChanged);
  connect(PushButton2, &QPushButton::clicked, this, &dCAPSWindow::AddToPrimerList);
}

bool dCAPSWindow::isAnalysing() const { return runner_->isRunning(); }

// For now the enzymes come from the user's saved enzyme list, or the shipped REBASE file
// when there is none or it has gone.
MarkerRunSettings dCAPSWindow::markerRunSettings(std::string substitution) const {
  MarkerRunSettings settings;
  settings.substitution = std::move(substitution);
  // The enzymes as the enzyme window shows them, ticks saved or not; built here when that
  // window was never opened. The search takes its own copy: the user may tick on meanwhile.
  EnzymeListSession& enzymes = state_.enzymeList();
  if (!enzymes.isBuilt()) enzymes.rebuild();
  settings.enzymes = enzymes.database();
  return settings;
}

void dCAPSWindow::dCAPSAnalyse() {
  // A second request while a search runs is ignored.
  if (isAnalysing()) return;
  UserDialogs& dialogs = state_.dialogs();
  dCAPSQuestion question;
  try {
    // requireTarget and preparedCAPSQuestion refuse by UserError; the user is told and nothing
    // changes.
    question = preparedCAPSQuestion(state_.workspace().requireTarget()->text, state_.texts());
  } catch (const UserError& refusal) {
    dialogs.tell(this, QString::fromStdString(refusal.what()));
    return;
  }
  // A refusal keeps the previous results as they are.
  if (question.refused()) {
    dialogs.tell(this, QString::fromStdString(question.refusal));
    return;
  }
  // The window is brought up before the question, so that the dialog opens over it.
  show();
  raise();
  activateWindow();
  Question ask;
  ask.message = QString::fromStdString(question.question);
  ask.buttons = {state_.text("BOK"), state_.text("BCancel")};
  // Buttons count from 1: OK is 1 and Cancel is 2.
  ask.cancelButton = 2;
  ask.withInput = true;
  const Answer answer = dialogs.ask(this, ask);
  // Anything but OK, closing the question included, ends here with the old results kept.
  if (answer.button != 1) return;

  MarkerJob job;
  try {
    // The typed answer becomes the substitution the search runs with, and prepareMarkerRun may
    // still refuse it.
    job = prepareMarkerRun(state_.workspace(), markerRunSettings(answer.text.toStdString()));
  } catch (const UserError& refusal) {
    dialogs.tell(this, QString::fromStdString(refusal.what()));
    return;
  }
  // Read now, while the job is still here, because it is moved into the worker below.
  const std::int64_t targetLength = job.target->length();
  RunOptions options;
  options.owner = this;
  options.progress = progress_;
  TaskCallbacks<MarkerRunResult> callbacks;
  callbacks.done = [this, targetLength](MarkerRunResult&& result) {
    // Stored only when results arrive, so it belongs to the results being shown rather than to a
    // run that was cancelled or failed.
    targetLength_ = targetLength;
    showResults(std::move(result));
  };
  // A cancelled run shows nothing: the previous results stay as they were.
  callbacks.cancelled = [](std::optional<MarkerRunResult>&&) { return true; };
  // A failed run tells the fixed failure message with the reason and leaves the previous results
  // in place.
  callbacks.failed = [this](const std::string& reason) {
    state_.dialogs().tell(this,
                          QString::fromUtf8(kdCAPSFailureMessage.data(),
                                            static_cast<int>(kdCAPSFailureMessage.size())),
                          QString::fromStdString(reason));
  };
  // The job is moved into the worker's lambda, so the worker owns the job it reads.
  runner_->run<MarkerRunResult>(
      options, [job = std::move(job)](TaskProgress& progress) { return runMarkers(job, progress); },
      std::move(callbacks));
}

// The list and its selection go before the results they point into, so that nothing (the
// canvas's redraw on the selection's change) reads a result that no longer exists.
void dCAPSWindow::showResults(MarkerRunResult&& result) {
  dCAPSresults->clearSelection();
  // Sorting is off while items go in: with it on, each setItem could move rows, and the row index
  // used here would point elsewhere.
  dCAPSresults->setSortingEnabled(false);
  dCAPSresults->setRowCount(0);
  InfoCanvas->setDrawing(std::nullopt);
  RSLT_ = std::move(result.RSLT);
  rows_ = std::move(result.rows);
  // The hidden index cell is filled from the row's own data; selectedIndex and AddToPrimerList
  // read it back.
  dCAPSresults->setRowCount(static_cast<int>(rows_.size()));
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    for (int column = 0; column < kdCAPSColumnCount; ++column) {
      dCAPSresults->setItem(row, column,
                            new QTableWidgetItem(QString::fromStdString(rows_[row][column])));
    }
  }
  dCAPSresults->resizeColumnsToContents();
  // Hidden again after the column widths are reset.
  dCAPSresults->setColumnHidden(kdCAPSIndexColumn, true);
  // The rows come in the search's order (best score first), whatever order was shown before.
  dCAPSresults->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  dCAPSresults->setSortingEnabled(true);
  // Notices come after the table is filled, one message each.
  for (const std::string& notice : result.notices) {
    state_.dialogs().tell(this, QString::fromStdString(notice));
  }
}

// The row's link to its result is the hidden index cell, whatever order the list is sorted in.
int dCAPSWindow::selectedIndex() const {
  const QList<QTableWidgetItem*> selected = dCAPSresults->selectedItems();
  // -1 means no selection, or an index cell that is missing, not a number, or outside the results.
  if (selected.isEmpty()) return -1;
  // Example: after sorting by a heading, visual row 0 may hold index 7, and RSLT_[7] is its
  // result.
  const QTableWidgetItem* cell = dCAPSresults->item(selected.front()->row(), kdCAPSIndexColumn);
  bool ok = false;
  const int index = cell ? cell->text().toInt(&ok) : -1;
  if (!ok || index < 0 || index >= static_cast<int>(RSLT_.size())) return -1;
  return index;
}

const dCAPS_result* dCAPSWindow::selectedResult() const {
  const int index = selectedIndex();
  // nullptr when nothing usable is selected; the pointer points into RSLT_, which the next
  // showResults replaces.
  return index < 0 ? nullptr : &RSLT_[index];
}

void dCAPSWindow::selectionChanged() {
  const int index = selectedIndex();
  if (index < 0) {
    InfoCanvas->setDrawing(std::nullopt);
    return;
  }
  // The same index picks the result and its table row; targetLength_ is the length of that run's
  // target.
  InfoCanvas->setDrawing(markerDrawingInput(RSLT_[index], rows_[index], targetLength_));
}

void dCAPSWindow::AddToPrimerList() {
  QList<int> visualRows;
  // selectedRows gives visual rows in selection order; sorting them puts the primers in the order
  // shown, top to bottom.
  for (const QModelIndex& index : dCAPSresults->selectionModel()->selectedRows()) {
    visualRows.push_back(index.row());
  }
  std::ranges::sort(visualRows);
  // Without a name provider the primers get an empty target name.
  const std::string targetName = targetName_ ? targetName_() : std::string();
  const std::string date =
      QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  std::vector<DesignedPrimerEntry> primers;
  for (const int visualRow : visualRows) {
    bool ok = false;
    const int index = dCAPSresults->item(visualRow, kdCAPSIndexColumn)->text().toInt(&ok);
    // Rows whose index cell names no row of the results are skipped.
    if (!ok || index < 0 || index >= static_cast<int>(rows_.size())) continue;
    const dCAPSRow& row = rows_[index];
    if (row[kdCAPSPrimerColumn].empty()) continue;  // CAPS rows have nothing to add
    DesignedPrimerEntry primer;
    primer.sequence = row[kdCAPSPrimerColumn];
    primer.name = dCAPSPrimerName(row, targetName, state_.texts());
    primer.comment =
        dCAPSPrimerComment(date, primer.name, targetName, getAppVersionNumber(), state_.texts());
    primers.push_back(std::move(primer));
  }
  // Nothing is emitted when no selected row has a primer.
  if (!primers.empty()) emit addToPrimerList(primers);
}

}  // namespace quillon::ui
