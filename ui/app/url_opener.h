#pragma once

#include <QUrl>

namespace quillon::ui {

// Opens a web address in the user's browser. Every address the application opens goes
// through this, so that tests can see which one was asked for without launching a browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the desktop could not open it.
  virtual bool openUrl(const QUrl& url) = 0;
};

// The desktop's own browser.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool openUrl(const QUrl& url) override;
};

}  // namespace quillon::ui
