#include "ui/windows/restriction_enzymes_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "engine/session/enzyme_list_session.h"
#include "ui/app/app_state.h"
#include "ui/app/dialog_prompts.h"
#include "ui/app/window_menu.h"
#include "ui/models/enzyme_list_model.h"
#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

// The tag of the supplier menu's first item: every enzyme.
const QString kAllSuppliersTag = "*";
constexpr int kMinimumTextColumnWidth = 32;

}  // namespace

RestrictionEnzymesWindow::RestrictionEnzymesWindow(AppState& state, WindowMenuList& windows,
                                                   QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      state_(state),
      session_(state.enzymeList()),
      windows_(windows) {
  setObjectName("RestrictionEnzymesWindow");
  // The mark shows the enzyme list's unsaved changes.
  setWindowTitle(state_.text("TRestrictionEnzymes") + "[*]");
  resize(kDesignedWidth, kDesignedHeight);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  buildControls();
  buildMenus();
  state_.setEnzymeListWindow(this);
  session_.setModifiedMark([this](bool changed) { setWindowModified(changed); });
  if (!session_.isBuilt()) {
    RE2List();
  } else {
    showDatabase();
  }
  setWindowModified(session_.document().ContentsChanged());
}

void RestrictionEnzymesWindow::buildControls() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(20, 20, 20, 28);
  column->setSpacing(14);
  auto* row = new QHBoxLayout;
  row->setSpacing(12);
  select_ = new QRadioButton(state_.text("BSelect"), central);
  select_->setFixedWidth(116);
  select_->setChecked(true);
  unselect_ = new QRadioButton(state_.text("BUnSelect"), central);
  unselect_->setFixedWidth(114);
  suppliers_ = new QComboBox(central);
  suppliers_->setObjectName("PopupMenu1");
  suppliers_->setMinimumWidth(200);
  apply_ = new QPushButton(state_.text("BApply"), central);
  apply_->setFixedWidth(80);
  row->addWidget(select_);
  row->addWidget(unselect_);
  row->addWidget(suppliers_, 1);
  row->addWidget(apply_);
  column->addLayout(row);

  model_ = new EnzymeListModel(session_, state_.texts(), this);
  proxy_ = new EnzymeListProxy(this);
  proxy_->setSourceModel(model_);
  list_ = new QTableView(central);
  list_->setObjectName("wREList");
  list_->setModel(proxy_);
  list_->setSortingEnabled(true);
  list_->sortByColumn(-1, Qt::AscendingOrder);  // file order until a heading is clicked
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setAlternatingRowColors(true);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(20);
  QHeaderView* header = list_->horizontalHeader();
  header->setMinimumSectionSize(kMinimumTextColumnWidth);
  header->setStretchLastSection(true);
  for (int c = 0; c < EnzymeListModel::kColumnCount; ++c) {
    list_->setColumnWidth(c, EnzymeListModel::kDesignedWidths[c]);
  }
  list_->setColumnHidden(EnzymeListModel::kIndexColumn, true);
  column->addWidget(list_, 1);

  connect(apply_, &QPushButton::clicked, this, &RestrictionEnzymesWindow::applyToSupplier);
}

void RestrictionEnzymesWindow::buildMenus() {
  auto* bar = new QMenuBar(this);
  setMenuBar(bar);
  QMenu* file = bar->addMenu(state_.text("MFile"));
  const auto add = [this, file](const char* name, const QString& caption,
                                const QKeySequence& shortcut) {
    QAction* item = file->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    actions_[name] = item;
    return item;
  };
  add("MenuOpenRE", state_.text("MOpenRE"), QKeySequence(Qt::CTRL | Qt::Key_O));
  add("MenuSaveRE", state_.text("MSaveRE"), QKeySequence(Qt::CTRL | Qt::Key_S));
  add("MenuSaveAsRE", state_.text("MSaveAsRE"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  add("MenuReinitRE", state_.text("MReinitRE"), {});
  for (const auto& [name, item] : actions_) {
    connect(item, &QAction::triggered, this, [this, name = name] { runCommand(name); });
  }
  file->addSeparator();
  QAction* quit = add("FileQuit", state_.text("MQuitter"), QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, this, &RestrictionEnzymesWindow::quitRequested);
  connect(file, &QMenu::aboutToShow, this, &RestrictionEnzymesWindow::applyAvailability);
  connect(file, &QMenu::aboutToHide, this, &RestrictionEnzymesWindow::enableAllForShortcuts);

  windowMenu_ = bar->addMenu(state_.text("MWindow"));
  windowMenu_->setObjectName("WindowMenu");
  connect(windowMenu_, &QMenu::aboutToShow, this, &RestrictionEnzymesWindow::copyWindowMenu);
  windows_.track(this);
}

std::map<std::string, bool> RestrictionEnzymesWindow::availability() const {
  // The mark is the document's changed state, so Save follows it.
  return {{"MenuOpenRE", true},
          {"MenuSaveRE", session_.canSave()},
          {"MenuSaveAsRE", true},
          {"MenuReinitRE", session_.canReinitialise()}};
}

void RestrictionEnzymesWindow::applyAvailability() {
  for (const auto& [name, enabled] : availability()) actions_.at(name)->setEnabled(enabled);
}

// Outside an open menu every item stays enabled so that its shortcut reaches runCommand,
// which decides with the state of that moment.
void RestrictionEnzymesWindow::enableAllForShortcuts() {
  for (const auto& [name, item] : actions_) item->setEnabled(true);
}

bool RestrictionEnzymesWindow::runCommand(const std::string& name) {
  const auto items = availability();
  const auto found = items.find(name);
  if (found == items.end() || !found->second) return false;
  if (name == "MenuOpenRE") {
    MenuOpenRE();
  } else if (name == "MenuSaveRE") {
    saveList(false);
  } else if (name == "MenuSaveAsRE") {
    saveList(true);
  } else if (name == "MenuReinitRE") {
    MenuReinitRE();
  }
  return true;
}

// This window shows its own bar: its Window menu holds copies of the main Window menu's
// entries, made afresh each time it opens so that it never offers a window that is gone.
void RestrictionEnzymesWindow::copyWindowMenu() {
  const QList<QAction*> old = windowMenu_->actions();
  for (auto it = old.rbegin(); it != old.rend(); ++it) {
    windowMenu_->removeAction(*it);
    (*it)->deleteLater();
  }
  for (QAction* entry : windows_.entries()) {
    QAction* copy = windowMenu_->addAction(entry->text());
    copy->setCheckable(true);
    copy->setChecked(entry->data().value<QObject*>() == this);
    connect(copy, &QAction::triggered, entry, &QAction::trigger);
  }
}

void RestrictionEnzymesWindow::RE2List() {
  session_.rebuild();
  showDatabase();
}

void RestrictionEnzymesWindow::showDatabase() {
  shownRevision_ = session_.revision();
  model_->reload();
  fillSupplierMenu();
}

void RestrictionEnzymesWindow::fillSupplierMenu() {
  suppliers_->clear();
  suppliers_->addItem(state_.text("TAllSuppliers"), kAllSuppliersTag);
  for (const auto& [code, name] : session_.database().RestrictionEnzymesSuppliers.entries()) {
    // The empty code a list file's final ";" leaves is no supplier.
    if (code.empty()) continue;
    suppliers_->addItem(qt(name), qt(code));
  }
  suppliers_->setCurrentIndex(0);
}

void RestrictionEnzymesWindow::applyToSupplier() {
  const QString code = suppliers_->currentData().toString();
  if (code.isEmpty()) return;
  model_->applyToSupplier(code, select_->isChecked());
}

void RestrictionEnzymesWindow::MenuOpenRE() {
  const DocumentFileType type = enzymeListFileType(state_.texts());
  const auto file = state_.dialogs().chooseFileToOpen(
      this, state_.text("MOpenRE"), {}, nameFilterOf(type) + ";;" + tr("All files (*)"));
  if (file) openList(*file);
}

void RestrictionEnzymesWindow::openList(const QString& file) {
  session_.openList(file.toStdString());
  // Listed again only when the database was replaced: a cancelled question or a missing
  // file leaves the list, its ticks and its order as they are.
  if (session_.revision() != shownRevision_) showDatabase();
}

void RestrictionEnzymesWindow::saveList(bool saveAs) {
  // The preferences remember the list file: they are written at quit.
  if (session_.save(saveAs)) state_.markPreferencesChanged();
}

void RestrictionEnzymesWindow::MenuReinitRE() {
  session_.reinitialise();
  showDatabase();
}

void RestrictionEnzymesWindow::closeEvent(QCloseEvent* event) {
  // During the quit the main window has already asked about saving the list; otherwise
  // the window is only hidden, with its list and ticks.
  if (state_.QuitFlag) {
    event->accept();
    return;
  }
  event->ignore();
  hide();
}

}  // namespace quillon::ui
