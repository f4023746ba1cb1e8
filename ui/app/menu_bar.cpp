/*
 * Builds the application's menu bar from the localized text table. Each top-level menu goes
 * through addTopMenu and each command through addItem, which names the object, sets any shortcut
 * and records the action in actions_ under that name, so action() can find it later. Every
 * top-level menu and the Open submenu forward their aboutToShow as the bar's aboutToShowAMenu
 * signal; top-level menus also forward aboutToHide. The Window menu is created empty here and
 * exposed through windowMenu().
 */
#include "ui/app/menu_bar.h"

#include <QMenu>
#include <stdexcept>

namespace quillon::ui {
namespace {

// Every caption looked up by key passes through here; fromStdString reads the table's std::string
// as UTF-8.
QString text(const LocalizedTexts& texts, const char* key) {
  return QString::fromStdString(texts.Mulltilinguisme(key));
}

}  // namespace

MainMenuBar::MainMenuBar(const LocalizedTexts& texts, QWidget* parent) : QMenuBar(parent) {
  setObjectName("MyMenuBar");
  // Captures the table by reference, which holds because the lambda is only called inside this
  // constructor.
  auto t = [&texts](const char* key) { return text(texts, key); };

  QMenu* file = addTopMenu(t("MFile"), "FileMenu");
  addItem(file, "NewPrimerListMenu", t("MNewPrimerList"), QKeySequence(Qt::CTRL | Qt::Key_N));
  // The Open submenu is made with addMenu directly, not addTopMenu, so it stays out of topMenus_
  // and its tooltips and aboutToHide are not set up.
  QMenu* open = file->addMenu(t("MOPen"));
  open->setObjectName("FileOpenMenu");
  // Recorded by hand because addItem never sees this action; with it, action("FileOpen") can
  // enable or disable the whole submenu at once.
  actions_["FileOpen"] = open->menuAction();
  open->menuAction()->setObjectName("FileOpen");
  // Without this, opening only the submenu would not run the enabling pass for its two items.
  connect(open, &QMenu::aboutToShow, this, &MainMenuBar::aboutToShowAMenu);
  addItem(open, "openTargetMenu", t("MOpenTarget"), QKeySequence(Qt::CTRL | Qt::Key_O));
  addItem(open, "OpenPrimerMenu", t("MOpenPrimerList"),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  file->addSeparator();
  addItem(file, "FileSavePrimers", t("MSavePrimers"), QKeySequence(Qt::CTRL | Qt::Key_S));
  addItem(file, "MFileMSaveAs", t("MSaveAs"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file->addSeparator();
  addItem(file, "MFileExportGraphics", t("MExportGraphic"));
  file->addSeparator();
  addItem(file, "MFilePageSetup", t("MPageSetup"));
  addItem(file, "MFilePrint", t("MPrint"), QKeySequence(Qt::CTRL | Qt::Key_P));
  // Qt may move items with the Quit, Preferences and About roles into the platform's application
  // menu on macOS; elsewhere the role changes nothing.
  addItem(file, "FileQuit", t("MQuitter"), QKeySequence(Qt::CTRL | Qt::Key_Q))
      ->setMenuRole(QAction::QuitRole);

  QMenu* edit = addTopMenu(t("Medit"), "EditMenu");
  addItem(edit, "MeditUndo", t("MUndo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  edit->addSeparator();
  addItem(edit, "EditCutQK", t("MCouper"), QKeySequence(Qt::CTRL | Qt::Key_X));
  addItem(edit, "EditCopy", t("MCopier"), QKeySequence(Qt::CTRL | Qt::Key_C));
  addItem(edit, "EditPasteQK", t("MColler"), QKeySequence(Qt::CTRL | Qt::Key_V));
  addItem(edit, "editPasteComplement", t("MCollerComplement"), QKeySequence(Qt::CTRL | Qt::Key_U));
  addItem(edit, "EditClearQK", t("MEffacer"));
  addItem(edit, "EditSelectAllQK", t("MSelectAll"), QKeySequence(Qt::CTRL | Qt::Key_A));
  edit->addSeparator();
  addItem(edit, "EditChercher", t("MFind"), QKeySequence(Qt::CTRL | Qt::Key_F));
  addItem(edit, "EditChercherEncore", t("MFindNext"), QKeySequence(Qt::CTRL | Qt::Key_G));
  edit->addSeparator();
  addItem(edit, "Meditlowercase", t("MLowerCase"));
  addItem(edit, "Medituppercase", t("MUpperCase"));
  addItem(edit, "MeditInvertCase", t("MinvertCase"));
  edit->addSeparator();
  addItem(edit, "PreferencesMenu", t("MPreferences"), QKeySequence(Qt::CTRL | Qt::Key_Comma))
      ->setMenuRole(QAction::PreferencesRole);

  QMenu* primers = addTopMenu(t("MPrimer"), "PrimerMenu");
  addItem(primers, "ImportPrimerMenu", t("MImportPrimer"));
  addItem(primers, "AddPrimerMenu", t("MAddAPrimer"), QKeySequence(Qt::CTRL | Qt::Key_L));
  addItem(primers, "CheckAllMenu", t("MCheckAll"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  addItem(primers, "CheckNonDegMenu", t("MCheckNonDeg"), QKeySequence(Qt::CTRL | Qt::Key_Left));
  addItem(primers, "UncheckAllMenu", t("MUncheckAll"));
  addItem(primers, "CheckSelectedPrimers", t("MCheckSelectedPrimers"));
  addItem(primers, "DeleteCheckedPrimersMenu", t("MSupressCheckedPrimers"));
  addItem(primers, "ExportCheckedPrimersMenu", t("MExportCheckedPrimers"));
  addItem(primers, "LoadFamillyMenu", t("MLoadFamilly"));
  addItem(primers, "MultiCriteriaSortMenu", t("MTriMultiCritere"));
  addItem(primers, "MprimerMHardSort", t("MHardSort"));
  primers->addSeparator();
  addItem(primers, "MprimerSearchForPrimers", t("MDesignPrimers"));

  // This caption is fixed rather than looked up, so it reads the same in every language; the same
  // holds for "Extra" and "dCAPS" below.
  QMenu* pcr = addTopMenu("PCR", "PCRMenu");
  addItem(pcr, "RunPCRMenu", t("MRunPCR"), QKeySequence(Qt::CTRL | Qt::Key_R));
  addItem(pcr, "CheckDimersMenu", t("MCheckDimers"));

  QMenu* extra = addTopMenu("Extra", "ExtraMenu");
  addItem(extra, "dCAPSmenu", "dCAPS");
  addItem(extra, "REMenu", t("MREEdit"));

  // No items are added here; the menu is only created and kept for windowMenu().
  windowMenu_ = addTopMenu(t("MWindow"), "WindowMenu");

  QMenu* help = addTopMenu(t("MHelp"), "HelpMenu");
  addItem(help, "QuillonHelpMenu", t("MQuillonHelp"), QKeySequence::HelpContents);
  addItem(help, "FeedbackMenu", t("MFeedback"));
  QAction* helpTags = addItem(help, "ActivateHElpTagsMenu", t("MActivateHelpTags"));
  // The only checkable item on the bar; its checked state is its only state, kept by Qt between
  // uses.
  helpTags->setCheckable(true);
  help->addSeparator();
  addItem(help, "AboutMenu", t("MApropos"))->setMenuRole(QAction::AboutRole);
}

// Menus are appended in call order, so topMenus_ matches the order on the bar.
QMenu* MainMenuBar::addTopMenu(const QString& caption, const char* name) {
  QMenu* menu = addMenu(caption);
  menu->setObjectName(name);
  menu->setToolTipsVisible(true);
  connect(menu, &QMenu::aboutToShow, this, &MainMenuBar::aboutToShowAMenu);
  connect(menu, &QMenu::aboutToHide, this, &MainMenuBar::aboutToHideAMenu);
  topMenus_.push_back(menu);
  return menu;
}

// The default empty QKeySequence means no shortcut, and setShortcut is then skipped.
QAction* MainMenuBar::addItem(QMenu* menu, const char* name, const QString& caption,
                              const QKeySequence& shortcut) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  // operator[] overwrites, so a second item with the same name would replace the first in the map
  // while both stay in their menus.
  actions_[name] = action;
  return action;
}

// An unknown name throws rather than returning null, e.g. action("Nope") throws logic_error with
// "no menu item named Nope".
QAction* MainMenuBar::action(const std::string& name) const {
  const auto found = actions_.find(name);
  if (found == actions_.end()) throw std::logic_error("no menu item named " + name);
  return found->second;
}

}  // namespace quillon::ui
