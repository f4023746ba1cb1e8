// The primer design window driven through its commands on a real stretch of target: refusals,
// a search on the worker, and adding the chosen pairs to the primer list.
#include "ui/windows/design_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/sequence/sequence_ops.h"
#include "engine/targets/target_file_reader.h"
#include "tests/ui/scripted_dialogs.h"
#include "tests/ui/wait_until.h"
#include "ui/app/app_state.h"
#include "ui/app/main_window.h"
#include "ui/models/primer_list_model.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/widgets/specificity_fields.h"

namespace quillon::ui {
namespace {

// 1,200 bases of a real mitochondrial genome: small enough to search in a moment.
const std::string& smallTarget() {
  static const std::string target =
      readTargetFile(QUILLON_TEST_DATA_DIR "/design/mito_3kb.fasta").sequence.substr(0, 1200);
  return target;
}

class DesignWindowTest : public testing::Test {
 protected:
  DesignWindowTest() {
    state_.workspace().setTarget("Mito", smallTarget());
    QObject::connect(window_, &DesignWindow::addToPrimerList,
                     [this](const std::vector<DesignedPrimerEntry>& primers) {
                       added_.insert(added_.end(), primers.begin(), primers.end());
                     });
    window_->show();
    window_->Event_Activate();
    window_->LAmpMinField->setText("100");
    window_->LAmpMaxField->setText("300");
  }
  ~DesignWindowTest() override { delete window_; }

  void searchAndWait() {
    window_->SearchPrimers();
    ASSERT_TRUE(waitUntil([this] { return !window_->isSearching(); }, 60'000));
  }
  std::string cell(int row, int column) const {
    return window_->ListBox1->item(row, column)->text().toStdString();
  }
  void addRow(int row) {
    window_->ListBox1->clearSelection();
    window_->ListBox1->selectRow(row);
    ASSERT_TRUE(window_->PushButton2->isEnabled());
    window_->PushButton2->click();
  }

  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  AppState state_{LocalizedTexts{}, dialogs_, folder_.path().toStdString() + "/config"};
  TargetSelection selection_;
  DesignWindow* window_ =
      new DesignWindow(state_, {[] { return std::string("Mito"); }, [this] { return selection_; }});
  std::vector<DesignedPrimerEntry> added_;
};

TEST_F(DesignWindowTest, InconsistentFieldsAreRefusedWithTheirMessage) {
  struct Case {
    NumberRangeEditField* DesignWindow::*field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {&DesignWindow::LminField, "26", "The primer lengths end before they start."},
      {&DesignWindow::xBmaxEditField, "5000", "The reverse zone: position 5000 is past the end"},
  };
  for (const Case& c : cases) {
    const QString before = (window_->*c.field)->text();
    (window_->*c.field)->setText(c.text);
    dialogs_.told.clear();
    window_->SearchPrimers();
    EXPECT_FALSE(window_->isSearching()) << c.text;
    ASSERT_EQ(dialogs_.told.size(), 1u) << c.text;
    EXPECT_TRUE(dialogs_.told[0].startsWith(c.message)) << dialogs_.told[0].toStdString();
    (window_->*c.field)->setText(before);
  }
  EXPECT_EQ(window_->ListBox1->rowCount(), 0);
}

// Find pressed while a criterion still has the focus reads it within its range, as leaving
// the field would have shown it: no search with zero pairs kept.
TEST_F(DesignWindowTest, ACriterionStillBeingTypedIsReadWithinItsRange) {
  window_->PairNumberField->setText("0");
  searchAndWait();
  EXPECT_EQ(window_->rows().size(), 1u) << window_->SearchPrimersInfos->text().toStdString();
  EXPECT_TRUE(dialogs_.told.empty());
}

TEST_F(DesignWindowTest, TheSelectionFillsTheZonesWithItsMargins) {
  selection_ = {400, 100};  // bases 401-500
  window_->margeSelectionField->setText("50");
  window_->CheckBox2->setChecked(true);
  const auto zones = [this] {
    std::vector<std::int64_t> values;
    for (NumberRangeEditField* field :
         {window_->xFminEditField, window_->xFmaxEditField, window_->xBminEditField,
          window_->xBmaxEditField, window_->LAmpMinField, window_->LAmpMaxField}) {
      values.push_back(field->value());
    }
    return values;
  };
  EXPECT_EQ(zones(), (std::vector<std::int64_t>{351, 401, 500, 550, 100, 200}));
  EXPECT_TRUE(window_->CheckBox2->isChecked());
  // Typing the margin ends the forward zone before the selection.
  window_->margeSelectionField->clear();
  QTest::keyClicks(window_->margeSelectionField, "50");
  EXPECT_EQ(zones(), (std::vector<std::int64_t>{350, 400, 500, 550, 100, 200}));
  EXPECT_TRUE(window_->CheckBox2->isChecked());
  // Editing a zone by hand no longer follows the selection.
  window_->xFminEditField->setText("340");
  EXPECT_FALSE(window_->CheckBox2->isChecked());
}

TEST_F(DesignWindowTest, TheOptionsStayShownWhileOneIsOn) {
  EXPECT_FALSE(window_->SpecialOptionsContainer->isVisible());
  const int closedHeight = window_->minimumHeight();
  window_->toggleOptions();
  ASSERT_TRUE(window_->SpecialOptionsContainer->isVisible());
  EXPECT_GT(window_->minimumHeight(), closedHeight);
  window_->OnlyLowercaseAttheEndField->setChecked(true);
  EXPECT_TRUE(window_->LowerCaseAtEndXvalueField->isEnabled());
  window_->noLowerCaseCeckbox->setChecked(true);
  EXPECT_FALSE(window_->OnlyLowercaseAttheEndField->isChecked());
  window_->toggleOptions();
  EXPECT_TRUE(window_->SpecialOptionsContainer->isVisible());
  window_->noLowerCaseCeckbox->setChecked(false);
  window_->specificityFields->checkBox->setChecked(true);
  window_->toggleOptions();
  EXPECT_TRUE(window_->SpecialOptionsContainer->isVisible());
  window_->specificityFields->checkBox->setChecked(false);
  window_->toggleOptions();
  EXPECT_FALSE(window_->SpecialOptionsContainer->isVisible());
  EXPECT_EQ(window_->minimumHeight(), closedHeight);
}

TEST_F(DesignWindowTest, PastedImposedPrimersKeepOnlyPlainBases) {
  QApplication::clipboard()->setText("5'-acg tNR\nGGA-3'");
  window_->ImposedFprimField->setFocus();
  window_->ImposedFprimField->editPaste();
  EXPECT_EQ(window_->ImposedFprimField->text(), "acgtGGA");
  EXPECT_TRUE(window_->imposeForward->isChecked());
  // Ctrl+U, the main menu's "Paste complement", works in the field itself.
  QApplication::clipboard()->setText("AACG");
  QTest::keyClick(window_->imposedBprimField, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(window_->imposedBprimField->text(), QString::fromStdString(complement("AACG")));
  // Both stay imposed: the search then checks that pair.
  EXPECT_TRUE(window_->imposeReverse->isChecked());
  EXPECT_TRUE(window_->imposeForward->isChecked());
  // Clearing the field still imposes it.
  window_->imposeReverse->setChecked(false);
  window_->imposedBprimField->setText("");
  EXPECT_TRUE(window_->imposeReverse->isChecked());
}

TEST_F(DesignWindowTest, ConflictingZonesShowRedAndClearWhenMended) {
  window_->xFminEditField->setText("300");
  window_->xFmaxEditField->setText("200");
  EXPECT_TRUE(window_->xFminEditField->inConflict());
  window_->xFminEditField->setText("100");
  EXPECT_FALSE(window_->xFminEditField->inConflict());
  EXPECT_FALSE(window_->xFmaxEditField->inConflict());
  window_->LAmpMaxField->setText("50");  // shorter than the 100-base minimum
  EXPECT_TRUE(window_->LAmpMinField->inConflict());
}

TEST_F(DesignWindowTest, ValuesOutOfRangeComeBackIntoItOnLeavingTheField) {
  struct Case {
    NumberRangeEditField* DesignWindow::*field;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {{&DesignWindow::LmaxEditField, "40", "30"},
                        {&DesignWindow::LminField, "5", "17"},
                        {&DesignWindow::QminField, "95", "95"}};
  for (const Case& c : cases) {
    NumberRangeEditField* field = window_->*c.field;
    field->clear();
    QTest::keyClicks(field, c.typed);
    EXPECT_EQ(field->text(), c.typed);  // not while typing
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(field, &leave);
    EXPECT_EQ(field->text(), c.shown) << c.typed;
  }
  QTest::keyClicks(window_->dTMField, "x-");
  EXPECT_FALSE(window_->dTMField->text().contains('x'));
}

TEST_F(DesignWindowTest, ASearchOnASmallTargetListsItsPairs) {
  searchAndWait();
  ASSERT_FALSE(window_->rows().empty()) << window_->SearchPrimersInfos->text().toStdString();
  EXPECT_EQ(window_->ListBox1->rowCount(), static_cast<int>(window_->rows().size()));
  EXPECT_EQ(window_->ListBox1->columnCount(), 12);
  // The specificity columns show only after a check.
  EXPECT_TRUE(window_->ListBox1->isColumnHidden(10));
  EXPECT_TRUE(window_->ListBox1->isColumnHidden(11));
  EXPECT_FALSE(window_->SearchPrimersInfos->text().isEmpty());
  // The completed zones are written back, unmarked.
  EXPECT_EQ(window_->xFminEditField->text(), "1");
  EXPECT_FALSE(window_->xFmaxEditField->inConflict());
  const int length = std::stoi(cell(0, 8));
  EXPECT_GE(length, 100);
  EXPECT_LE(length, 300);
  // The activation that follows the search leaves Find off; the next one turns it on.
  EXPECT_FALSE(window_->PushButton1->isEnabled());
  window_->Event_Activate();
  EXPECT_FALSE(window_->PushButton1->isEnabled());
  window_->Event_Activate();
  EXPECT_TRUE(window_->PushButton1->isEnabled());
}

// The distance between 3' ends reaches the search: no two rows then share a forward 3' end
// closer than it, unlike a search without it on the same target.
TEST_F(DesignWindowTest, DistinctPairsKeepTheirThreePrimeEndsApart) {
  const auto forwardEnds = [this] {
    std::vector<int> ends;
    for (int row = 0; row < window_->ListBox1->rowCount(); ++row) {
      ends.push_back(std::stoi(cell(row, 1)) + static_cast<int>(cell(row, 0).size()) - 1);
    }
    return ends;
  };
  const auto closest = [](std::vector<int> ends) {
    std::sort(ends.begin(), ends.end());
    int least = std::numeric_limits<int>::max();
    for (std::size_t at = 1; at < ends.size(); ++at)
      least = std::min(least, ends[at] - ends[at - 1]);
    return least;
  };
  searchAndWait();
  ASSERT_GT(window_->ListBox1->rowCount(), 2);
  EXPECT_LT(closest(forwardEnds()), 10);
  window_->DistinctPairsField->setText("10");
  window_->Event_Activate();
  searchAndWait();
  ASSERT_GT(window_->ListBox1->rowCount(), 1) << window_->SearchPrimersInfos->text().toStdString();
  EXPECT_GE(closest(forwardEnds()), 10);
}

// A genome holding the second half of the target twice: the pairs there are marked, with their
// other products, and dropped when only specific pairs are kept.
TEST_F(DesignWindowTest, ASpecificityCheckOnAGenomeMarksThenDropsUnspecificPairs) {
  const QString genome = folder_.filePath("genome.fa");
  std::ofstream(genome.toStdString()) << ">mito\n"
                                      << smallTarget() << "\n>copy\n"
                                      << smallTarget().substr(600) << "\n";
  window_->PairNumberField->setText("10");
  SpecificityFields* specificity = window_->specificityFields;
  EXPECT_FALSE(specificity->source->isEnabled());
  specificity->checkBox->setChecked(true);
  dialogs_.files.push_back(genome);
  specificity->source->setCurrentIndex(1);
  emit specificity->source->activated(1);
  EXPECT_EQ(specificity->genomeName->text(), "genome.fa");
  ASSERT_TRUE(window_->PushButton1->isEnabled());
  searchAndWait();
  ASSERT_GT(window_->ListBox1->rowCount(), 0) << window_->SearchPrimersInfos->text().toStdString();
  EXPECT_FALSE(window_->ListBox1->isColumnHidden(10));
  EXPECT_FALSE(window_->ListBox1->isColumnHidden(11));
  int unspecific = 0;
  for (int row = 0; row < window_->ListBox1->rowCount(); ++row) {
    const bool marked = window_->ListBox1->item(row, 0)->foreground().style() != Qt::NoBrush;
    if (cell(row, 10) != "0") {
      ++unspecific;
      EXPECT_TRUE(marked) << row;
    }
  }
  EXPECT_GT(unspecific, 0);
  EXPECT_TRUE(window_->SearchPrimersInfos->text().contains("Specificity on genome.fa: "));

  specificity->specificOnly->setChecked(true);
  ASSERT_TRUE(window_->PushButton1->isEnabled());
  searchAndWait();
  ASSERT_GT(window_->ListBox1->rowCount(), 0);
  for (int row = 0; row < window_->ListBox1->rowCount(); ++row) EXPECT_EQ(cell(row, 10), "0");
}

// Coming to the front while the worker runs must leave Find and the criteria disabled: a
// second Find or an edited field would race the search that is under way.
TEST_F(DesignWindowTest, ActivationDuringASearchKeepsTheControlsDisabled) {
  window_->SearchPrimers();
  ASSERT_TRUE(window_->isSearching());
  window_->Event_Activate();
  EXPECT_FALSE(window_->PushButton1->isEnabled());
  EXPECT_FALSE(window_->LminField->isEnabled());
  EXPECT_FALSE(window_->ImposedFprimField->isEnabled());
  ASSERT_TRUE(waitUntil([this] { return !window_->isSearching(); }, 60'000));
  EXPECT_TRUE(window_->LminField->isEnabled());
}

TEST_F(DesignWindowTest, QuittingDuringASearchStopsAndAwaitsTheWorker) {
  state_.workspace().setTarget(
      "Mito", readTargetFile(QUILLON_TEST_DATA_DIR "/design/mito_3kb.fasta").sequence);
  window_->SearchPrimers();
  ASSERT_TRUE(window_->isSearching());
  state_.QuitFlag = true;
  EXPECT_TRUE(window_->close());
  EXPECT_FALSE(window_->isSearching());
  delete window_;  // with no worker left to write into it
  window_ = nullptr;
}

// The window edits the lab's reaction conditions, which are a preference: a search takes
// them, the preferences keep them, and conditions without any cation are refused.
TEST_F(DesignWindowTest, ReactionConditionsAreTakenByTheSearchAndKept) {
  auto* monovalent = window_->findChild<QDoubleSpinBox*>("MonovalentField");
  auto* divalent = window_->findChild<QDoubleSpinBox*>("DivalentField");
  ASSERT_NE(monovalent, nullptr);
  ASSERT_NE(divalent, nullptr);
  EXPECT_EQ(monovalent->value(), 50.0);
  QSignalSpy changed(window_, &DesignWindow::reactionConditionsChanged);
  monovalent->setValue(100);
  divalent->setValue(2);
  EXPECT_EQ(changed.count(), 2);
  const ReactionConditions edited{100, 2, 0, 300};
  EXPECT_EQ(state_.preferences().Conditions, edited);
  EXPECT_TRUE(state_.preferencesChanged());
  searchAndWait();
  EXPECT_EQ(state_.workspace().qualitySettings().conditions, edited);
  EXPECT_TRUE(dialogs_.told.empty());

  // Without Mg2+ the salt is kept; without any cation at all the last usable value stays.
  divalent->setValue(0);
  monovalent->setValue(0);
  EXPECT_EQ(state_.preferences().Conditions, (ReactionConditions{100, 0, 0, 300}));
  EXPECT_EQ(changed.count(), 3);
  window_->SearchPrimers();
  EXPECT_FALSE(window_->isSearching());
  ASSERT_EQ(dialogs_.told.size(), 1u);
  EXPECT_TRUE(dialogs_.told[0].contains("cannot both be 0")) << dialogs_.told[0].toStdString();
  // Coming to the front shows the conditions the preferences hold.
  window_->Event_Activate();
  EXPECT_EQ(monovalent->value(), 100.0);
}

TEST_F(DesignWindowTest, TheCriteriaReachThePreferencesAtQuitWhenChanged) {
  state_.QuitFlag = true;
  window_->GCclampField->setText("2");
  window_->LmaxEditField->setText("28");
  ASSERT_FALSE(state_.preferencesChanged());
  window_->close();
  EXPECT_TRUE(state_.preferencesChanged());
  EXPECT_EQ(state_.preferences().PrimerLengthMax, 28);
}

TEST_F(DesignWindowTest, TheResultFontSizeIsKeptForTheNextRun) {
  const int before = window_->ListBox1->font().pointSize();
  window_->changeResultFontSize(1);
  EXPECT_EQ(window_->ListBox1->font().pointSize(), before + 1);
  EXPECT_TRUE(state_.preferencesChanged());
  DesignWindow reopened(state_, {});
  EXPECT_EQ(reopened.ListBox1->font().pointSize(), before + 1);
}

TEST_F(DesignWindowTest, ClosingOutsideAQuitOnlyHidesTheWindow) {
  EXPECT_FALSE(window_->close());
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(DesignWindowTest, AddingARowAddsItsDesignedPrimersOnly) {
  searchAndWait();
  ASSERT_FALSE(window_->rows().empty());
  const std::string forward = cell(0, 0);
  const std::string reverse = cell(0, 4);
  // Ticked after the search: the rows were designed with no primer imposed.
  window_->ImposedFprimField->setText("ACGT");
  ASSERT_TRUE(window_->imposeForward->isChecked());
  addRow(0);
  ASSERT_EQ(added_.size(), 2u);
  EXPECT_EQ(added_[0].sequence, forward);
  EXPECT_EQ(added_[0].name, "Mito(" + cell(0, 1) + ") Fwd");
  EXPECT_EQ(added_[1].sequence, reverse);
  EXPECT_EQ(added_[1].name, "Mito(" + cell(0, 5) + ") Rev");

  // Now a search with that forward primer imposed; unticked afterwards, it is still the
  // user's own and is not added again.
  window_->ImposedFprimField->setText(QString::fromStdString(forward));
  window_->Event_Activate();
  searchAndWait();
  ASSERT_FALSE(window_->rows().empty()) << window_->SearchPrimersInfos->text().toStdString();
  EXPECT_EQ(cell(0, 0), forward);
  window_->imposeForward->setChecked(false);
  added_.clear();
  addRow(0);
  ASSERT_EQ(added_.size(), 1u);
  EXPECT_EQ(added_[0].sequence, cell(0, 4));
}

// An imposed primer too short for the Tm range is asked about before the worker starts:
// "Stop" searches nothing, "Continue" searches and the caution heads the summary.
TEST_F(DesignWindowTest, AnImposedPrimersCautionIsAskedBeforeTheSearch) {
  const QString shortPrimer = QString::fromStdString(smallTarget().substr(300, 13));
  window_->ImposedFprimField->setText(shortPrimer);
  dialogs_.answer(2);  // Stop
  window_->SearchPrimers();
  EXPECT_FALSE(window_->isSearching());
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(dialogs_.asked[0].message, state_.text("TCautionTM"));
  EXPECT_TRUE(window_->rows().empty());

  dialogs_.asked.clear();
  dialogs_.answer(1);  // Continue (the match score may raise a second caution)
  dialogs_.answer(1);
  searchAndWait();
  ASSERT_FALSE(dialogs_.asked.empty());
  EXPECT_TRUE(window_->SearchPrimersInfos->text().startsWith(state_.text("TCautionTM")))
      << window_->SearchPrimersInfos->text().toStdString();
}

// A proposed sequence can be edited before it is added (a 5' tail here); the figures cannot.
TEST_F(DesignWindowTest, AnEditedSequenceIsAddedAsEdited) {
  searchAndWait();
  ASSERT_FALSE(window_->rows().empty());
  const std::string tailed = "gaattc" + cell(0, 0);
  window_->ListBox1->item(0, 0)->setText(QString::fromStdString(tailed));
  EXPECT_FALSE(window_->ListBox1->item(0, 1)->flags() & Qt::ItemIsEditable);
  addRow(0);
  ASSERT_EQ(added_.size(), 2u);
  EXPECT_EQ(added_[0].sequence, tailed);
}

// The main window shows the design window from its menu and takes the primers it hands over
// as new ticked rows of its list, named and commented.
TEST(DesignWindowInMainWindow, DesignedPrimersEnterTheListTicked) {
  QTemporaryDir folder;
  ScriptedDialogs dialogs;
  AppState state{LocalizedTexts{}, dialogs, folder.path().toStdString() + "/config"};
  MainWindow window(state);
  window.show();
  window.setTarget("Mito", QString::fromStdString(smallTarget()));
  ASSERT_TRUE(window.runCommand("MprimerSearchForPrimers"));
  auto* design = window.findChild<DesignWindow*>();
  ASSERT_NE(design, nullptr);
  EXPECT_TRUE(design->isVisible());
  emit design->addToPrimerList({{"ACGTTGCAACGTGCATGCAT", "Mito(12) Fwd", "today: designed"},
                                {"TTGCATGCAACGTTGCAACG", "Mito(212) Rev", "today: designed"}});
  auto* found = window.findChild<PrimerListModel*>();
  ASSERT_NE(found, nullptr);
  PrimerListModel& model = *found;
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.checkedCount(), 2);
  EXPECT_EQ(model.record(0)[kSequenceColumn], "ACGTTGCAACGTGCATGCAT");
  EXPECT_EQ(model.record(1)[kNameColumn], "Mito(212) Rev");
  EXPECT_NE(model.record(1)[kDetailsColumn].find("today: designed"), std::string::npos);
  EXPECT_TRUE(window.primerListFile().ContentsChanged());
}

}  // namespace
}  // namespace quillon::ui
