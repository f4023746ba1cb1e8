#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quillon::ui {

// The "Window" menu: one checkable entry per open tool window, checked for the window in
// front. A window's entry appears when it shows and goes when it is hidden or closed, so the
// menu never offers a window that is gone.
class WindowMenuList : public QObject {
  Q_OBJECT

 public:
  explicit WindowMenuList(QMenu* menu, QObject* parent = nullptr);

  // Follows `window` from now on: its entry comes and goes with it.
  void track(QWidget* window);
  QList<QAction*> entries() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addEntry(QWidget* window);
  void removeEntry(QWidget* window);
  void checkActive();
  QAction* entryOf(QWidget* window) const;

  QPointer<QMenu> menu_;
};

}  // namespace quillon::ui
