// The marker results window seen from the main window: the dCAPS command runs the analysis
// in it, and the primers it suggests enter this window's primer list.
#include "ui/app/main_window.h"
#include "ui/app/window_menu.h"
#include "ui/windows/dcaps_window.h"

namespace quillon::ui {

// The open results window runs the analysis again; once closed, its results are gone and the
// next analysis opens a new one.
void MainWindow::dCAPSAnalyse() {
  if (!dcapsWindow_) {
    dcapsWindow_ = new dCAPSWindow(
        state_, [this] { return targetName().toStdString(); }, this);
    dcapsWindow_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dcapsWindow_, &QObject::destroyed, this, [this] { dcapsWindow_ = nullptr; });
    connect(dcapsWindow_, &dCAPSWindow::addToPrimerList, this, &MainWindow::addDesignedPrimers);
    windowMenu_->track(dcapsWindow_);
  }
  dcapsWindow_->dCAPSAnalyse();
}

}  // namespace quillon::ui
