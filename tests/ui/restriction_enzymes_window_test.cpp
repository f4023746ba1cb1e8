// The enzyme list window driven through its controls and menu commands, over a small REBASE
// file of four enzymes: AatII (BN), EcoRI (QNB), HindIII (B) and XhoI (Q).
#include "ui/windows/restriction_enzymes_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>

#include "engine/enzymes/enzyme_database_init.h"
#include "engine/enzymes/enzyme_list_file.h"
#include "engine/io/file_io.h"
#include "engine/session/enzyme_list_session.h"
#include "tests/ui/scripted_dialogs.h"
#include "ui/app/main_window.h"
#include "ui/app/window_menu.h"
#include "ui/models/enzyme_list_model.h"

namespace quillon::ui {
namespace {

namespace fs = std::filesystem;

const fs::path kRebase = fs::path(QUILLON_TEST_DATA_DIR) / "enzymes" / "four_enzymes_rebase.txt";

class RestrictionEnzymesWindowTest : public testing::Test {
 protected:
  // Set in the constructor, so every window opened later lists the four enzymes unless a list file
  // is given.
  RestrictionEnzymesWindowTest() { state_.setRebaseFile(kRebase); }

  // Makes the window, over the list file `listFile` when one is given.
  RestrictionEnzymesWindow& open(const fs::path& listFile = {}) {
    // The list file reaches the window only through this preference, so it is set before the
    // window is built.
    if (!listFile.empty()) state_.preferences().RestrictionEnzymeSaveInfo = listFile.string();
    // Each call replaces and destroys the previous window, which lets a test loop over fresh
    // windows on the same shared state_.
    window_ = std::make_unique<RestrictionEnzymesWindow>(state_, windows_);
    window_->show();
    return *window_;
  }
  fs::path path(const char* name) const { return fs::path(folder_.path().toStdString()) / name; }
  // A list file of the four REBASE enzymes, the first `count` of them, HindIII in stock.
  fs::path writeList(const char* name, std::size_t count) {
    // The list is made from the same REBASE file, so its rows match the window's. With count 4,
    // row 2 (HindIII) is in stock; with count 2, no enzyme is.
    x_REBase_MAIN rebase(kRebase);
    EnzymeDatabase database = enzymesFromRebase(rebase).database;
    database.REArray.resize(count);
    if (count > 2) database.REArray[2].InStock = true;
    Save2RE_File(path(name), database);
    return path(name);
  }
  // Rows here are counted in display order, which sorting changes, while state_.enzymeList() keeps
  // file order.
  QAbstractItemModel& rows() { return *window_->list()->model(); }
  QString nameAt(int row) {
    return rows().index(row, EnzymeListModel::kNameColumn).data().toString();
  }
  // Anything but a full Qt::Checked state, including no check state at all, reads as unticked.
  bool tickAt(int row, int column) {
    return rows().index(row, column).data(Qt::CheckStateRole).toInt() == Qt::Checked;
  }
  // Suppliers are found by the code in their item data, "*" for all. An unknown code gives index
  // -1, which leaves no item chosen.
  void chooseSupplier(const QString& code) {
    QComboBox* menu = window_->supplierMenu();
    menu->setCurrentIndex(menu->findData(code));
  }

  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  // Members are built in declaration order, so folder_ and dialogs_ exist before state_ takes
  // them. The config folder lives in the temporary directory and goes away with it.
  AppState state_{LocalizedTexts{}, dialogs_, folder_.path().toStdString() + "/config"};
  QMenu windowMenu_;
  // Declared after windowMenu_ because it is given that menu's address.
  WindowMenuList windows_{&windowMenu_};
  std::unique_ptr<RestrictionEnzymesWindow> window_;
};

TEST_F(RestrictionEnzymesWindowTest, ListsTheDatabaseWithOneMenuItemPerSupplier) {
  RestrictionEnzymesWindow& window = open();
  EXPECT_EQ(window.size(), QSize(674, 400));
  EXPECT_EQ(window.minimumSize(), QSize(674, 280));
  ASSERT_EQ(rows().rowCount(), 4);
  EXPECT_EQ(nameAt(1), "EcoRI");
  EXPECT_EQ(rows().index(1, EnzymeListModel::kSuppliersColumn).data().toString(), "QNB");
  EXPECT_EQ(rows().index(1, EnzymeListModel::kSuppliersColumn).data(Qt::ToolTipRole).toString(),
            "Q=Molecular Biology Resources \nN=New England Biolabs \nB=Thermo Fisher Scientific");
  EXPECT_FALSE(rows().index(1, EnzymeListModel::kNameColumn).data(Qt::ToolTipRole).isValid());
  EXPECT_TRUE(window.list()->isColumnHidden(EnzymeListModel::kIndexColumn));
  // Built twice, the menu still has one "All suppliers" and one item per supplier.
  window.RE2List();
  QComboBox* menu = window.supplierMenu();
  // "All suppliers" plus one item per code in the list (B, N and Q), with N at index 2; building
  // the list a second time adds no duplicates.
  ASSERT_EQ(menu->count(), 4);
  EXPECT_EQ(menu->itemText(0), "All suppliers");
  EXPECT_EQ(menu->itemData(0).toString(), "*");
  EXPECT_EQ(menu->itemData(2).toString(), "N");
  // Building the list is not an edit.
  EXPECT_FALSE(window.isWindowModified());
}

TEST_F(RestrictionEnzymesWindowTest, ApplyTicksOnlyTheEnzymesOfTheChosenSupplier) {
  struct Case {
    const char* code;
    bool select;
    std::vector<bool> used;
  };
  // With Unselect, "*" unticks all four rows. "N" unticks AatII and EcoRI, the two with N, and
  // leaves HindIII and XhoI ticked. "B" unticks all but XhoI, the only one without B. Every case
  // uses Unselect; Select is checked after each case.
  const Case cases[] = {
      {"*", false, {false, false, false, false}},
      {"N", false, {false, false, true, true}},
      {"B", false, {false, false, false, true}},
  };
  for (const Case& c : cases) {
    // A fresh window per case, but state_ is shared. The Select-all step at the end of each case
    // restores every tick before the next one.
    RestrictionEnzymesWindow& window = open();
    chooseSupplier(c.code);
    (c.select ? window.selectButton() : window.unselectButton())->setChecked(true);
    window.applyToSupplier();
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(tickAt(row, EnzymeListModel::kUseItColumn), c.used[row]) << c.code << row;
      // Model and session list must agree row by row; with no sort, display order is file order.
      EXPECT_EQ(state_.enzymeList().enzyme(row).UseIt, c.used[row]) << c.code << row;
    }
    EXPECT_TRUE(window.isWindowModified());
    // Applying marks the window modified and enables MenuSaveRE in the availability map.
    EXPECT_TRUE(window.availability().at("MenuSaveRE"));
    // "Select" with all suppliers gives every enzyme back.
    chooseSupplier("*");
    window.selectButton()->setChecked(true);
    window.applyToSupplier();
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(tickAt(row, EnzymeListModel::kUseItColumn));
  }
}

TEST_F(RestrictionEnzymesWindowTest, TickingASortedRowChangesItsOwnEnzyme) {
  RestrictionEnzymesWindow& window = open();
  QAbstractItemModel& list = rows();
  // Before any sort, row 2 is HindIII; setting it through the view's model reaches session enzyme
  // 2.
  list.setData(list.index(2, EnzymeListModel::kInStockColumn), Qt::Checked, Qt::CheckStateRole);
  EXPECT_TRUE(state_.enzymeList().enzyme(2).InStock);

  window.list()->sortByColumn(EnzymeListModel::kInStockColumn, Qt::AscendingOrder);
  // Ascending by stock puts the three unticked rows first, so HindIII, the only ticked one, ends
  // at row 3.
  EXPECT_EQ(nameAt(3), "HindIII");  // unticked rows first
  EXPECT_FALSE(tickAt(0, EnzymeListModel::kInStockColumn));
  window.list()->sortByColumn(EnzymeListModel::kInStockColumn, Qt::DescendingOrder);
  ASSERT_EQ(nameAt(0), "HindIII");

  // After the descending sort row 0 is HindIII, so the tick must land on session enzyme 2 and
  // leave enzyme 0, AatII, alone.
  list.setData(list.index(0, EnzymeListModel::kValidatedColumn), Qt::Checked, Qt::CheckStateRole);
  EXPECT_TRUE(state_.enzymeList().enzyme(2).dCAPSvalidated);
  EXPECT_FALSE(state_.enzymeList().enzyme(0).dCAPSvalidated);
  EXPECT_TRUE(window.isWindowModified());
}

// Cancelling the save question of an Open used to list an emptied database, and the next
// save wrote an empty list over the user's file.
TEST_F(RestrictionEnzymesWindowTest, OpenCancelledAtTheSaveQuestionKeepsTheList) {
  // mine holds all four enzymes with HindIII in stock; other holds only the first two.
  const fs::path mine = writeList("mine.qrl", 4);
  const fs::path other = writeList("other.qrl", 2);
  RestrictionEnzymesWindow& window = open(mine);
  ASSERT_EQ(rows().rowCount(), 4);
  EXPECT_TRUE(tickAt(2, EnzymeListModel::kInStockColumn));
  // An unsaved tick on XhoI makes the Open ask whether to save first.
  rows().setData(rows().index(3, EnzymeListModel::kInStockColumn), Qt::Checked, Qt::CheckStateRole);

  dialogs_.pickFile(QString::fromStdString(other.string()));
  dialogs_.answer(3);  // Cancel
  ASSERT_TRUE(window.runCommand("MenuOpenRE"));
  // After the cancelled Open the window still lists all four enzymes with the unsaved tick, and
  // stays modified.
  EXPECT_EQ(rows().rowCount(), 4);
  EXPECT_TRUE(tickAt(3, EnzymeListModel::kInStockColumn));
  EXPECT_TRUE(window.isWindowModified());

  // Save writes to mine, the file the window was opened over; read back, it has four enzymes and
  // XhoI's tick.
  ASSERT_TRUE(window.runCommand("MenuSaveRE"));
  const EnzymeListReading saved = LoadRE_File(readWholeFile(mine), "mine.qrl");
  ASSERT_EQ(saved.database.REArray.size(), 4u);
  EXPECT_TRUE(saved.database.REArray[3].InStock);
  EXPECT_FALSE(window.isWindowModified());

  // Opened for real, the window lists the file's enzymes.
  dialogs_.pickFile(QString::fromStdString(other.string()));
  // With nothing unsaved no question is asked, so only a file pick is scripted.
  ASSERT_TRUE(window.runCommand("MenuOpenRE"));
  EXPECT_EQ(rows().rowCount(), 2);
}

TEST_F(RestrictionEnzymesWindowTest, AfterReinitialiseSaveAsksWhere) {
  const fs::path mine = writeList("mine.qrl", 2);
  RestrictionEnzymesWindow& window = open(mine);
  ASSERT_EQ(rows().rowCount(), 2);
  // Reinitialize is offered because a list file is set; Save is not, since nothing is modified
  // yet.
  EXPECT_TRUE(window.availability().at("MenuReinitRE"));
  EXPECT_FALSE(window.availability().at("MenuSaveRE"));

  // Reinitialize goes back to the four REBASE enzymes with no stock ticks. Afterwards Reinitialize
  // is disabled, and Save refuses while nothing has changed.
  ASSERT_TRUE(window.runCommand("MenuReinitRE"));
  ASSERT_EQ(rows().rowCount(), 4);
  EXPECT_FALSE(tickAt(2, EnzymeListModel::kInStockColumn));
  EXPECT_FALSE(window.availability().at("MenuReinitRE"));
  EXPECT_FALSE(window.runCommand("MenuSaveRE"));  // nothing to save yet

  rows().setData(rows().index(1, EnzymeListModel::kUseItColumn), Qt::Unchecked, Qt::CheckStateRole);
  // The picked name has no extension; the save adds .qrl, as the file read back below shows.
  dialogs_.pickFile(QString::fromStdString(path("fresh").string()));
  ASSERT_TRUE(window.runCommand("MenuSaveRE"));
  // The scripted pick was used, so a save dialog ran instead of a write to mine.
  EXPECT_TRUE(dialogs_.files.empty());  // the save dialog was shown
  EXPECT_EQ(LoadRE_File(readWholeFile(path("fresh.qrl")), "fresh.qrl").database.REArray.size(), 4u);
  // mine is untouched and still holds its two enzymes.
  EXPECT_EQ(LoadRE_File(readWholeFile(mine), "mine.qrl").database.REArray.size(), 2u);
  EXPECT_TRUE(state_.preferencesChanged());
}

TEST_F(RestrictionEnzymesWindowTest, ClosingOutsideTheQuitOnlyHidesAndKeepsTheTicks) {
  RestrictionEnzymesWindow& window = open();
  rows().setData(rows().index(0, EnzymeListModel::kInStockColumn), Qt::Checked, Qt::CheckStateRole);
  window.close();
  EXPECT_FALSE(window.isVisible());
  // The empty asked list shows that hiding raised no question about the unsaved tick.
  EXPECT_TRUE(dialogs_.asked.empty());
  window.show();
  EXPECT_TRUE(tickAt(0, EnzymeListModel::kInStockColumn));
  EXPECT_TRUE(window.isWindowModified());
}

TEST_F(RestrictionEnzymesWindowTest, TheQuitAsksAboutTheListAndACancelStopsIt) {
  const fs::path mine = writeList("mine.qrl", 4);
  state_.preferences().RestrictionEnzymeSaveInfo = mine.string();
  // REMenu creates the enzyme window as a child of the main window, which is why findChild reaches
  // it.
  MainWindow main(state_);
  ASSERT_TRUE(main.runCommand("REMenu"));
  auto* window = main.findChild<RestrictionEnzymesWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  window->list()->model()->setData(window->list()->model()->index(0, 6), Qt::Checked,
                                   Qt::CheckStateRole);

  dialogs_.answer(3);  // Cancel: the quit stops, the ticks stay unsaved
  // closeDocuments returns false when the quit is cancelled.
  EXPECT_FALSE(main.closeDocuments());
  EXPECT_TRUE(window->isWindowModified());

  // With the preference cleared, a Yes still saves into mine, and the preference holds mine's path
  // again afterwards.
  state_.preferences().RestrictionEnzymeSaveInfo.clear();
  dialogs_.answer(1);  // Yes: saved into its file
  EXPECT_TRUE(main.closeDocuments());
  EXPECT_TRUE(LoadRE_File(readWholeFile(mine), "mine.qrl").database.REArray[0].InStock);
  EXPECT_EQ(state_.preferences().RestrictionEnzymeSaveInfo, mine.string());
}

// The window's own bar: Save only with unsaved ticks, Reinitialize with a file or ticks, and a
// Window menu copied afresh from the main one, this window checked, each entry bringing its
// window forward.
TEST_F(RestrictionEnzymesWindowTest, ItsMenusFollowTheListAndTheOpenWindows) {
  RestrictionEnzymesWindow& window = open();
  QWidget other;
  other.setWindowTitle("Other window");
  // Registered with the tracking list, the other window appears in every Window menu built from
  // it.
  windows_.track(&other);
  other.show();
  auto* file = window.menuBar()->actions().at(0)->menu();
  auto* save = window.findChild<QAction*>("MenuSaveRE");
  auto* reinit = window.findChild<QAction*>("MenuReinitRE");
  // The actions' enabled state is refreshed when the File menu is about to show, so the signal is
  // emitted by hand before each check.
  emit file->aboutToShow();
  EXPECT_FALSE(save->isEnabled());
  EXPECT_FALSE(reinit->isEnabled());
  window.list()->model()->setData(window.list()->model()->index(0, 6), Qt::Checked,
                                  Qt::CheckStateRole);
  emit file->aboutToShow();
  EXPECT_TRUE(save->isEnabled());
  EXPECT_TRUE(reinit->isEnabled());

  auto* windowMenu = window.findChild<QMenu*>("WindowMenu");
  // Shown twice, the menu must still hold two entries, so each showing rebuilds it rather than
  // adding to it.
  for (int twice = 0; twice < 2; ++twice) emit windowMenu->aboutToShow();
  const QList<QAction*> entries = windowMenu->actions();
  ASSERT_EQ(entries.size(), 2);
  // The entry text drops the [*] placeholder that Qt uses for the modified mark in window titles.
  EXPECT_EQ(entries[0]->text(), window.windowTitle().remove("[*]"));
  EXPECT_TRUE(entries[0]->isChecked());
  EXPECT_EQ(entries[1]->text(), "Other window");
  EXPECT_FALSE(entries[1]->isChecked());
}

}  // namespace
}  // namespace quillon::ui
