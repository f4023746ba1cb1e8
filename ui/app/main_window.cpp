#include "ui/app/main_window.h"

namespace quillon::ui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Window1");
  setWindowTitle("Quillon");
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kDesignedWidth, kDesignedHeight);
}

}  // namespace quillon::ui
