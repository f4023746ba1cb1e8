/*
 * Tests of the primer list: a PrimerListModel over a PrimerStore, shown by a PrimerListBox, with
 * the filter field, the color codes window and the details panel. The fixture fills a store with
 * primers P1..Pn, rates them with one shared rater and builds the model and the view on it. Store
 * rows count from 1, while view rows count from 0 and follow sorting and filtering. Cells are
 * edited by UID through the view's active QLineEdit, and the store changes as the editor's text
 * changes. Ticks, undo and selection follow the primer's UID, not its row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "engine/analysis/primer_rater.h"
#include "engine/primers/primer_comment.h"
#include "engine/primers/primer_list_file.h"
#include "engine/sequence/text_case.h"
#include "tests/ui/scripted_dialogs.h"
#include "ui/models/primer_list_model.h"
#include "ui/widgets/primer_details_panel.h"
#include "ui/widgets/primer_filter_field.h"
#include "ui/widgets/primer_list_view.h"
#include "ui/windows/color_codes_window.h"

namespace quillon::ui {
namespace {

// A function-local static: built once, on first use, and kept until the program ends, so it
// outlives every fixture that uses it.
const PrimerRater& standardRater() {
  static const PrimerRater rater = makePrimerRater(QualitySettings{}, standardScoringTables());
  return rater;
}

// A list of primers with IDs P1..Pn and the given sequences, rated, shown in a list view.
struct PrimerListFixture {
  // Declared first and destroyed last; members go in reverse order, so the view goes, then the
  // model, then the store.
  PrimerStore store;
  ScriptedDialogs dialogs;
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  std::unique_ptr<PrimerListModel> model;
  std::unique_ptr<PrimerListBox> list;

  // With rate false the rows keep only sequence and ID, as the large-list test wants for 10,000
  // primers.
  explicit PrimerListFixture(const std::vector<std::string>& sequences, bool rate = true) {
    for (std::size_t i = 0; i < sequences.size(); ++i) {
      PrimerRecord& primer = store.row(store.NewPrimerMethod());
      primer[kSequenceColumn] = sequences[i];
      primer[kIDColumn] = "P" + std::to_string(i + 1);
      if (rate) standardRater()(primer);
    }
    // Set after the loop so the next new ID follows Pn.
    store.setLastID("P" + std::to_string(sequences.size()));
    model = std::make_unique<PrimerListModel>(store, texts, standardRater());
    list = std::make_unique<PrimerListBox>(*model, texts, dialogs);
    list->resize(700, 400);
    list->show();
  }

  // storeRow counts from 1: uid(1) is the first primer added.
  std::string uid(int storeRow) const { return store.row(storeRow)[kUIDColumn]; }
  // Reads through the view's own model, so rows are in the view's sorted and filtered order.
  QString shown(int row, int column) const {
    return list->model()->index(row, column).data().toString();
  }
  // Uses EXPECT, not ASSERT, because fatal gtest assertions only work in void functions; the
  // editor returned may be null.
  QLineEdit* edit(int storeRow, int column) {
    EXPECT_TRUE(list->editCell(uid(storeRow), column));
    QLineEdit* editor = list->activeEditor();
    EXPECT_NE(editor, nullptr);
    return editor;
  }
};

TEST(PrimerListModel, ShowsTheHeadingsAndHidesTheDesignedColumns) {
  PrimerListFixture f({"ACGTACGTACGTACGTAC"});
  const QAbstractItemModel& model = *f.list->model();
  const QStringList headings{QString(QChar(0x2713)),
                             QString(QChar(0x2756)),
                             "Sequence",
                             "ID",
                             "Descriptive name",
                             "Owner",
                             "L",
                             "Q",
                             "TM",
                             "Comments",
                             "",
                             "Familly/Category",
                             ""};
  for (int column = 0; column < kPrimerColumnCount; ++column) {
    EXPECT_EQ(model.headerData(column, Qt::Horizontal), headings[column]) << column;
    // Only the first nine columns are shown; every column from index 9 on is hidden.
    EXPECT_EQ(f.list->isColumnHidden(column), column >= 9) << column;
  }
  EXPECT_EQ(f.list->columnWidth(2), 142);
  EXPECT_EQ(f.list->columnWidth(5), 80);
  // New rows start unticked.
  EXPECT_EQ(model.index(0, kTickColumn).data(Qt::CheckStateRole), Qt::Unchecked);
}

TEST(PrimerListEditing, SequenceEditCleansAndReratesThePrimer) {
  PrimerListFixture f({"ACGTACGTACGTACGTAC"});
  QSignalSpy changed(f.model.get(), &PrimerListModel::contentsChanged);
  const std::string before = f.store.row(1)[kTMColumn];
  QLineEdit* editor = f.edit(1, kSequenceColumn);
  // The store changes while the editor is still open: sequence, length and TM are rewritten on
  // this setText.
  editor->setText("GCGCGCGCGCATATATGCGCGCAT");
  EXPECT_EQ(f.store.row(1)[kSequenceColumn], "GCGCGCGCGCATATATGCGCGCAT");
  EXPECT_EQ(f.store.row(1)[kLengthColumn], "24");
  EXPECT_NE(f.store.row(1)[kTMColumn], before);
  EXPECT_EQ(f.shown(0, kLengthColumn), "24");
  EXPECT_GE(changed.count(), 1);

  // A degenerate primer is not rated: "ND", and the row turns pink.
  editor->setText("ACGTNNNNNNNNNNNNNNNNACGT");
  EXPECT_EQ(f.store.row(1)[kQualityColumn], "ND");
  EXPECT_EQ(f.list->model()->index(0, kNameColumn).data(Qt::BackgroundRole).value<QColor>(),
            QColor(0xFF, 0xC9, 0xCC));
}

TEST(PrimerListEditing, SequenceCellAcceptsOnlySequenceLetters) {
  PrimerListFixture f({"ACGT"});
  struct Case {
    Qt::Key key;
    const char* text;  // the cell after the key, typed at the end of ACGT
  };
  // Typed at the end of ACGT: the digit, X, space and E are refused, and R and N are kept in lower
  // case. Each case builds on the one before.
  const Case cases[] = {
      {Qt::Key_5, "ACGT"},  {Qt::Key_X, "ACGT"},   {Qt::Key_Space, "ACGT"},
      {Qt::Key_R, "ACGTr"}, {Qt::Key_N, "ACGTrn"}, {Qt::Key_E, "ACGTrn"},
  };
  QLineEdit* editor = f.edit(1, kSequenceColumn);
  editor->end(false);
  for (const Case& c : cases) {
    QTest::keyClick(editor, c.key);
    EXPECT_EQ(f.store.row(1)[kSequenceColumn], c.text) << c.key;
    EXPECT_EQ(editor->text(), c.text) << c.key;
  }
}

TEST(PrimerListEditing, PasteIsCleanedAndPutBackOnTheClipboard) {
  PrimerListFixture f({"ACGT"});
  QClipboard* clipboard = QApplication::clipboard();
  struct Case {
    int column;
    const char* clipboard;
    const char* pasted;
  };
  const Case cases[] = {
      {kSequenceColumn, "gg 12 cc\nTT", "ggccTT"},
      {kNameColumn, "two\r\nlines", "twolines"},
  };
  for (const Case& c : cases) {
    QLineEdit* editor = f.edit(1, c.column);
    // Cleared first so the cell holds only the pasted text.
    editor->clear();
    clipboard->setText(c.clipboard);
    // Spaces, digits and line breaks are stripped: "gg 12 cc\nTT" pastes as "ggccTT". The cleaned
    // text also replaces the clipboard's text.
    EXPECT_TRUE(f.list->pasteIntoCell());
    EXPECT_EQ(f.store.row(1)[c.column], c.pasted);
    EXPECT_EQ(clipboard->text(), c.pasted);
  }
  // The sequence paste was rated: six bases give length 6.
  EXPECT_EQ(f.store.row(1)[kLengthColumn], "6");  // the pasted sequence was rated
  QTest::keyClick(f.list->activeEditor(), Qt::Key_Escape);
  // With no cell edited, pasteIntoCell declines, leaving the paste to the window.
  EXPECT_FALSE(f.list->pasteIntoCell());  // no cell edited: the window's paste follows
}

TEST(PrimerListEditing, UndoRestoresTheCellByUIDOnceOnly) {
  PrimerListFixture f({"AAAA", "CCCC"});
  QLineEdit* editor = f.edit(2, kSequenceColumn);
  editor->end(false);
  QTest::keyClicks(editor, "gg");
  EXPECT_EQ(f.store.row(2)[kSequenceColumn], "CCCCgg");
  EXPECT_TRUE(f.list->canUndo());
  // The editor is closed before undo; undo still restores the cell found by its UID.
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_TRUE(f.list->undo());
  EXPECT_EQ(f.store.row(2)[kSequenceColumn], "CCCC");
  // One step only: a second undo has nothing left.
  EXPECT_FALSE(f.list->undo());

  editor = f.edit(2, kSequenceColumn);
  editor->end(false);
  QTest::keyClick(editor, Qt::Key_T);
  // Sorting clears the history, so the pending T edit can no longer be undone.
  f.list->sortByColumn(kSequenceColumn, Qt::DescendingOrder);
  EXPECT_FALSE(f.list->canUndo());  // a sorted view starts a new history
}

TEST(PrimerListEditing, KeysMoveBetweenCells) {
  PrimerListFixture f({"AAAA", "CCCC", "GGGG"});
  struct Case {
    int row, column;
    Qt::Key key;
    int toRow, toColumn;
  };
  // Tab from the sequence goes to ID, and Return from the name goes to owner. From the owner, Tab
  // wraps to the next row's sequence. Return on the last row wraps to row 0. Up and Down wrap
  // round the three rows, and the editor stays open through every move.
  const Case cases[] = {
      {0, kSequenceColumn, Qt::Key_Tab, 0, kIDColumn},
      {0, kNameColumn, Qt::Key_Return, 0, kOwnerColumn},
      {0, kOwnerColumn, Qt::Key_Tab, 1, kSequenceColumn},
      {2, kOwnerColumn, Qt::Key_Return, 0, kSequenceColumn},
      {1, kIDColumn, Qt::Key_Up, 0, kIDColumn},
      {0, kIDColumn, Qt::Key_Up, 2, kIDColumn},
      {2, kNameColumn, Qt::Key_Down, 0, kNameColumn},
  };
  for (const Case& c : cases) {
    // View row plus one is the store row, since the list is unsorted.
    QLineEdit* editor = f.edit(c.row + 1, c.column);
    QTest::keyClick(editor, c.key);
    // Lets posted events run before the current cell is read.
    QApplication::processEvents();
    EXPECT_EQ(f.list->currentIndex().row(), c.toRow) << c.row << "," << c.column;
    EXPECT_EQ(f.list->currentIndex().column(), c.toColumn) << c.row << "," << c.column;
    EXPECT_NE(f.list->activeEditor(), nullptr);
  }
  QTest::keyClick(f.list->activeEditor(), Qt::Key_Escape);
  EXPECT_EQ(f.list->activeEditor(), nullptr);
}

TEST(PrimerListEditing, DuplicateMarkIsShownButNeverStored) {
  PrimerListFixture f({"AAAA", "CCCC"});
  QLineEdit* editor = f.edit(2, kIDColumn);
  editor->setText("p1");
  QTest::keyClick(editor, Qt::Key_Escape);
  // "p1" clashes with "P1" despite the case, so the mark is added to the shown text only. Store
  // and edit role keep "p1".
  EXPECT_EQ(f.shown(1, kIDColumn), "p1[duplicate ID!]");
  EXPECT_EQ(f.store.row(2)[kIDColumn], "p1");
  EXPECT_EQ(f.list->model()->index(1, kIDColumn).data(Qt::EditRole), "p1");
  // The newest primer's ID leads the next ID, without the mark.
  EXPECT_EQ(f.store.LastID(), "p1");
  EXPECT_EQ(f.store.NextID(), "p2");

  editor = f.edit(2, kIDColumn);
  editor->setText("P7");
  QTest::keyClick(editor, Qt::Key_Escape);
  // A unique ID drops the mark.
  EXPECT_EQ(f.shown(1, kIDColumn), "P7");
}

TEST(PrimerListEditing, NewestPrimerRenamedLeadsTheNextID) {
  PrimerListFixture f({"AAAA", "CCCC"});
  // Renaming an older primer leaves LastID at P2.
  QLineEdit* editor = f.edit(1, kIDColumn);  // not the newest: LastID stays
  editor->setText("ZZ5");
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(f.store.LastID(), "P2");

  editor = f.edit(2, kIDColumn);
  editor->setText("AB12");
  QTest::keyClick(editor, Qt::Key_Escape);
  // AB12 on the newest primer gives the next new primer AB13, and the cursor lands in its sequence
  // cell.
  f.list->addNewPrimer();
  EXPECT_EQ(f.store.row(3)[kIDColumn], "AB13");
  EXPECT_EQ(f.list->currentIndex().column(), kSequenceColumn);
}

TEST(PrimerListEditing, OwnerJoinsTheIndexWhenTheCellIsLeft) {
  PrimerListFixture f({"AAAA"});
  QLineEdit* editor = f.edit(1, kOwnerColumn);
  QTest::keyClicks(editor, "Zoe");
  // The index already holds one entry, the empty owner, and typing does not add Zoe yet.
  EXPECT_EQ(f.store.OwnerIndex().size(), 1u);  // not at every key
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(f.store.OwnerIndex(), (std::vector<std::string>{"", "Zoe"}));
}

TEST(PrimerListEditing, OwnerMenuOffersKnownOwnersThenNew) {
  PrimerListFixture f({"AAAA", "CCCC"});
  f.store.addOwner("Zoe");
  f.store.addOwner("Ann");
  // Known owners come sorted, Ann before Zoe though added after, then "New".
  EXPECT_EQ(f.list->ownerMenuEntries(), (QStringList{"Ann", "Zoe", "New"}));
  QSignalSpy changed(f.model.get(), &PrimerListModel::contentsChanged);
  f.list->chooseOwner(f.uid(2), "Zoe");
  EXPECT_EQ(f.store.row(2)[kOwnerColumn], "Zoe");
  EXPECT_EQ(changed.count(), 1);
  // "New" leaves the owner empty and opens an editor on the owner cell for typing one.
  f.list->chooseOwner(f.uid(1), "New");
  EXPECT_EQ(f.store.row(1)[kOwnerColumn], "");
  ASSERT_NE(f.list->activeEditor(), nullptr);
  EXPECT_EQ(f.list->currentIndex().column(), kOwnerColumn);
}

TEST(PrimerListTicks, CheckedCountStaysExact) {
  PrimerListFixture f({"AAAA", "CCCC", "ACGTNACGTACGT"});
  QSignalSpy counts(f.model.get(), &PrimerListModel::checkedCountChanged);
  QAbstractItemModel& model = *f.list->model();
  model.setData(model.index(0, kTickColumn), Qt::Checked, Qt::CheckStateRole);
  model.setData(model.index(1, kTickColumn), Qt::Checked, Qt::CheckStateRole);
  model.setData(model.index(0, kTickColumn), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(f.model->checkedCount(), 1);
  // One signal per tick change, three in all; the last carries the count, 1.
  EXPECT_EQ(counts.count(), 3);
  EXPECT_EQ(counts.last().at(0).toInt(), 1);

  struct Case {
    void (PrimerListBox::*command)();
    int count;
  };
  // CheckNonDeg skips the third primer, whose N makes it degenerate: 2 of 3.
  const Case cases[] = {{&PrimerListBox::CheckAllMethod, 3},
                        {&PrimerListBox::UncheckAllMethod, 0},
                        {&PrimerListBox::CheckNonDegMethod, 2}};
  for (const Case& c : cases) {
    (f.list.get()->*c.command)();
    EXPECT_EQ(f.model->checkedCount(), c.count);
  }
  EXPECT_FALSE(f.model->isChecked(2));  // the degenerate primer

  f.list->UncheckAllMethod();
  // Ticks exactly the selected primers, here the first and third.
  f.list->selectRows({f.uid(1), f.uid(3)});
  f.list->CheckSelectedPrimers();
  EXPECT_EQ(f.model->checkedUIDs(), (std::vector<std::string>{f.uid(1), f.uid(3)}));
}

TEST(PrimerListDeletion, AsksThenRemovesTheTickedPrimers) {
  PrimerListFixture f({"AAAA", "CCCC", "GGGG"});
  f.model->setChecked(0, true);
  f.model->setChecked(2, true);
  // Answers count from 1 over the buttons {"Continue", "Cancel"}, so 2 is Cancel and nothing is
  // deleted.
  f.dialogs.answer(2);  // Cancel
  f.list->DeleteCheckedPrimers();
  ASSERT_EQ(f.dialogs.asked.size(), 1u);
  EXPECT_EQ(f.dialogs.asked[0].message,
            "Caution: this operation will definitively delete 2 primers of the current list.");
  EXPECT_EQ(f.dialogs.asked[0].buttons, (QStringList{"Continue", "Cancel"}));
  EXPECT_EQ(f.store.primerCount(), 3);

  QSignalSpy changed(f.model.get(), &PrimerListModel::contentsChanged);
  f.dialogs.answer(1);
  f.list->DeleteCheckedPrimers();
  ASSERT_EQ(f.store.primerCount(), 1);
  // The survivor is now store row 1, since rows renumber after deletion.
  EXPECT_EQ(f.store.row(1)[kSequenceColumn], "CCCC");
  EXPECT_EQ(f.model->checkedCount(), 0);
  EXPECT_EQ(f.list->model()->rowCount(), 1);
  EXPECT_EQ(changed.count(), 1);
}

TEST(PrimerListDeletion, EmptiedListOffersToRemoveItsFile) {
  struct Case {
    bool hasFile;
    int answer;  // to the removal question; 0 when none is asked
    bool removed;
  };
  // With a file, Continue (1) removes it and Cancel (2) keeps it. With no file, no second question
  // is asked.
  const Case cases[] = {{true, 1, true}, {true, 2, false}, {false, 0, false}};
  for (const Case& c : cases) {
    PrimerListFixture f({"AAAA"});
    bool removed = false;
    // The first callback names the list's file or gives none; the second runs when the user agrees
    // to removal.
    f.list->setEmptyListFileHandler(
        [&]() -> std::optional<QString> {
          if (c.hasFile) return QString("mine.qpl");
          return std::nullopt;
        },
        [&] { removed = true; });
    f.list->CheckAllMethod();
    // Queued for the delete question, before any answer to the removal question.
    f.dialogs.answer(1);
    if (c.answer) f.dialogs.answer(c.answer);
    f.list->DeleteCheckedPrimers();
    EXPECT_EQ(f.store.primerCount(), 0);
    EXPECT_EQ(removed, c.removed);
    ASSERT_EQ(f.dialogs.asked.size(), c.answer ? 2u : 1u);
    if (c.answer) {
      EXPECT_EQ(f.dialogs.asked[1].message,
                "The file named mine.qpl is empty. Do you want to remove it completly from the "
                "disk?");
    }
  }
}

TEST(PrimerListFilter, FieldFilterHidesRowsAndClearsTicks) {
  PrimerListFixture f({"AAAACCCC", "CCCCGGGG", "GGGGTTTT"});
  f.store.row(2)[kNameColumn] = "aaaa in the name";
  PrimerFilter filter(f.texts);
  QObject::connect(&filter, &PrimerFilter::filterChanged, f.list.get(),
                   [&](const QString& text, PrimerSearchField field, bool) {
                     f.list->applyFilter(text, field);
                   });
  f.list->CheckAllMethod();
  struct Case {
    const char* option;
    const char* text;
    int rows;
  };
  // Matching ignores case: "aaaa" finds AAAACCCC in sequences and, Everywhere, also the second
  // primer's name. "p" matches all three IDs and "p3" one. Empty text shows all. Each filter
  // change unticks everything.
  const Case cases[] = {
      {"Everywhere", "aaaa", 2}, {"Sequences", "aaaa", 1}, {"Names", "AAAA", 1},
      {"IDs", "p", 3},           {"IDs", "p3", 1},         {"Sequences", "", 3},
  };
  for (const Case& c : cases) {
    filter.SetFilterOption(c.option, PrimerFilter::kFieldKey);
    filter.setText(c.text);
    EXPECT_EQ(f.list->model()->rowCount(), c.rows) << c.option << " " << c.text;
    EXPECT_EQ(f.model->checkedCount(), 0);
  }
  EXPECT_EQ(filter.getFilterOption(PrimerFilter::kFieldKey), "Sequences");
  filter.InitialiseMenus(true);
  // InitialiseMenus(true) resets the remembered field option to empty.
  EXPECT_EQ(filter.getFilterOption(PrimerFilter::kFieldKey), "");
}

TEST(PrimerListFilter, MatchesScopeSkipsDeletedPrimers) {
  PrimerListFixture f({"AAAA", "CCCC", "GGGG"});
  // "0000099" belongs to no primer and is dropped. The rows come in store order, AAAA before GGGG,
  // though uid(3) is listed first.
  const std::vector<std::string> matched{f.uid(3), "0000099", f.uid(1)};
  f.list->applyFilter("", PrimerSearchField::Everywhere, matched);
  ASSERT_EQ(f.list->model()->rowCount(), 2);
  EXPECT_EQ(f.shown(0, kSequenceColumn), "AAAA");
  EXPECT_EQ(f.shown(1, kSequenceColumn), "GGGG");
}

TEST(PrimerListSort, ColumnSortsThroughTheEngineWithoutTouchingTheStore) {
  PrimerListFixture f({"AAAA", "CC", "GGGGGGGGG", "TTTTTTTTTT"});
  f.list->sortByColumn(kLengthColumn, Qt::DescendingOrder);
  const QStringList expected{"10", "9", "4", "2"};
  // Sorted descending by length: 10, 9, 4, 2. The store keeps its order.
  for (int row = 0; row < 4; ++row) EXPECT_EQ(f.shown(row, kLengthColumn), expected[row]);
  EXPECT_EQ(f.store.row(1)[kSequenceColumn], "AAAA");
  // The ticks and edits follow the primer, not the row.
  f.list->model()->setData(f.list->model()->index(0, kTickColumn), Qt::Checked, Qt::CheckStateRole);
  // The tick on view row 0 lands on the ten-base primer, uid(4).
  EXPECT_EQ(f.model->checkedUIDs(), std::vector<std::string>{f.uid(4)});
  EXPECT_TRUE(f.list->FindiPrimerbyUID(QString::fromStdString(f.uid(2))));
  // The two-base primer sorts last, so finding it makes row 3 current; an unknown UID is not
  // found.
  EXPECT_EQ(f.list->currentIndex().row(), 3);
  EXPECT_FALSE(f.list->FindiPrimerbyUID("0000077"));
}

TEST(PrimerListTooltips, FamilyNameOnlyForExistingRowsAndFamilies) {
  PrimerListFixture f({"AAAA", "CCCC"});
  f.store.addFamily({"255/0/0", "Exons"});
  f.store.row(1)[kFamilyColumn] = "1";
  f.store.row(2)[kFamilyColumn] = "7";  // a number the table does not have
  // Called because the family numbers were written straight into the store, not through the model.
  f.model->familiesChanged();
  const QAbstractItemModel& model = *f.list->model();
  EXPECT_EQ(f.list->toolTipFor(model.index(0, kFamilyColourColumn)), "Exons");
  // Family 7 is not in the table: no tooltip and no background color, the same as an invalid
  // index.
  EXPECT_EQ(f.list->toolTipFor(model.index(1, kFamilyColourColumn)), "");
  EXPECT_EQ(f.list->toolTipFor(QModelIndex()), "");
  EXPECT_EQ(model.index(0, kFamilyColourColumn).data(Qt::BackgroundRole).value<QColor>(),
            QColor(255, 0, 0));
  EXPECT_FALSE(model.index(1, kFamilyColourColumn).data(Qt::BackgroundRole).isValid());

  f.list->setHelpTagsEnabled(true);
  const auto help = [&](std::string_view key) {
    return QString::fromStdString(f.texts.Mulltilinguisme(key));
  };
  // With help tags on, a family name still takes precedence. A cell without a family shows the
  // column's help, and the owner column has none.
  EXPECT_EQ(f.list->toolTipFor(model.index(0, kFamilyColourColumn)), "Exons");
  EXPECT_EQ(f.list->toolTipFor(model.index(1, kFamilyColourColumn)),
            help("HPrimerListColumn_Color"));
  EXPECT_EQ(f.list->toolTipFor(model.index(0, kSequenceColumn)), help("HPrimerListColumn_SEQ"));
  EXPECT_EQ(f.list->toolTipFor(model.index(0, kOwnerColumn)), "");
}

TEST(PrimerListFont, SizeStepsAndKeepsUniformRows) {
  PrimerListFixture f({"AAAA"});
  QSignalSpy sizes(f.list.get(), &PrimerListBox::fontSizeChanged);
  const int start = f.list->fontPointSize();
  f.list->increaseFontSize();
  f.list->increaseFontSize();
  f.list->decreaseFontSize();
  EXPECT_EQ(f.list->fontPointSize(), start + 1);
  EXPECT_EQ(sizes.count(), 3);
}

TEST(ColorCodesWindow, CancelRestoresTheFamiliesInEitherMode) {
  PrimerListFixture f({"AAAA"});
  f.store.addFamily({"255/0/0", "Exons"});
  // Kept to compare after Cancel in each mode.
  const std::vector<FamilyColor> original = f.store.FamillyColors();
  ColorCodesWindow editor(f.store, *f.model, f.texts, f.dialogs);

  // Opened for the first primer with family 1. AddColor adds family 2, and EditColor takes the
  // next queued color, 1,2,3, stored as "1/2/3".
  editor.ShowMe(f.uid(1), 1);
  editor.AddColor();
  f.dialogs.colors.push_back(QColor(1, 2, 3));
  editor.EditColor();
  editor.setLabel(2, "Introns");
  EXPECT_EQ(f.store.family(2), (FamilyColor{"1/2/3", "Introns"}));
  editor.reject();
  EXPECT_EQ(f.store.FamillyColors(), original);
  // Cancel puts the families back and leaves the primer with no family.
  EXPECT_EQ(f.store.row(1)[kFamilyColumn], "");

  // Loading mode: another list's families, then Cancel.
  const QString other = QDir::temp().filePath("quillon_other_families.qpl");
  {
    PrimerStore otherStore;
    otherStore.addFamily({"0/0/255", "Blue"});
    otherStore.addFamily({"0/255/0", "Green"});
    QFile file(other);
    // The block closes the file before it is loaded, since QFile closes on destruction.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(PrimerListFileText(otherStore, "")));
  }
  f.dialogs.pickFile(other);
  // Loading replaces the families with the other list's two; Cancel brings back the original one.
  ASSERT_TRUE(editor.LoadFamilly());
  EXPECT_TRUE(editor.isLoading());
  EXPECT_EQ(f.store.familyCount(), 2);
  editor.reject();
  EXPECT_EQ(f.store.FamillyColors(), original);

  // OK in loading mode keeps the families and gives no primer a family.
  f.dialogs.pickFile(other);
  ASSERT_TRUE(editor.LoadFamilly());
  editor.selectFamily(2);
  // OK in loading mode keeps the loaded families, and even with family 2 selected it gives no
  // primer a family.
  editor.accept();
  EXPECT_EQ(f.store.familyCount(), 2);
  EXPECT_EQ(f.store.row(1)[kFamilyColumn], "");
  QFile::remove(other);
}

TEST(ColorCodesWindow, OkGivesThePrimerTheSelectedFamily) {
  PrimerListFixture f({"AAAA", "CCCC"});
  f.store.addFamily({"255/0/0", "Exons"});
  f.store.addFamily({"0/0/255", "Introns"});
  ColorCodesWindow editor(f.store, *f.model, f.texts, f.dialogs);
  QSignalSpy changed(f.model.get(), &PrimerListModel::contentsChanged);
  editor.ShowMe(f.uid(2), 0);
  // The second argument 0 opens with no family selected.
  EXPECT_EQ(editor.selectedFamily(), 0);
  editor.selectFamily(2);
  // Writes "2" into the second primer's family only, and closes the window.
  editor.SelectColor();
  EXPECT_EQ(f.store.row(2)[kFamilyColumn], "2");
  EXPECT_EQ(f.store.row(1)[kFamilyColumn], "");
  EXPECT_GE(changed.count(), 1);
  EXPECT_FALSE(editor.isVisible());
}

TEST(PrimerDetailsPanel, ShowsFiguresAndWritesOnlyTypedComments) {
  PrimerListFixture f({"GCGCGCGCGCATATATGCGCGCAT", "ACGTACGTACGTACGTAC"});
  // The second primer's details hold a comment with a real line break.
  f.store.row(2)[kDetailsColumn] =
      DetailsWithComment(f.store.row(2)[kDetailsColumn], "second\nline");
  PrimerDetailsPanel panel(*f.model, f.texts);
  QObject::connect(f.list.get(), &PrimerListBox::primerSelected, &panel,
                   &PrimerDetailsPanel::ShowFields);
  f.list->FindiPrimerbyUID(QString::fromStdString(f.uid(1)));
  EXPECT_EQ(panel.idText(), "P1");
  EXPECT_EQ(panel.valueText(0).toStdString(), f.store.row(1)[kTMColumn]);
  EXPECT_FALSE(panel.classText(1).isEmpty());
  EXPECT_EQ(panel.commentField()->toPlainText(), "");

  QSignalSpy changed(f.model.get(), &PrimerListModel::contentsChanged);
  f.list->FindiPrimerbyUID(QString::fromStdString(f.uid(2)));
  EXPECT_EQ(panel.commentField()->toPlainText(), "second\nline");
  // Selecting a primer only fills the panel; the model reports no change.
  EXPECT_EQ(changed.count(), 0);  // showing a primer writes nothing

  // The cursor starts at the front, so "!" goes first. The stored comment keeps line breaks as
  // %LF%, and only the shown primer's details change.
  QTest::keyClicks(panel.commentField(), "!");
  EXPECT_EQ(PrimerCommentText(f.store.row(2)[kDetailsColumn]), "!second%LF%line");
  EXPECT_EQ(PrimerCommentText(f.store.row(1)[kDetailsColumn]), "");
  EXPECT_GE(changed.count(), 1);

  // Editing the sequence re-rates it, and the panel follows.
  QLineEdit* editor = f.edit(2, kSequenceColumn);
  editor->setText("ATATATATATATATATAT");
  // Re-rating the new sequence updates the panel's figures and keeps the comment.
  EXPECT_EQ(panel.valueText(1), "0");
  EXPECT_EQ(PrimerCommentText(f.store.row(2)[kDetailsColumn]), "!second%LF%line");

  f.list->clearSelection();
  // An empty selection shows "---" and disables the comment field.
  panel.ShowFields({});
  EXPECT_EQ(panel.idText(), "---");
  EXPECT_FALSE(panel.commentField()->isEnabled());
}

TEST(PrimerListLargeList, TenThousandPrimersFilterInOnePass) {
  std::vector<std::string> sequences(10'000, "ACGTACGTACGTACGTAC");
  // Every hundredth of the 10,000 primers differs: 100 in all.
  for (std::size_t i = 0; i < sequences.size(); i += 100) sequences[i] = "GGGGCCCCAAAATTTT";
  PrimerListFixture f(sequences, false);
  EXPECT_EQ(f.list->model()->rowCount(), 10'000);
  f.list->applyFilter("ggggcccc", PrimerSearchField::Sequences);
  EXPECT_EQ(f.list->model()->rowCount(), 100);
  // Ticks only the 100 rows the filter shows.
  f.list->CheckAllMethod();
  EXPECT_EQ(f.model->checkedCount(), 100);
  // Clearing the filter shows every row again and clears the ticks.
  f.list->applyFilter("", PrimerSearchField::Everywhere);
  EXPECT_EQ(f.list->model()->rowCount(), 10'000);
  EXPECT_EQ(f.model->checkedCount(), 0);
  f.list->sortByColumn(kSequenceColumn, Qt::DescendingOrder);
  // G sorts after A, so descending puts a GGGG primer first.
  EXPECT_EQ(f.shown(0, kSequenceColumn), "GGGGCCCCAAAATTTT");
}

// New quality ranges rate every primer again; a list whose figures stayed is not marked.
TEST(PrimerListRatedAgain, NewRangesMoveTheQualityAndMarkTheListChanged) {
  PrimerListFixture f({"ACGTGCTAGCTAGGATCGATCG", "GGGGCCCCAAAATTTT"});
  QSignalSpy changed(f.model.get(), &PrimerListModel::contentsChanged);
  // rateAgain returns how many primers' figures changed; the same rater changes none and sends
  // nothing.
  EXPECT_EQ(f.model->rateAgain(), 0);
  EXPECT_EQ(changed.count(), 0);

  const QString before = f.shown(0, kQualityColumn);
  QualitySettings narrow;
  narrow.TMmin = 70;  // no primer of the list reaches it
  narrow.TMmax = 80;
  f.model->setRater(makePrimerRater(narrow, standardScoringTables()));
  // Both primers get new figures, and the model sends one change signal for the whole pass.
  EXPECT_EQ(f.model->rateAgain(), 2);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_LT(f.shown(0, kQualityColumn).toInt(), before.toInt());
}

}  // namespace
}  // namespace quillon::ui
