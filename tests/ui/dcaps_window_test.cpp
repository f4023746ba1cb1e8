// The marker results window driven through the dCAPS command on a small target with one
// marked base: the question, the refusals, the list and its picture, copying the picture,
// adding the suggested primers, and closing.
#include "ui/windows/dcaps_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/io/file_io.h"
#include "engine/prefs/file_reference.h"
#include "engine/primers/primer_record.h"
#include "tests/ui/scripted_dialogs.h"
#include "tests/ui/wait_until.h"
#include "ui/app/app_state.h"
#include "ui/app/main_window.h"
#include "ui/app/menu_bar.h"
#include "ui/models/primer_list_model.h"
#include "ui/tasks/progress_window.h"

namespace quillon::ui {
namespace {

// `length` bases with the SNP "a" at base 101 inside an EcoRI site (GAaTTC from 99), which the
// substitution g destroys: a CAPS marker of the wild type.
std::string markedTarget(int length = 300) {
  std::string target;
  for (int i = 0; i < length; ++i) target += "ACGGTTCAAT"[(i * 7 + i / 13) % 10];
  target.replace(98, 6, "GAaTTC");
  return target;
}

class dCAPSWindowTest : public testing::Test {
 protected:
  dCAPSWindowTest() { window_.show(); }

  // Runs the dCAPS command answering the substitution question with `answer`.
  void analyse(const QString& answer) {
    dialogs_.answer(1, answer);
    ASSERT_TRUE(window_.runCommand("dCAPSmenu"));
    ASSERT_NE(markers(), nullptr);
    ASSERT_TRUE(waitUntil([this] { return !markers()->isAnalysing(); }, 60'000));
  }
  dCAPSWindow* markers() const { return window_.markerWindow(); }
  QTableWidget& list() const { return *markers()->dCAPSresults; }
  std::string cell(int row, int column) const {
    return list().item(row, column)->text().toStdString();
  }
  // The first row whose cell in `column` satisfies `wanted`, or -1.
  template <typename Wanted>
  int firstRow(int column, Wanted wanted) const {
    for (int row = 0; row < list().rowCount(); ++row) {
      if (wanted(cell(row, column))) return row;
    }
    return -1;
  }
  bool pictureShows(const std::string& text) const {
    for (const Shape& shape : markers()->InfoCanvas->picture().members()) {
      const auto* string = std::get_if<StringShape>(&shape.kind());
      if (string && string->text == text) return true;
    }
    return false;
  }
  PrimerListModel& primers() { return *window_.findChild<PrimerListModel*>(); }

  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  AppState state_{LocalizedTexts{}, dialogs_, folder_.path().toStdString() + "/config"};
  MainWindow window_{state_};
};

TEST_F(dCAPSWindowTest, TheCommandAsksForTheSubstitutionAndListsTheMarkers) {
  window_.setTarget("Snp", QString::fromStdString(markedTarget()));
  analyse("G");
  ASSERT_EQ(dialogs_.asked.size(), 1U);
  EXPECT_EQ(dialogs_.asked[0].message.toStdString(),
            "Put here what is the substittion (c, t, g) of a at position 101  of the target "
            "sequence.");
  EXPECT_TRUE(dialogs_.asked[0].withInput);
  EXPECT_TRUE(dialogs_.told.empty());

  EXPECT_TRUE(markers()->isVisible());
  EXPECT_EQ(markers()->windowTitle(), "(d)CAPS analysis");
  EXPECT_EQ(markers()->size(), QSize(674, 514));
  EXPECT_EQ(markers()->minimumSize(), QSize(580, 320));
  EXPECT_EQ(list().columnCount(), 10);
  EXPECT_TRUE(list().isColumnHidden(kdCAPSIndexColumn));
  EXPECT_EQ(list().horizontalHeaderItem(6)->text(), "Suggested primer");
  ASSERT_EQ(list().rowCount(), static_cast<int>(markers()->results().size()));
  // In the search's order, best score first, until a heading is clicked.
  for (int row = 0; row < list().rowCount(); ++row) {
    EXPECT_EQ(cell(row, kdCAPSIndexColumn), std::to_string(row));
  }
  const int ecoRI =
      firstRow(kdCAPSNameColumn, [](const std::string& name) { return name == "EcoRI"; });
  ASSERT_GE(ecoRI, 0);
  EXPECT_EQ(cell(ecoRI, kdCAPSAnalysisColumn), "CAPS");
  EXPECT_EQ(cell(ecoRI, kdCAPSVersionColumn), "WT ");
  EXPECT_EQ(cell(ecoRI, kdCAPSPrimerColumn), "");
  // With no row selected the picture is empty.
  EXPECT_FALSE(markers()->InfoCanvas->hasPicture());
}

TEST_F(dCAPSWindowTest, RefusalsShowTheirMessageAndKeepThePreviousResults) {
  window_.setTarget("Snp", QString::fromStdString(markedTarget()));
  analyse("g");
  const int rows = list().rowCount();
  ASSERT_GT(rows, 0);
  struct Case {
    std::string target;
    const char* answer;  // null: no question is asked
    const char* message;
  } cases[] = {
      {markedTarget(199), nullptr,
       "You have to trim the target sequence to a length between 200 and 3000 nucl. Take care "
       "to have the edited nucleotide (the one subject to the polymorphism/mutation) "
       "approximately in the middle of the sequence."},
      {markedTarget(3001), nullptr, nullptr},
      {std::string(300, 'A'), nullptr,
       "To use dCAPS design feature you need to mark the nucleotide of interest (ie the SNP) in "
       "lowercase."},
      {markedTarget(), "c, t",
       "You typed: ' c, t ' but you can only choose a single nucleotide substitution with  c, "
       "t, g."},
      {markedTarget(), "a", nullptr},
  };
  for (const Case& c : cases) {
    window_.setTarget("Snp", QString::fromStdString(c.target));
    dialogs_.told.clear();
    dialogs_.asked.clear();
    if (c.answer) dialogs_.answer(1, c.answer);
    ASSERT_TRUE(window_.runCommand("dCAPSmenu"));
    EXPECT_FALSE(markers()->isAnalysing()) << c.target.size();
    EXPECT_EQ(dialogs_.asked.size(), c.answer ? 1U : 0U) << c.target.size();
    ASSERT_EQ(dialogs_.told.size(), 1U) << c.target.size();
    if (c.message) {
      EXPECT_EQ(dialogs_.told[0].toStdString(), c.message);
    }
    EXPECT_EQ(list().rowCount(), rows);
  }
  // Cancelling the question stops as well.
  window_.setTarget("Snp", QString::fromStdString(markedTarget()));
  dialogs_.told.clear();
  dialogs_.answer(2, "g");
  ASSERT_TRUE(window_.runCommand("dCAPSmenu"));
  EXPECT_FALSE(markers()->isAnalysing());
  EXPECT_TRUE(dialogs_.told.empty());
  EXPECT_EQ(list().rowCount(), rows);
}

// The search takes the enzyme list the user keeps; one that cannot be read is told about once
// and the search goes on with the REBASE enzymes rather than with none.
TEST_F(dCAPSWindowTest, AnUnusableSavedEnzymeListIsToldAndTheRebaseEnzymesAreSearched) {
  const std::filesystem::path enzymes = folder_.path().toStdString() + "/enzymes.qrl";
  saveFileAtomically(enzymes, "not an enzyme list\n");
  state_.preferences().RestrictionEnzymeSaveInfo = fileReference(enzymes);
  window_.setTarget("Snp", QString::fromStdString(markedTarget()));
  dialogs_.told.clear();
  analyse("g");
  ASSERT_EQ(dialogs_.told.size(), 1U);
  EXPECT_TRUE(dialogs_.told[0].contains("enzymes.qrl")) << dialogs_.told[0].toStdString();
  EXPECT_GT(list().rowCount(), 0);
  // Told once: the list is not read again at the next search.
  dialogs_.told.clear();
  analyse("g");
  EXPECT_TRUE(dialogs_.told.empty());
}

TEST_F(dCAPSWindowTest, ACancelledRunKeepsThePreviousResults) {
  window_.setTarget("Snp", QString::fromStdString(markedTarget()));
  analyse("g");
  const std::vector<dCAPS_result> before = markers()->results();
  ASSERT_FALSE(before.empty());
  // A worker that ends before the Cancel reaches it delivers its results (its work is done),
  // so a busy machine may need a few tries; "c" gives other rows than "g", so results equal
  // to the previous ones can only come from a cancelled run.
  bool cancelled = false;
  for (int attempt = 0; attempt < 20 && !cancelled; ++attempt) {
    if (markers()->results() != before) analyse("g");
    dialogs_.answer(1, "c");
    ASSERT_TRUE(window_.runCommand("dCAPSmenu"));
    ASSERT_TRUE(markers()->isAnalysing());
    markers()->findChild<ProgressWindow*>()->cancelButton()->click();
    ASSERT_TRUE(waitUntil([this] { return !markers()->isAnalysing(); }, 60'000));
    cancelled = markers()->results() == before;
    EXPECT_EQ(list().rowCount(), static_cast<int>(markers()->results().size()));
  }
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(dialogs_.told.empty());
}

TEST_F(dCAPSWindowTest, AfterSortingARowDrawsItsOwnResult) {
  window_.setTarget("Snp", QString::fromStdString(markedTarget()));
  analyse("g");
  ASSERT_GT(list().rowCount(), 3);
  for (const int column : {kdCAPSNameColumn, kdCAPSPrimerColumn, kdCAPSStrandColumn}) {
    for (const auto order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
      list().sortItems(column, order);
      for (const int row : {0, list().rowCount() - 1}) {
        list().selectRow(row);
        const dCAPS_result* shown = markers()->selectedResult();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->EnzName, cell(row, kdCAPSNameColumn)) << column << " " << row;
        EXPECT_EQ(shown->TargetSite, cell(row, kdCAPSTargetColumn)) << column << " " << row;
        EXPECT_TRUE(pictureShows(shown->EnzName));
        EXPECT_TRUE(pictureShows(cell(row, kdCAPSAnalysisColumn)));
      }
    }
  }
  list().clearSelection();
  EXPECT_FALSE(markers()->InfoCanvas->hasPicture());
}

TEST_F(dCAPSWindowTest, ARunAgainWithARowSelectedStartsWithNoSelection) {
  window_.setTarget("Snp", QString::fromStdString(markedTarget()));
  analyse("g");
  list().sortItems(kdCAPSNameColumn, Qt::DescendingOrder);
  list().selectRow(list().rowCount() - 1);
  ASSERT_TRUE(markers()->InfoCanvas->hasPicture());
  // The command, with the window in front, runs the analysis again in the same window.
  dCAPSWindow* first = markers();
  analyse("c");
  EXPECT_EQ(markers(), first);
  EXPECT_EQ(markers()->selectedResult(), nullptr);
  EXPECT_FALSE(markers()->InfoCanvas->hasPicture());
  EXPECT_EQ(list().rowCount(), static_cast<int>(markers()->results().size()));
  EXPECT_EQ(cell(0, kdCAPSIndexColumn), "0");
  list().selectRow(0);
  EXPECT_TRUE(pictureShows(cell(0, kdCAPSNameColumn)));
}

TEST_F(dCAPSWindowTest, OnlyTheCopyCommandPutsThePictureOnTheClipboard) {
  window_.setTarget("Snp", QString::fromStdString(markedTarget()));
  analyse("g");
  list().selectRow(0);
  MarkerCanvas* canvas = markers()->InfoCanvas;
  markers()->activateWindow();
  QApplication::setActiveWindow(markers());
  canvas->setFocus();
  ASSERT_TRUE(waitUntil([canvas] { return canvas->hasFocus(); }));

  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setText("before");
  // Bringing the menus up to date offers Copy, and copies nothing.
  emit window_.menus()->aboutToShowAMenu();
  EXPECT_TRUE(window_.menus()->action("EditCopy")->isEnabled());
  EXPECT_EQ(clipboard->text(), "before");
  EXPECT_FALSE(clipboard->mimeData()->hasImage());

  struct Way {
    const char* name;
    std::function<void()> copy;
  } ways[] = {
      {"Edit menu", [this] { ASSERT_TRUE(window_.runCommand("EditCopy")); }},
      {"context menu", [canvas] { canvas->copyAction()->trigger(); }},
      {"shortcut", [canvas] { QTest::keyClick(canvas, Qt::Key_C, Qt::ControlModifier); }},
  };
  for (const Way& way : ways) {
    clipboard->setText("before");
    way.copy();
    const QImage image = clipboard->image();
    ASSERT_FALSE(image.isNull()) << way.name;
    EXPECT_EQ(image.size(), canvas->size()) << way.name;
  }
}

TEST_F(dCAPSWindowTest, AddToPrimerListAddsTheSelectedSuggestedPrimer) {
  window_.setTarget("Snp", QString::fromStdString(markedTarget()));
  analyse("g");
  const int before = primers().rowCount();
  // A CAPS row has no primer to add.
  const int caps = firstRow(kdCAPSAnalysisColumn, [](const std::string& t) { return t == "CAPS"; });
  ASSERT_GE(caps, 0);
  list().selectRow(caps);
  markers()->PushButton2->click();
  EXPECT_EQ(primers().rowCount(), before);

  list().sortItems(kdCAPSPrimerColumn, Qt::DescendingOrder);
  const int dCAPS = firstRow(kdCAPSPrimerColumn, [](const std::string& p) { return !p.empty(); });
  ASSERT_GE(dCAPS, 0);
  list().selectRow(dCAPS);
  markers()->PushButton2->click();
  ASSERT_EQ(primers().rowCount(), before + 1);
  const PrimerRecord& added = primers().record(before);
  EXPECT_EQ(added[kSequenceColumn], cell(dCAPS, kdCAPSPrimerColumn));
  EXPECT_EQ(added[kNameColumn],
            "dCAPS primer designed against  Snp " + cell(dCAPS, kdCAPSStrandColumn) + " " +
                cell(dCAPS, kdCAPSVersionColumn) + " Restriction Enz. " +
                cell(dCAPS, kdCAPSNameColumn) + " (" + cell(dCAPS, kdCAPSSiteColumn) + ")");
}

TEST_F(dCAPSWindowTest, AClosedWindowLeavesTheWindowMenuAndTheNextRunOpensANewOne) {
  window_.setTarget("Snp", QString::fromStdString(markedTarget()));
  analyse("g");
  const auto entries = [this] {
    QStringList titles;
    for (QAction* entry : window_.menus()->windowMenu()->actions()) titles << entry->text();
    return titles;
  };
  EXPECT_TRUE(entries().contains("(d)CAPS analysis"));
  markers()->close();
  ASSERT_TRUE(waitUntil([this] { return markers() == nullptr; }));
  EXPECT_FALSE(entries().contains("(d)CAPS analysis"));
  analyse("g");
  EXPECT_TRUE(markers()->isVisible());
  EXPECT_TRUE(entries().contains("(d)CAPS analysis"));
}

}  // namespace
}  // namespace quillon::ui
