/*
 * Forwards the address to QDesktopServices and returns its success flag.
 */
#include "ui/app/url_opener.h"

#include <QDesktopServices>

namespace quillon::ui {

bool DesktopUrlOpener::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace quillon::ui
