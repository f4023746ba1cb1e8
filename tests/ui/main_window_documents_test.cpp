// The main window driven through its commands with a real primer list file: opening, the
// lock of another computer, quitting with a cancelled save prompt, Find in the list and a PCR
// run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "engine/documents/lock_file.h"
#include "engine/enzymes/enzyme_database_init.h"
#include "engine/enzymes/enzyme_list_file.h"
#include "engine/io/file_io.h"
#include "engine/primers/primer_list_file.h"
#include "engine/sequence/sequence_ops.h"
#include "tests/ui/scripted_dialogs.h"
#include "tests/ui/wait_until.h"
#include "ui/app/application.h"
#include "ui/app/main_window.h"
#include "ui/dialogs/search_dialog.h"
#include "ui/map/amplicon_area.h"
#include "ui/map/match_symbols_overlay.h"
#include "ui/models/primer_list_model.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/widgets/target_field.h"
#include "ui/widgets/undo_edit_field.h"
#include "ui/windows/restriction_enzymes_window.h"

namespace quillon::ui {
namespace {

namespace fs = std::filesystem;

const std::string kForward = "GAGTCGCCCTCCAAGTCACT";
const std::string kReverse = "TGCCGATAACGGTCAGTTCA";

// 1,000 bases with one product of the two primers from 101 to 400.
std::string targetWithProduct() {
  std::string target;
  for (int i = 0; i < 1000; ++i) target += "ACGGTTCAAT"[(i * 7 + i / 13) % 10];
  target.replace(100, kForward.size(), kForward);
  target.replace(400 - kReverse.size(), kReverse.size(), complement(kReverse));
  return target;
}

class MainWindowDocuments : public testing::Test {
 protected:
  MainWindowDocuments() {
    PrimerStore store;
    for (const auto& [id, sequence] : {std::pair{"FWD1", kForward}, std::pair{"REV1", kReverse}}) {
      PrimerRecord& row = store.row(store.NewPrimerMethod());
      row[kIDColumn] = id;
      row[kSequenceColumn] = sequence;
    }
    list_ = fs::path(folder_.path().toStdString()) / "primers.qpl";
    saveFileAtomically(list_, PrimerListFileText(store, "40/60/50/68"));
    window_.show();
  }
  QString list() const { return QString::fromStdString(list_.string()); }
  PrimerListBox& view() { return *window_.findChild<PrimerListBox*>(); }

  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  AppState state_{LocalizedTexts{}, dialogs_, folder_.path().toStdString() + "/config"};
  MainWindow window_{state_};
  fs::path list_;
};

TEST_F(MainWindowDocuments, OpeningAListLocksItAndShowsItsPrimers) {
  ASSERT_TRUE(window_.openPrimerList(list()));
  EXPECT_EQ(view().model()->rowCount(), 2);
  EXPECT_TRUE(fs::exists(hiddenLockPath(list_)));
  EXPECT_EQ(window_.primerListFile().myReadWriteMode(), ReadWriteMode::Owner);
  EXPECT_FALSE(state_.preferences().RecentPrimerList.empty());
}

TEST_F(MainWindowDocuments, AListThatAnotherComputerHoldsOpensReadOnly) {
  saveFileAtomically(hiddenLockPath(list_), lockFileText({"labmate-pc", "today"}));
  dialogs_.answer(1);  // "OK": read-only
  ASSERT_TRUE(window_.openPrimerList(list()));
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_TRUE(dialogs_.asked[0].message.contains("labmate-pc"));
  EXPECT_EQ(window_.primerListFile().myReadWriteMode(), ReadWriteMode::ReadOnly);
  EXPECT_TRUE(window_.primerListFile().isPollingForeignLock());
  EXPECT_EQ(readLockFile(hiddenLockPath(list_)).owner, "labmate-pc");
}

TEST_F(MainWindowDocuments, QuittingWithACancelledSavePromptKeepsEverythingOpen) {
  App app(state_);
  MainWindow& window = *app.openMainWindow({list()});
  window.runCommand("AddPrimerMenu");  // a change to the list
  dialogs_.answer(3);                  // Cancel on "save the changes?"
  EXPECT_FALSE(window.close());
  EXPECT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_FALSE(state_.QuitFlag);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.primerListFile().FileIsOpen());
  EXPECT_TRUE(window.primerListFile().ContentsChanged());
  EXPECT_TRUE(fs::exists(hiddenLockPath(list_)));

  dialogs_.answer(2);  // No: the close goes on, releases the list and stores the window
  window.resize(900, 700);
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(state_.QuitFlag);
  EXPECT_FALSE(fs::exists(hiddenLockPath(list_)));
  ASSERT_TRUE(state_.preferences().MainWindowBounds);
  EXPECT_EQ(state_.preferences().MainWindowBounds->width, 900);
}

// A list double-clicked at start is not replaced by the default list when its timer fires.
TEST_F(MainWindowDocuments, TheDefaultListWaitsForAListOpenedAtStart) {
  const fs::path other = list_.parent_path() / "default.qpl";
  fs::copy_file(list_, other);
  state_.preferences().DefaultPrimerListFolderItem = other;
  App app(state_);
  MainWindow& window = *app.openMainWindow({list()});
  QTest::qWait(300);
  ASSERT_TRUE(window.primerListFile().mFolderItem());
  EXPECT_EQ(window.primerListFile().mFolderItem()->filename(), "primers.qpl");

  App fresh(state_);
  MainWindow& alone = *fresh.openMainWindow();
  ASSERT_TRUE(waitUntil([&alone] { return alone.primerListFile().FileIsOpen(); }));
  EXPECT_EQ(alone.primerListFile().mFolderItem()->filename(), "default.qpl");
}

TEST_F(MainWindowDocuments, FindAndFindNextInThePrimerList) {
  ASSERT_TRUE(window_.openPrimerList(list()));
  ASSERT_TRUE(window_.runCommand("EditChercher"));
  auto* search = window_.findChild<SearchDialog*>();
  ASSERT_NE(search, nullptr);
  EXPECT_TRUE(search->isVisible());
  EXPECT_TRUE(search->primerListOption().isChecked());  // no target: the list is searched
  search->searchField().setPlainText("FWD");
  search->find();
  ASSERT_EQ(view().selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(view().uidAtRow(view().selectionModel()->selectedRows()[0].row()),
            view().primerModel().record(0)[kUIDColumn]);
  EXPECT_TRUE(window_.EnableMenuItemsMethod()["EditChercherEncore"]);
  ASSERT_TRUE(window_.runCommand("EditChercherEncore"));
  ASSERT_EQ(dialogs_.told.size(), 1u);
  EXPECT_EQ(dialogs_.told[0], "No more found occurence");
}

TEST_F(MainWindowDocuments, ARunShowsItsMatchesAndAmpliconsAndTheLimitPairsThemAgain) {
  ASSERT_TRUE(window_.openPrimerList(list()));
  window_.setTarget("synthetic", QString::fromStdString(targetWithProduct()));
  EXPECT_FALSE(window_.EnableMenuItemsMethod()["RunPCRMenu"]);
  view().CheckAllMethod();
  ASSERT_TRUE(window_.EnableMenuItemsMethod()["RunPCRMenu"]);
  EXPECT_FALSE(window_.EnableMenuItemsMethod()["MFileExportGraphics"]);
  ASSERT_TRUE(window_.runCommand("RunPCRMenu"));
  auto* bars = window_.findChild<AmpliconArea*>();
  ASSERT_TRUE(waitUntil([bars] { return bars->rowOrder().size() == 1; }));
  EXPECT_TRUE(window_.EnableMenuItemsMethod()["MFilePrint"]);
  EXPECT_TRUE(window_.EnableMenuItemsMethod()["MFileExportGraphics"]);

  // A click on a match tells its alignment and selects its site and its primer.
  auto* symbols = window_.findChild<MatchSymbolsOverlay*>();
  emit symbols->matchClicked(1);
  auto* target = window_.findChild<TargetField*>("TargetField");
  EXPECT_EQ(target->selectionStart(), 100);
  EXPECT_EQ(target->selectionLength(), 20);
  EXPECT_TRUE(window_.findChild<QPlainTextEdit*>("Infofield")->toPlainText().contains("FWD1"));
  EXPECT_EQ(view().currentIndex().row(), 0);

  // A click on the bar tells the product and copies it, primers included.
  emit bars->ampliconClicked(1);
  const QString info = window_.findChild<QPlainTextEdit*>("Infofield")->toPlainText();
  EXPECT_TRUE(info.startsWith("Amplified fragment size: 300 nucl.")) << info.toStdString();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), targetWithProduct().substr(100, 300));

  // The limit is on the distance between the primers' starts (280 here).
  auto* limit = window_.findChild<QLineEdit*>("AmpliconLimitSizeEditField");
  limit->setText("250");
  EXPECT_TRUE(bars->rowOrder().empty());
  limit->setText("280");
  EXPECT_EQ(bars->rowOrder().size(), 1u);

  // The picture of the map is written by its extension.
  const QString picture = folder_.path() + "/map.svg";
  dialogs_.pickFile(picture);
  ASSERT_TRUE(window_.runCommand("MFileExportGraphics"));
  EXPECT_TRUE(readWholeFile(fs::path(picture.toStdString())).starts_with("<?xml"));

  // An edit of the target removes the results.
  window_.setTarget("other", "ACGTACGTACGT");
  EXPECT_TRUE(bars->rowOrder().empty());
  EXPECT_FALSE(window_.EnableMenuItemsMethod()["MFilePrint"]);
}

TEST_F(MainWindowDocuments, TestForDimersReportsTheTickedPrimers) {
  ASSERT_TRUE(window_.openPrimerList(list()));
  EXPECT_FALSE(window_.runCommand("CheckDimersMenu"));  // nothing ticked
  view().CheckAllMethod();
  ASSERT_TRUE(window_.runCommand("CheckDimersMenu"));
  const QString report = window_.findChild<QPlainTextEdit*>("Infofield")->toPlainText();
  EXPECT_EQ(report, "No end-dimer among the checked primers.\n");
}

TEST_F(MainWindowDocuments, ASearchStoppedForTooManyMatchesSaysSoAndShowsWhatItFound) {
  ASSERT_TRUE(window_.openPrimerList(list()));
  std::string repeats;
  for (int copy = 0; copy < 120; ++copy) repeats += kForward + "TT";
  window_.setTarget("repeats", QString::fromStdString(repeats));
  view().CheckAllMethod();
  ASSERT_TRUE(window_.runCommand("RunPCRMenu"));
  ASSERT_TRUE(waitUntil([this] { return !dialogs_.told.empty(); }));
  EXPECT_EQ(dialogs_.told.back().toStdString(), "Too much matches ! Skip 1 last checked primers!");
  EXPECT_TRUE(window_.EnableMenuItemsMethod()["MFilePrint"]);  // the matches found are shown
}

TEST_F(MainWindowDocuments, RunPcrRefusesAnEmptyTarget) {
  ASSERT_TRUE(window_.openPrimerList(list()));
  view().CheckAllMethod();
  // The menu offers no run without a target; the button's own check says why.
  EXPECT_FALSE(window_.runCommand("RunPCRMenu"));
}

// An enzyme list double-clicked on the desktop replaces the enzyme window's list; it is not
// read as a target.
TEST_F(MainWindowDocuments, AnEnzymeListHandedOverOpensInTheEnzymeWindow) {
  const fs::path rebase = fs::path(QUILLON_TEST_DATA_DIR) / "enzymes" / "four_enzymes_rebase.txt";
  state_.setRebaseFile(rebase);
  x_REBase_MAIN data(rebase);
  EnzymeDatabase database = enzymesFromRebase(data).database;
  database.REArray.resize(2);
  const fs::path list = list_.parent_path() / "two enzymes.QRL";
  Save2RE_File(list, database);

  window_.Event_OpenDocument(QString::fromStdString(list.string()));
  auto* enzymes = window_.findChild<RestrictionEnzymesWindow*>();
  ASSERT_NE(enzymes, nullptr);
  EXPECT_TRUE(enzymes->isVisible());
  EXPECT_EQ(enzymes->list()->model()->rowCount(), 2);
  EXPECT_EQ(state_.enzymeList().size(), 2u);
  EXPECT_TRUE(fs::exists(hiddenLockPath(list)));
  const auto target = state_.workspace().target();
  EXPECT_TRUE(!target || target->length() == 0);
}

}  // namespace
}  // namespace quillon::ui
