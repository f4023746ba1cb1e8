#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "ui/app/app_state.h"

namespace quillon::ui {

class MainWindow;

// The application's start and quit around its one main window: preferences read once per
// run, the window placed on the screen, the documents handed over on the command line, and
// the quit sequence with its refusals.
class App : public QObject {
  Q_OBJECT

 public:
  explicit App(AppState& state, QObject* parent = nullptr);
  ~App() override;

  // Reads the preferences; false when the user chose to quit (a newer version's file).
  bool AppOpen();
  // Opens the main window, then the documents given; the default primer list opens once the
  // event loop runs, unless a list was opened meanwhile.
  MainWindow* openMainWindow(const QStringList& documents = {});
  // True when the quit was refused (a document stays open); false when everything closed.
  bool AppQuit();
  // Ended from outside (a logout, a kill): no one can be asked about unsaved lists, but the
  // window's place and the preferences, recent lists included, are written.
  void keepSettingsBeforeTermination();

  MainWindow* window() const { return window_.get(); }

 private:
  AppState& state_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace quillon::ui
