// The primer design window seen from the main window: shown by its menu item, and the
// primers it designs entering this window's primer list.
#include "engine/primers/primer_record.h"
#include "ui/app/main_window.h"
#include "ui/app/window_menu.h"
#include "ui/models/primer_list_model.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/windows/design_window.h"
#include "ui/windows/restriction_enzymes_window.h"

namespace quillon::ui {

void MainWindow::showDesignWindow() {
  if (!designWindow_) {
    DesignWindow::TargetEditor target{[this] { return targetName().toStdString(); },
                                      [this] { return targetSelection(); }};
    designWindow_ = new DesignWindow(state_, std::move(target), this);
    connect(designWindow_, &DesignWindow::addToPrimerList, this, &MainWindow::addDesignedPrimers);
    connect(designWindow_, &DesignWindow::reactionConditionsChanged, this,
            &MainWindow::applyConfirmedPreferences);
    windowMenu_->track(designWindow_);
  }
  designWindow_->show();
  designWindow_->raise();
  designWindow_->activateWindow();
}

RestrictionEnzymesWindow* MainWindow::showEnzymeWindow() {
  auto* window = findChild<RestrictionEnzymesWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!window) {
    window = new RestrictionEnzymesWindow(state_, *windowMenu_, this);
    connect(window, &RestrictionEnzymesWindow::quitRequested, this,
            [this] { runCommand("FileQuit"); });
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

// Each designed primer becomes a new ticked row at the end of the list, rated, named and
// commented; the list then shows its end.
void MainWindow::addDesignedPrimers(const std::vector<DesignedPrimerEntry>& primers) {
  for (const DesignedPrimerEntry& primer : primers) {
    const int row = primerModel_->appendNewPrimer();
    const std::string uid = primerModel_->uidAt(row).toStdString();
    primerModel_->setCellText(uid, kSequenceColumn, QString::fromStdString(primer.sequence));
    primerModel_->setCellText(uid, kNameColumn, QString::fromStdString(primer.name));
    primerModel_->setComment(uid, QString::fromStdString(primer.comment));
    primerModel_->setChecked(row, true);
  }
  tabs_->setCurrentIndex(1);
  primerList_->scrollToBottom();
  updateRunButton();
}

}  // namespace quillon::ui
