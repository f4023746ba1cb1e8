#pragma once

#include <QMainWindow>
#include <map>
#include <string>

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace quillon {
class EnzymeListSession;
}

namespace quillon::ui {

class AppState;
class EnzymeListModel;
class EnzymeListProxy;
class WindowMenuList;

// The enzyme database as a list in which the user ticks, per enzyme, whether the marker
// search uses it, whether it is in stock and whether it is validated for dCAPS work; selects
// or unselects in one step the enzymes of a supplier; and opens, saves or reinitialises the
// enzyme list file. It has its own menu bar. There is one per run: closing it only hides
// it, except during the quit, when the main window has already asked about saving.
class RestrictionEnzymesWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kDesignedWidth = 674;
  static constexpr int kDesignedHeight = 400;
  static constexpr int kMinimumWidth = 674;
  static constexpr int kMinimumHeight = 280;

  // Builds the database unless another window built it already. `windows` is the main
  // Window menu, whose entries this window's own Window menu copies.
  RestrictionEnzymesWindow(AppState& state, WindowMenuList& windows, QWidget* parent = nullptr);

  // Runs a command of the window's menu bar ("MenuOpenRE", "MenuSaveRE", "MenuSaveAsRE",
  // "MenuReinitRE") when it is available now; returns whether it ran.
  bool runCommand(const std::string& name);
  // Opens the list file `file` (a list the desktop hands over), as Open does once the file is
  // chosen: the current list is closed first, asking to save it.
  void openList(const QString& file);
  // Whether each command of the File menu is available now.
  std::map<std::string, bool> availability() const;

  // "Apply": ticks or unticks "Use it!" of the chosen supplier's enzymes.
  void applyToSupplier();
  // Rebuilds the database and lists it afresh.
  void RE2List();

  QTableView* list() const { return list_; }
  QComboBox* supplierMenu() const { return suppliers_; }
  QRadioButton* selectButton() const { return select_; }
  QRadioButton* unselectButton() const { return unselect_; }
  QAction* action(const std::string& name) const { return actions_.at(name); }

 signals:
  // The bar's Quit item: the application's quit sequence.
  void quitRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void applyAvailability();
  void enableAllForShortcuts();
  void copyWindowMenu();
  // Lists the database again when it was replaced (built, opened, reinitialised).
  void showDatabase();
  void fillSupplierMenu();
  void MenuOpenRE();
  void saveList(bool saveAs);
  void MenuReinitRE();

  AppState& state_;
  EnzymeListSession& session_;
  WindowMenuList& windows_;
  int shownRevision_ = -1;
  EnzymeListModel* model_ = nullptr;
  EnzymeListProxy* proxy_ = nullptr;
  QRadioButton* select_ = nullptr;
  QRadioButton* unselect_ = nullptr;
  QComboBox* suppliers_ = nullptr;
  QPushButton* apply_ = nullptr;
  QTableView* list_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  std::map<std::string, QAction*> actions_;
};

}  // namespace quillon::ui
