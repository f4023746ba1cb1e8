// The main window's results: the target map with the match symbols and the amplicon bars, what
// a click on them shows and copies, the amplicon limit field, and printing and export of the
// map.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QStackedWidget>
#include <QTabWidget>

#include "engine/sequence/sequence_ops.h"
#include "engine/targets/feature_select.h"
#include "ui/app/main_window.h"
#include "ui/app/menu_bar.h"
#include "ui/map/amplicon_area.h"
#include "ui/map/match_symbols_overlay.h"
#include "ui/map/results_printer.h"
#include "ui/map/target_map_panel.h"
#include "ui/widgets/information_panel.h"
#include "ui/widgets/primer_filter_field.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/widgets/target_field.h"

namespace quillon::ui {

void MainWindow::connectResults() {
  mapPanel_->setOverlay(symbols_);
  mapPanel_->setRunPcrAction(menuBar_->action("RunPCRMenu"));
  symbols_->setToolTipWidget(mapPanel_->findChild<QWidget*>("TargetMapCanvas"));
  connect(mapPanel_, &TargetMapPanel::viewChanged, this, &MainWindow::relayoutResults);
  connect(mapPanel_, &TargetMapPanel::selectionDragged, this,
          [this](TargetSelection selection) { selectInTarget(selection, false); });
  connect(mapPanel_, &TargetMapPanel::featureSelectRequested, this, [this](std::int64_t position) {
    const auto target = state_.workspace().target();
    if (!target) return;
    const auto run = FeatureSelect(FindUpperAndLowercasesBoundaries(target->text), position);
    if (run) selectInTarget({run->selectionStart(), run->selectionLength()}, false);
  });
  connect(mapPanel_, &TargetMapPanel::setOriginRequested, this,
          [this](std::int64_t position) { SetOrigin(position); });
  connect(symbols_, &MatchSymbolsOverlay::repaintNeeded, mapPanel_, &TargetMapPanel::refreshMap);
  connect(symbols_, &MatchSymbolsOverlay::hoveredMatchChanged, ampliconArea_,
          &AmpliconArea::regroupFor);
  connect(symbols_, &MatchSymbolsOverlay::hoverLineChanged, this,
          [this](const QString& line) { showHoverLine(line, symbols_); });
  connect(ampliconArea_, &AmpliconArea::hoverLineChanged, this,
          [this](const QString& line) { showHoverLine(line, ampliconArea_); });
  connect(symbols_, &MatchSymbolsOverlay::matchClicked, this, &MainWindow::matchClicked);
  connect(ampliconArea_, &AmpliconArea::ampliconClicked, this, &MainWindow::ampliconClicked);
  connect(ampliconLimitField_, &QLineEdit::textChanged, this,
          &MainWindow::AmpliconLimitSizeEditField_TextChange);
}

// The line under the map tells what the mouse is over. The mouse leaving one view may be
// heard after it entered the other: only the view that wrote the line clears it.
void MainWindow::showHoverLine(const QString& line, const QObject* source) {
  if (line.isEmpty() && source != hoverLineSource_) return;
  hoverLineSource_ = line.isEmpty() ? nullptr : source;
  statusLine_->setText(line);
}

void MainWindow::relayoutResults() {
  ampliconArea_->relayout(mapPanel_->view(), mapPanel_->mapLeft() - resultsStack_->x());
}

// Removes the match symbols and the amplicon bars: before a run, and when the target changes.
void MainWindow::CleanAmpObjects() {
  results_.clear();
  symbols_->setResults(nullptr);
  ampliconArea_->setResults(nullptr);
  resultsStack_->setCurrentIndex(0);
  statusLine_->clear();
  primerFilter_->SetSearchMatches(false);
  mapPanel_->refreshMap();
}

void MainWindow::showRun(MatchQueue queue, JobInputs inputs) {
  results_ = PcrResults(std::move(queue), std::move(inputs), store_.FamillyColors(),
                        ampliconLimitField_->text().toStdString());
  if (const auto target = state_.workspace().target()) results_.profileArrived(target);
  symbols_->setResults(&results_);
  ampliconArea_->setResults(&results_);
  resultsStack_->setCurrentIndex(results_.empty() ? 0 : 1);
  relayoutResults();
  mapPanel_->refreshMap();
  primerFilter_->SetSearchMatches(!results_.empty());
}

// A new limit pairs the matches again, without a new search.
void MainWindow::AmpliconLimitSizeEditField_TextChange() {
  if (results_.empty()) return;
  results_.rebuildAmplicons(ampliconLimitField_->text().toStdString());
  ampliconArea_->setResults(&results_);
  relayoutResults();
}

void MainWindow::selectInTarget(TargetSelection selection, bool focus) {
  if (focus) targetField_->setFocus();
  targetField_->setSelection(selection.start, selection.length);
  targetField_->scrollToTextPosition(selection.start);
}

void MainWindow::matchClicked(std::int64_t index) {
  const int tab = tabs_->currentIndex();
  information_->WriteInfo(QString::fromStdString(results_.matchInfo(index)));
  const PrimerMatchQueueElement& match = results_.match(index);
  const std::int64_t start = std::max<std::int64_t>(1, match.targetStartMatch);
  selectInTarget({start - 1, static_cast<std::int64_t>(match.targetSequence.size()) -
                                 (start - match.targetStartMatch)},
                 true);
  primerList_->FindiPrimerbyUID(QString::fromStdString(match.PrimerUID));
  mapPanel_->refreshMap();
  ampliconArea_->update();
  tabs_->setCurrentIndex(state_.preferences().AutomaticInfoPanel ? 2 : tab);
  focusTabControl(true);
}

void MainWindow::ampliconClicked(std::int64_t index) {
  information_->WriteInfo(QString::fromStdString(results_.ampliconInfo(index, state_.texts())));
  // A primer hanging off an end of the target selects only the bases the target has.
  const AmplificationClass& amplicon = results_.amplicon(index);
  const std::int64_t first = std::max<std::int64_t>(1, amplicon.MatchStart);
  const std::int64_t end =
      std::min<std::int64_t>(amplicon.MatchEnd, targetField_->textLength() + 1);
  selectInTarget({first - 1, std::max<std::int64_t>(0, end - first)}, true);
  SpecialPaste(index);
  statusLine_->setText(QString::fromStdString(results_.copiedLine(index, state_.texts())));
  mapPanel_->refreshMap();
  ampliconArea_->update();
  tabs_->setCurrentIndex(2);
}

// The amplified sequence, the primers in italic and underlined so that they stand out where
// it is pasted; plain text for the places that take no styles.
void MainWindow::SpecialPaste(std::int64_t index) {
  const AmplifiedSequence sequence = results_.amplifiedSequence(index);
  auto primer = [](const std::string& letters) {
    return "<i><u>" + QString::fromStdString(letters).toHtmlEscaped() + "</u></i>";
  };
  auto* data = new QMimeData;
  data->setHtml("<span style=\"font-family:monospace\">" + primer(sequence.forward) +
                QString::fromStdString(sequence.middle).toHtmlEscaped() + primer(sequence.reverse) +
                "</span>");
  data->setText(QString::fromStdString(sequence.whole()));
  QApplication::clipboard()->setMimeData(data);
}

PrintPageInputs MainWindow::printInputs() {
  PrintPageInputs inputs;
  inputs.mapStrip = mapPanel_->mapGroup();
  inputs.areaLeft = mapPanel_->mapLeft();
  inputs.mapWidth = mapPanel_->mapWidth();
  inputs.targetName = targetName().toStdString();
  inputs.drawingScale = mapPanel_->view().DrawingScale();
  inputs.strongCutOff = static_cast<int>(results_.inputs().preset.StrongCutOff);
  const QSize strip(mapPanel_->mapWidth(), TargetMapPanel::kStripHeight);
  for (std::int64_t index = 1; index <= results_.matchCount(); ++index) {
    const SymbolPlacement place =
        MatchSymbolsOverlay::placementOf(results_, index, mapPanel_->view(), strip);
    if (!place.visible) continue;
    const PrimerMatchQueueElement& match = results_.match(index);
    const RGBColor colour = results_.matchColor(index);
    inputs.matches.push_back(
        {static_cast<int>(place.origin) + mapPanel_->mapLeft(), results_.isForward(index),
         match.PrimerID, static_cast<int>(match.matchScore.ANS), symbols_->hoveredMatch() == index,
         results_.isSelectedMatch(index), RgbColor{colour.red, colour.green, colour.blue}});
  }
  // The bars are printed in their own order, one row each; those wholly out of view have no
  // extent to draw.
  for (std::int64_t index = 1; index <= results_.ampliconCount(); ++index) {
    const auto bar = ampliconArea_->barExtent(index);
    if (!bar || bar->width <= 0) continue;
    inputs.amplicons.push_back(
        {static_cast<double>(bar->left + resultsStack_->x()), static_cast<double>(bar->width),
         static_cast<int>(results_.ampliconScore(index).value_or(0)),
         results_.amplicon(index).size(), ampliconArea_->hoveredAmplicon() == index,
         results_.isSelectedAmplicon(index)});
  }
  return inputs;
}

void MainWindow::PrintResults(bool toPrinter) {
  ResultsPrinter printer(state_.dialogs(), state_.texts(), measurer_, *printSettings_);
  printer.PrintResults(this, printInputs(), toPrinter);
}

void MainWindow::PageSetup() {
  ResultsPrinter printer(state_.dialogs(), state_.texts(), measurer_, *printSettings_);
  printer.PageSetup(this);
}

}  // namespace quillon::ui
