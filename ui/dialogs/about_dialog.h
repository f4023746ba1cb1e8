#pragma once

#include <QDialog>

#include "engine/texts/localized_texts.h"

class QLabel;
class QPushButton;

namespace quillon::ui {

class UrlOpener;
class UserDialogs;

// The about box: the application's name and version, what it is for, its licence and the
// project's page. "Check for updates" opens that page in the browser on the user's click:
// the application itself never reaches the network.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  AboutDialog(const LocalizedTexts& texts, UserDialogs& dialogs, UrlOpener& opener,
              QWidget* parent = nullptr);

  QString versionLine() const;
  // What the buttons and the link do.
  void checkForUpdates();
  void openProjectPage();

 private:
  void openAddress(const QString& url);

  const LocalizedTexts& texts_;
  UserDialogs& dialogs_;
  UrlOpener& opener_;
  QLabel* version_ = nullptr;
};

// Opens `url` through `opener`, and tells the user the address when no browser opened it,
// so that it can still be copied by hand.
void openInBrowser(const LocalizedTexts& texts, UserDialogs& dialogs, UrlOpener& opener,
                   const QString& url, QWidget* over);

}  // namespace quillon::ui
