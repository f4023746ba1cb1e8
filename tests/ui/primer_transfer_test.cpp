// The primer list's delimited import and export and its dialog sorts, driven through the
// main window's commands with the column chooser and the sort dialog answered as shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "engine/analysis/primer_rater.h"
#include "engine/analysis/quality_parameters.h"
#include "engine/io/file_io.h"
#include "engine/primers/primer_list_file.h"
#include "tests/ui/scripted_dialogs.h"
#include "ui/app/main_window.h"
#include "ui/dialogs/export_options_dialog.h"
#include "ui/dialogs/multi_sort_dialog.h"
#include "ui/models/primer_list_model.h"
#include "ui/widgets/primer_list_view.h"

namespace quillon::ui {
namespace {

namespace fs = std::filesystem;

// Acts on the next modal dialog of this type once it shows, from inside its modal loop.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> act) {
  // Polls every 5 ms because the dialog's exec blocks the caller, so the timer fires from inside
  // the modal event loop. After 1000 misses, about five seconds, it stops and deletes itself
  // without acting.
  auto* timer = new QTimer;
  timer->setInterval(5);
  // Shared so that every copy of the lambda counts the same misses.
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act, tries] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    // Keeps waiting while no modal widget of this type is active and fewer than 1000 ticks have
    // passed.
    if (!dialog && ++*tries < 1000) return;
    timer->stop();
    timer->deleteLater();
    if (dialog) act(*dialog);
  });
  timer->start();
}

// Runs the optional setUp on the chooser and then clicks PushButton1, which these tests use as the
// chooser's confirm; cancelling is done with reject instead.
void confirmChooser(std::function<void(ExportOptionsDialog&)> setUp = {}) {
  whenShown<ExportOptionsDialog>([setUp](ExportOptionsDialog& chooser) {
    if (setUp) setUp(chooser);
    chooser.PushButton1().click();
  });
}

// Rows are the chooser's column lines in their current order, so after a line is moved the row
// numbers refer to the new order.
void tick(ExportOptionsDialog& chooser, int row, bool on) {
  chooser.Listbox1().item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// One primer for openList; owner is empty unless given.
struct Primer {
  const char* id;
  const char* sequence;
  const char* owner = "";
};

class PrimerTransfer : public testing::Test {
 protected:
  // Rated as the window rates, so that opening the list changes nothing in it.
  void rate(PrimerRecord& row) {
    const Workspace& workspace = state_.workspace();
    makePrimerRater(workspace.qualitySettings(), *workspace.tables())(row);
  }
  // Builds a store with each primer rated, saves it under the temporary folder and opens it in the
  // window. The asserts end only this helper on failure, not the calling test.
  void openList(std::initializer_list<Primer> primers) {
    PrimerStore store;
    for (const Primer& primer : primers) {
      // Each primer gets a fresh store row filled with ID, sequence and owner before rating.
      PrimerRecord& row = store.row(store.NewPrimerMethod());
      row[kIDColumn] = primer.id;
      row[kSequenceColumn] = primer.sequence;
      row[kOwnerColumn] = primer.owner;
      rate(row);
    }
    const fs::path list = path("primers.qpl");
    // Saved with the window's own quality settings, so that opening it re-rates nothing.
    saveFileAtomically(
        list,
        PrimerListFileText(store, QualityparametersAsString(state_.workspace().qualitySettings())));
    ASSERT_TRUE(window_.openPrimerList(QString::fromStdString(list.string())));
    ASSERT_FALSE(window_.primerListFile().ContentsChanged());
  }
  // Paths inside the temporary folder, which is removed with the fixture.
  fs::path path(const char* name) const { return fs::path(folder_.path().toStdString()) / name; }
  QString write(const char* name, const std::string& text) {
    saveFileAtomically(path(name), text);
    return QString::fromStdString(path(name).string());
  }
  PrimerListBox& view() { return *window_.findChild<PrimerListBox*>(); }
  PrimerListModel& model() { return view().primerModel(); }
  // The shown rows' cells of one column, top to bottom.
  std::vector<std::string> shown(int column) {
    std::vector<std::string> cells;
    // shownSourceRows gives model rows in the view's order, so this follows sorting, while
    // record(i) stays in store order.
    for (const int row : view().shownSourceRows()) cells.push_back(model().record(row)[column]);
    return cells;
  }

  // Declaration order is initialisation order: state_ needs folder_'s path and dialogs_, and
  // window_ needs state_, so these four must stay in this order.
  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  AppState state_{LocalizedTexts{}, dialogs_, folder_.path().toStdString() + "/config"};
  MainWindow window_{state_};
};

// Builds 500 tab-separated lines of sequence then ID. The sequence is "ACGTTGCA" followed by 12 to
// 19 copies of one base picked by i % 4. For i = 1 that is 13 'C's and the ID "Imp1".
std::string fiveHundredPrimers() {
  std::string text;
  for (int i = 1; i <= 500; ++i) {
    text += "ACGTTGCA" + std::string(static_cast<std::size_t>(12 + i % 8), "ACGT"[i % 4]) +
            "\tImp" + std::to_string(i) + "\n";
  }
  return text;
}

// Two primers in the list plus 500 imported gives 502 rows. The imported rows follow the list's
// own rows, and their UIDs continue the list's seven-digit numbering, so the last one is 0000502.
TEST_F(PrimerTransfer, ImportedPrimersFollowTheListsOwnWithTheNextUIDs) {
  openList({{"FWD1", "GAGTCGCCCTCCAAGTCACT"}, {"REV1", "TGCCGATAACGGTCAGTTCA"}});
  // The file pick, the chooser and the add-or-replace answer are all queued before the command
  // runs, because the command shows each of them modally.
  dialogs_.pickFile(write("primers.txt", fiveHundredPrimers()));
  confirmChooser();
  dialogs_.answer(1);  // Add to current list
  ASSERT_TRUE(window_.runCommand("ImportPrimerMenu"));

  ASSERT_EQ(model().rowCount(), 502);
  EXPECT_EQ(model().record(0)[kIDColumn], "FWD1");
  EXPECT_EQ(model().record(1)[kIDColumn], "REV1");
  EXPECT_EQ(model().record(2)[kIDColumn], "Imp1");
  EXPECT_EQ(model().record(501)[kIDColumn], "Imp500");
  EXPECT_EQ(model().record(501)[kUIDColumn], "0000502");
  EXPECT_FALSE(model().record(501)[kLengthColumn].empty()) << "imported primers are rated";
  EXPECT_TRUE(window_.primerListFile().ContentsChanged());
  EXPECT_TRUE(window_.primerListFile().mFolderItem().has_value()) << "still the same file";
  EXPECT_TRUE(dialogs_.told.empty());
}

// A spreadsheet's tab file with a titles line and the name first: a cancelled chooser imports
// nothing; the lines moved into the file's order (as a drag moves them) and the titles line
// skipped, every row lands in its field.
TEST_F(PrimerTransfer, TheMovedLinesGiveTheFilesColumnOrder) {
  openList({{"FWD1", "GAGTCGCCCTCCAAGTCACT"}});
  const QString file = write("sheet.txt",
                             "Name\tSequence\tOwner\n"
                             "cI region F\tACAGTAATTACGGTGCTGCA\tBea\n"
                             "cI region R\tATCCAGCGCAGTGTCCAGTT\tBea\n");
  dialogs_.pickFile(file);
  // Rejecting the chooser has to leave the list at one row and ask no add-or-replace question.
  whenShown<ExportOptionsDialog>([](ExportOptionsDialog& chooser) { chooser.reject(); });
  ASSERT_TRUE(window_.runCommand("ImportPrimerMenu"));
  EXPECT_EQ(model().rowCount(), 1);
  EXPECT_TRUE(dialogs_.asked.empty());

  dialogs_.pickFile(file);
  confirmChooser([](ExportOptionsDialog& chooser) {
    QListWidget& lines = chooser.Listbox1();
    lines.insertItem(0, lines.takeItem(2));  // Descriptive name above Sequence
    tick(chooser, 0, true);
    tick(chooser, 2, false);  // Primer ID: not in the file
    tick(chooser, 3, true);   // Owner
    // CheckBox1 makes the import skip the titles line, so rows 1 and 2 hold the two data lines.
    chooser.CheckBox1().setChecked(true);
  });
  dialogs_.answer(1);  // Add to current list
  ASSERT_TRUE(window_.runCommand("ImportPrimerMenu"));
  ASSERT_EQ(model().rowCount(), 3);
  EXPECT_EQ(model().record(1)[kNameColumn], "cI region F");
  EXPECT_EQ(model().record(1)[kSequenceColumn], "ACAGTAATTACGGTGCTGCA");
  EXPECT_EQ(model().record(2)[kOwnerColumn], "Bea");
  EXPECT_TRUE(dialogs_.told.empty());
}

TEST_F(PrimerTransfer, ImportIntoANewListLeavesAnUnsavedListOfTheFilesPrimers) {
  openList({{"FWD1", "GAGTCGCCCTCCAAGTCACT"}});
  // Titles on line 1, semicolons, and a line with a column too many that is passed over.
  dialogs_.pickFile(
      write("lab.primers.csv",
            "Sequence;Name\nACGTACGTACGTACGTAC;P1\nACGT;P2;extra\nTTTTGGGGCCCCAAAA;P3\n"));
  confirmChooser([](ExportOptionsDialog& chooser) { chooser.CheckBox1().setChecked(true); });
  dialogs_.answer(2);  // New list
  ASSERT_TRUE(window_.runCommand("ImportPrimerMenu"));

  // A new list holds only P1 and P3. Its UIDs start again at 0000001, and it has no folder item
  // until it is saved.
  EXPECT_EQ(shown(kIDColumn), (std::vector<std::string>{"P1", "P3"}));
  EXPECT_EQ(model().record(0)[kUIDColumn], "0000001");
  EXPECT_FALSE(window_.primerListFile().mFolderItem().has_value());
  EXPECT_TRUE(window_.primerListFile().ContentsChanged());
  ASSERT_EQ(dialogs_.told.size(), 1u);
  EXPECT_TRUE(dialogs_.told[0].contains("line 3")) << dialogs_.told[0].toStdString();
}

TEST_F(PrimerTransfer, AColumnChoiceThatDoesNotFitTheFileIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    std::string file;
    std::function<void(ExportOptionsDialog&)> choice;
    QString message;
  };
  // Each case is refused after the chooser with exactly one message. No add-or-replace question is
  // asked and the list keeps FWD1 unchanged.
  const std::vector<Case> cases{
      {"three columns chosen for two", "ACGTACGTACGTACGT\tP1\n",
       [](ExportOptionsDialog& chooser) { tick(chooser, 2, true); },
       "The file doesn't seem to have the same number of columns"},
      {"IDs where the sequences should be", "P1\tACGTACGTACGTACGT\nP2\tTTTTGGGGCCCCAAAA\n",
       [](ExportOptionsDialog& chooser) { tick(chooser, 2, false); },
       "holds no nucleotide sequence"},
  };
  openList({{"FWD1", "GAGTCGCCCTCCAAGTCACT"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reply log is cleared on each pass so that each case counts only its own message, and
    // bad.txt is rewritten each time.
    dialogs_.told.clear();
    dialogs_.pickFile(write("bad.txt", c.file));
    confirmChooser(c.choice);
    ASSERT_TRUE(window_.runCommand("ImportPrimerMenu"));
    ASSERT_EQ(dialogs_.told.size(), 1u);
    EXPECT_TRUE(dialogs_.told[0].contains(c.message)) << dialogs_.told[0].toStdString();
    EXPECT_TRUE(dialogs_.asked.empty()) << "no add-or-replace question";
    EXPECT_EQ(shown(kIDColumn), (std::vector<std::string>{"FWD1"}));
    EXPECT_FALSE(window_.primerListFile().ContentsChanged());
  }
}

TEST_F(PrimerTransfer, ExportWritesExactlyTheTickedRowsInTheListsOrder) {
  openList({{"A1", "AAAACCCCGGGGTTTT", "ann"},
            {"B2", "CCCCGGGGTTTTAAAA", "bob"},
            {"C3", "GGGGTTTTAAAACCCC", "cid"}});
  // Descending by ID gives the view C3, B2, A1. Checking store rows 0 and 2 ticks A1 and C3, so
  // the export writes C3 and then A1.
  view().sortByColumn(kIDColumn, Qt::DescendingOrder);
  model().setChecked(std::vector<int>{0, 2}, true);
  confirmChooser([](ExportOptionsDialog& chooser) {
    // Here CheckBox1 writes the titles line, and ticking Owner adds a third column after Sequence
    // and Primer ID.
    chooser.CheckBox1().setChecked(true);
    tick(chooser, 3, true);  // Owner
  });
  const fs::path out = path("selection.xls");
  dialogs_.pickFile(QString::fromStdString(out.string()));
  ASSERT_TRUE(window_.runCommand("ExportCheckedPrimersMenu"));

  EXPECT_EQ(readWholeFile(out),
            "Sequence\tPrimer ID\tOwner\n"
            "GGGGTTTTAAAACCCC\tC3\tcid\n"
            "AAAACCCCGGGGTTTT\tA1\tann\n");
  EXPECT_TRUE(dialogs_.told.empty());
  // Exporting must not mark the list as changed.
  EXPECT_FALSE(window_.primerListFile().ContentsChanged());
}

TEST_F(PrimerTransfer, AnExportThatCannotBeWrittenSaysSo) {
  openList({{"A1", "AAAACCCCGGGGTTTT"}});
  model().setChecked(std::vector<int>{0}, true);
  confirmChooser();
  // The folder "missing" is never created, so the write fails and the user is told once.
  dialogs_.pickFile(QString::fromStdString((path("missing") / "out.csv").string()));
  ASSERT_TRUE(window_.runCommand("ExportCheckedPrimersMenu"));
  ASSERT_EQ(dialogs_.told.size(), 1u);
  EXPECT_TRUE(dialogs_.told[0].startsWith("Can't save!"));
}

// Owner ascending, then length descending. The ann rows are P2 (20 bases) and P5 (16); the bob
// rows are P4 (22), P3 (18) and P1 (14). That gives P2, P5, P4, P3, P1.
TEST_F(PrimerTransfer, AMultiCriteriaSortOrdersEqualOwnersByTheSecondCriterion) {
  openList({{"P1", "ACGTACGTACGTAC", "bob"},
            {"P2", "ACGTACGTACGTACGTACGT", "ann"},
            {"P3", "ACGTACGTACGTACGTAC", "bob"},
            {"P4", "ACGTACGTACGTACGTACGTAC", "bob"},
            {"P5", "ACGTACGTACGTACGT", "ann"}});
  whenShown<MultiSortDialog>([](MultiSortDialog& dialog) {
    dialog.PopupMenu(0).setCurrentIndex(dialog.PopupMenu(0).findData(kOwnerColumn));
    dialog.PopupMenu(1).setCurrentIndex(dialog.PopupMenu(1).findData(kLengthColumn));
    dialog.descending(1).setChecked(true);
    // Owner is already taken by the first criterion, so the second popup must not offer it.
    EXPECT_EQ(dialog.PopupMenu(1).findData(kOwnerColumn), -1) << "a field is chosen once";
    dialog.okButton().click();
  });
  ASSERT_TRUE(window_.runCommand("MultiCriteriaSortMenu"));
  EXPECT_EQ(shown(kIDColumn), (std::vector<std::string>{"P2", "P5", "P4", "P3", "P1"}));
  // The multi-criteria sort reorders only the view.
  EXPECT_EQ(model().record(0)[kIDColumn], "P1") << "the store keeps its order";
}

// Answering Yes to the hard sort copies the view's ascending ID order into the store and renumbers
// the UIDs 1 to 3 in that order, which marks the list as changed.
TEST_F(PrimerTransfer, APermanentSortGivesTheStoreTheViewsOrderAndNewUIDs) {
  openList({{"P2", "ACGTACGTACGTAC"}, {"P3", "ACGTACGTACGTACGTAC"}, {"P1", "ACGTACGTACGTACGT"}});
  view().sortByColumn(kIDColumn, Qt::AscendingOrder);
  dialogs_.answer(1);  // Yes
  ASSERT_TRUE(window_.runCommand("MprimerMHardSort"));
  std::vector<std::string> stored;
  for (const PrimerRecord& row : model().store().primers())
    stored.push_back(row[kIDColumn] + "/" + row[kUIDColumn]);
  EXPECT_EQ(stored, (std::vector<std::string>{"P1/0000001", "P2/0000002", "P3/0000003"}));
  EXPECT_TRUE(window_.primerListFile().ContentsChanged());
}

}  // namespace
}  // namespace quillon::ui
