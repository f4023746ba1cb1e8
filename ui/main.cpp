#include <QApplication>
#include <QStringList>
#include <cstring>
#include <iostream>

#include "engine/app_version.h"
#include "engine/texts/localized_texts.h"
#include "ui/app/app_identity.h"
#include "ui/app/app_state.h"
#include "ui/app/application.h"
#include "ui/app/termination_signals.h"
#include "ui/dialogs/qt_user_dialogs.h"

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that it works without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << "Quillon " << quillon::getAppVersionNumber() << "\n";
      return 0;
    }
  }
  QApplication application(argc, argv);
  quillon::ui::setApplicationIdentity();
  QApplication::setQuitOnLastWindowClosed(true);

  quillon::LocalizedTexts texts(QLocale().name().toStdString());
  quillon::ui::QtUserDialogs dialogs(texts);
  quillon::ui::AppState state(texts, dialogs, quillon::ui::userConfigFolder());
  quillon::ui::App app(state);
  quillon::ui::quitOnTerminationSignals(&app, [&app] { app.keepSettingsBeforeTermination(); });
  if (!app.AppOpen()) return 0;
  // Files given on the command line are the documents the desktop hands over.
  QStringList documents = QApplication::arguments();
  documents.removeFirst();
  app.openMainWindow(documents);
  return QApplication::exec();
}
