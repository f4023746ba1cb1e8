// The names and folders the desktop knows Quillon by: the desktop id shared by the entry, the
// icon and the catalogue; the icon sizes; and the user's configuration folder, where the
// preferences land.
#include "ui/app/app_identity.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>

#include "tests/ui/scripted_dialogs.h"
#include "ui/app/app_state.h"

namespace quillon::ui {
namespace {

namespace fs = std::filesystem;

const fs::path kDesktopFolder =
    fs::path(QUILLON_TEST_DATA_DIR) / ".." / ".." / "resources" / "desktop";

// Sets an environment variable for the test's span and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QByteArray& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedVariable() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

TEST(AppIdentity, TheDesktopIdNamesTheShippedEntryIconAndCatalogueFiles) {
  const std::string id = kDesktopId;
  for (const std::string& name :
       {id + ".desktop", id + ".mime.xml", id + ".metainfo.xml.in", "icons/" + id + ".svg"}) {
    EXPECT_TRUE(fs::is_regular_file(kDesktopFolder / name)) << name;
  }
}

TEST(AppIdentity, WindowsCarryTheIconAndTheDesktopEntryName) {
  const QString oldName = QApplication::applicationName();
  setApplicationIdentity();
  EXPECT_EQ(QGuiApplication::desktopFileName(), QString(kDesktopId));
  EXPECT_EQ(QApplication::applicationName(), "quillon");
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  }
  QApplication::setApplicationName(oldName);
}

TEST(AppIdentity, PreferencesLandInTheUsersConfigFolder) {
  QTemporaryDir home;
  const fs::path config = fs::path(home.path().toStdString()) / "config";
  const ScopedVariable variable("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
  const QString oldName = QApplication::applicationName();
  const QString oldOrganisation = QApplication::organizationName();
  QApplication::setOrganizationName("lab");  // left over from elsewhere: not a folder of ours
  setApplicationIdentity();

  const fs::path folder = userConfigFolder();
  EXPECT_EQ(folder, config / "quillon");
  EXPECT_TRUE(fs::is_directory(folder));

  ScriptedDialogs dialogs;
  AppState state(LocalizedTexts{}, dialogs, folder);
  ASSERT_TRUE(state.loadPreferences());
  state.markPreferencesChanged();
  EXPECT_EQ(state.savePreferencesIfChanged(), "");
  EXPECT_EQ(state.preferencesFile().parent_path(), config / "quillon");
  EXPECT_TRUE(fs::is_regular_file(state.preferencesFile()));

  QApplication::setApplicationName(oldName);
  QApplication::setOrganizationName(oldOrganisation);
}

}  // namespace
}  // namespace quillon::ui
