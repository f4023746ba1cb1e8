/*
 * Gives the running application its name, version, desktop file name and window icon, builds that
 * icon from the bundled PNG images, and returns the writable configuration folder, creating it
 * when needed.
 */
#include "ui/app/app_identity.h"

#include <QApplication>
#include <QStandardPaths>

#include "engine/app_version.h"

namespace quillon::ui {

void setApplicationIdentity() {
  // No organisation name: it would add a folder between the configuration folder and ours.
  QApplication::setOrganizationName(QString());
  QApplication::setApplicationName("quillon");
  QApplication::setApplicationDisplayName("Quillon");
  QApplication::setApplicationVersion(QString::fromStdString(getAppVersionNumber()));
  QGuiApplication::setDesktopFileName(kDesktopId);
  QApplication::setWindowIcon(applicationIcon());
}

QIcon applicationIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    // For size 32 this adds ":/icons/io.github.quillon.Quillon-32.png" as the 32×32 image.
    icon.addFile(QString(":/icons/%1-%2.png").arg(kDesktopId).arg(size), QSize(size, size));
  }
  return icon;
}

std::filesystem::path userConfigFolder() {
  const std::filesystem::path folder =
      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
  // Does nothing when the folder already exists. Because no error code is passed, a failure throws
  // std::filesystem::filesystem_error.
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace quillon::ui
