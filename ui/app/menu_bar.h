#pragma once

#include <QAction>
#include <QMenuBar>
#include <QString>
#include <map>
#include <string>

#include "engine/texts/localized_texts.h"

namespace quillon::ui {

// The application's menu bar: every command is a QAction named after its menu item
// ("RunPCRMenu", "EditCutQK"...), with its caption from the localized table and its shortcut
// (the design's Cmd is Ctrl here). The bar only holds the actions; the main window connects
// them and decides, before each menu shows, which are available.
class MainMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  MainMenuBar(const LocalizedTexts& texts, QWidget* parent = nullptr);

  // The action of a menu item; a name that is not an item is a programming error.
  QAction* action(const std::string& name) const;
  const std::map<std::string, QAction*>& actions() const { return actions_; }
  QMenu* windowMenu() const { return windowMenu_; }
  // The top-level menus, in display order (hidden during a task).
  QList<QMenu*> topMenus() const { return topMenus_; }

 signals:
  // Emitted before one of the bar's menus shows, so the owner runs its enabling pass.
  void aboutToShowAMenu();
  void aboutToHideAMenu();

 private:
  QMenu* addTopMenu(const QString& caption, const char* name);
  QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                   const QKeySequence& shortcut = {});

  std::map<std::string, QAction*> actions_;
  QList<QMenu*> topMenus_;
  QMenu* windowMenu_ = nullptr;
};

}  // namespace quillon::ui
