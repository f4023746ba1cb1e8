#pragma once

#include <QMainWindow>

namespace quillon::ui {

// The application's one main window: the target, the primer list, the map and the
// information panel live in it.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kDesignedWidth = 850;
  static constexpr int kDesignedHeight = 678;
  static constexpr int kMinimumWidth = 800;
  static constexpr int kMinimumHeight = 564;

  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace quillon::ui
