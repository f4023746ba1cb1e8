/*
 * Keeps a menu's entries in step with the windows passed to track. The object filters each tracked
 * window's events: show adds an entry, hide and close remove it, activation changes re-check
 * entries, and title changes rename them. Each entry stores its window as a QObject pointer in its
 * data, which is how entryOf and checkActive match entries to windows.
 */
#include "ui/app/window_menu.h"

#include <QApplication>
#include <QEvent>

namespace quillon::ui {
namespace {

// The window's title without Qt's modified-mark placeholder, which only the title bar turns
// into a mark.
QString entryText(const QWidget* window) {
  // Removes every "[*]" from a copy of the title, e.g. "Primers[*]" gives "Primers".
  return window->windowTitle().remove(QStringLiteral("[*]"));
}

}  // namespace

WindowMenuList::WindowMenuList(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) {}

void WindowMenuList::track(QWidget* window) {
  window->installEventFilter(this);
  // Destruction removes the entry even when no Hide or Close event came first.
  connect(window, &QObject::destroyed, this, [this, window] { removeEntry(window); });
  // A window already showing gets no further Show event, so its entry is added at once.
  if (window->isVisible()) addEntry(window);
}

QList<QAction*> WindowMenuList::entries() const {
  return menu_ ? menu_->actions() : QList<QAction*>{};
}

bool WindowMenuList::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QWidget*>(watched);
  if (!window) return false;
  switch (event->type()) {
    case QEvent::Show:
      addEntry(window);
      break;
    case QEvent::Hide:
    case QEvent::Close:
      removeEntry(window);
      break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      checkActive();
      break;
    case QEvent::WindowTitleChange:
      if (QAction* entry = entryOf(window)) entry->setText(entryText(window));
      break;
    default:
      break;
  }
  // Always false, so the window still receives every event it watches.
  return false;
}

void WindowMenuList::addEntry(QWidget* window) {
  // The entryOf check keeps one entry per window across repeated Show events.
  if (!menu_ || entryOf(window)) return;
  QAction* entry = menu_->addAction(entryText(window));
  entry->setCheckable(true);
  entry->setData(QVariant::fromValue(static_cast<QObject*>(window)));
  connect(entry, &QAction::triggered, window, [window] {
    window->show();
    window->raise();
    window->activateWindow();
  });
  checkActive();
}

void WindowMenuList::removeEntry(QWidget* window) {
  if (QAction* entry = entryOf(window)) {
    menu_->removeAction(entry);
    // deleteLater, since removal can run from inside this menu's own event handling.
    entry->deleteLater();
  }
}

void WindowMenuList::checkActive() {
  for (QAction* entry : entries()) {
    entry->setChecked(entry->data().value<QObject*>() == QApplication::activeWindow());
  }
}

QAction* WindowMenuList::entryOf(QWidget* window) const {
  for (QAction* entry : entries()) {
    if (entry->data().value<QObject*>() == window) return entry;
  }
  return nullptr;
}

}  // namespace quillon::ui
