#include <QApplication>
#include <cstring>
#include <iostream>

#include "engine/app_version.h"
#include "engine/sequence/tagged_text.h"
#include "ui/app/main_window.h"

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that it works without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << "Quillon " << quillon::getAppVersionNumber() << "\n";
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillon");
  QApplication::setApplicationVersion(QString::fromStdString(quillon::getAppVersionNumber()));
  quillon::ui::MainWindow window;
  window.show();
  return app.exec();
}
