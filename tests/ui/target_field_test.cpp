/*
 * Exercises TargetField, the editor of the DNA target, through key clicks, mouse events, clipboard
 * and drag-and-drop. It covers what typing and pasting let in, reverse-complement paste, case
 * commands and how edits group into undo steps. It also checks the display of a long target in
 * 100-base lines. Two coordinate systems meet there: text positions count bases only, while
 * document positions also count the line breaks, and documentPositionOf/textPositionOf convert
 * between them. Further tests cover selection of case runs by double click, scrolling, the context
 * menu and font size steps.
 */
#include "ui/widgets/target_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace quillon::ui {
namespace {

// Each test gets a fresh, shown and focused field, so key clicks reach it and cursor rectangles
// have real geometry.
class TargetFieldTest : public ::testing::Test {
 protected:
  TargetFieldTest() : field(LocalizedTexts::englishDefaults()) {
    field.resize(400, 200);
    field.show();
    field.setFocus();
  }

  // Sends each character as its Latin-1 key, so the field sees ordinary key presses rather than
  // inserted text.
  void typeKeys(const QString& keys) {
    for (const QChar key : keys) QTest::keyClick(&field, key.toLatin1());
  }
  static void setClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

  TargetField field;
};

// keys typed, the text they should leave, and the steps zoomRequested should carry, in order.
struct KeyCase {
  const char* keys;
  const char* inserted;
  QList<int> zooms;
};

TEST_F(TargetFieldTest, AcceptsOnlyBasesAndTheZoomLetters) {
  // "u" and "U" become "t" and "T", and other letters, digits, spaces and dots are dropped. The
  // zoom letters insert nothing and emit a step in either case: p is +1, m is -1, n is +2 and o is
  // -2. In "aBuZc", B and Z vanish and u becomes t, leaving "atc".
  const KeyCase cases[] = {
      {"acgtACGT", "acgtACGT", {}},
      {"u", "t", {}},
      {"U", "T", {}},
      {"x", "", {}},
      {"1 .", "", {}},
      {"n", "", {2}},
      {"PmNo", "", {1, -1, 2, -2}},
      {"aBuZc", "atc", {}},
  };
  for (const KeyCase& c : cases) {
    // The text is cleared and a new spy is made for each case, so no case sees the inserts or
    // signals of the one before.
    field.setPlainText({});
    QSignalSpy zooms(&field, &TargetField::zoomRequested);
    typeKeys(c.keys);
    EXPECT_EQ(field.toPlainText(), c.inserted) << c.keys;
    QList<int> steps;
    for (const auto& args : zooms) steps << args.at(0).toInt();
    EXPECT_EQ(steps, c.zooms) << c.keys;
  }
}

TEST_F(TargetFieldTest, EscapeAndOtherKeysInsertNothing) {
  field.setPlainText("ACGT");
  field.setSelection(2, 0);
  // With the caret at 2 in "ACGT", these three keys leave the text alone.
  QTest::keyClick(&field, Qt::Key_Escape);
  QTest::keyClick(&field, Qt::Key_Return);
  QTest::keyClick(&field, Qt::Key_Tab);
  EXPECT_EQ(field.toPlainText(), "ACGT");
  // Backspace removes the C at 1, leaving "AGT" with the caret at 1; Left moves it to 0, so the g
  // lands first: "gAGT".
  QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClick(&field, Qt::Key_Left);
  typeKeys("g");
  EXPECT_EQ(field.toPlainText(), "gAGT");
}

TEST_F(TargetFieldTest, PasteKeepsOnlyPlainBasesAndLeavesTheClipboard) {
  // Cleaning keeps a, c, g, turns u into t and keeps the final T; the space, the newline and both
  // N are dropped, giving "acgtT" with its case kept.
  const QString pasted = "acg u\nNNT";
  setClipboard(pasted);
  QSignalSpy changes(&field, &TargetField::targetTextChanged);
  field.editPaste();
  EXPECT_EQ(field.toPlainText(), "acgtT");
  EXPECT_EQ(QApplication::clipboard()->text(), pasted);
  EXPECT_EQ(field.textCursor().position(), 5);
  ASSERT_EQ(changes.count(), 1) << "one paste, one rebuild of the target";
  // The signal's flag is true for this paste; the case test below expects false when only case
  // changed.
  EXPECT_TRUE(changes.at(0).at(0).toBool());

  // The same clean-up through the keyboard, over a selection.
  field.setSelection(1, 2);
  // Replacing "cg" at 1 with "GG7" drops the 7, so "acgtT" becomes "aGGtT".
  setClipboard("GG7");
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.toPlainText(), "aGGtT");
}

TEST_F(TargetFieldTest, PasteWithNothingLeftAfterCleaningKeepsTheSelection) {
  field.setPlainText("ACGT");
  field.setSelection(1, 2);
  // Nothing in "123 xyz" is a base, so the paste does nothing and the selected "CG" is not
  // replaced.
  setClipboard("123 xyz");
  field.editPaste();
  EXPECT_EQ(field.toPlainText(), "ACGT");
}

TEST_F(TargetFieldTest, DroppedTextIsCleanedLikeAPaste) {
  field.setPlainText("AAAA");
  QMimeData data;
  // The dropped text cleans to "cgt", which is inserted at the caret, still at 0 after
  // setPlainText.
  data.setText("c g\r\n7u");
  const QPoint at = field.cursorRect(field.textCursor()).center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field.viewport(), &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field.viewport(), &drop);
  EXPECT_EQ(field.toPlainText(), "cgtAAAA");
  EXPECT_TRUE(field.canUndo()) << "a drag entering the field records the undo state";
  field.Undo();
  EXPECT_EQ(field.toPlainText(), "AAAA");
}

TEST_F(TargetFieldTest, PasteComplementInsertsTheReverseComplement) {
  field.setPlainText("tttt");
  field.setSelection(2, 0);
  // The reverse complement of AACG is CGTT, inserted at the caret 2 of "tttt".
  setClipboard("AACG");
  EXPECT_TRUE(field.canPasteComplement());
  field.editPasteComplement();
  EXPECT_EQ(field.toPlainText(), "ttCGTTtt");
  field.Undo();
  EXPECT_EQ(field.toPlainText(), "tttt");

  // With an empty clipboard, both the query and the command do nothing.
  QApplication::clipboard()->clear();
  EXPECT_FALSE(field.canPasteComplement());
  field.editPasteComplement();
  EXPECT_EQ(field.toPlainText(), "tttt");
}

TEST_F(TargetFieldTest, CaseCommandsKeepTheSelectionAndTheBases) {
  struct CaseChange {
    void (TargetField::*command)();
    const char* expected;
  };
  // The selection 2..4 of "acgTacgt" is "gTa". Upper case gives "GTA", lower gives "gta" and
  // invert gives "GtA"; the bases outside it keep their case.
  const CaseChange changes[] = {{&TargetField::editUpperCase, "acGTAcgt"},
                                {&TargetField::editLowerCase, "acgtacgt"},
                                {&TargetField::editInvertCase, "acGtAcgt"}};
  for (const CaseChange& change : changes) {
    field.setPlainText("acgTacgt");
    field.setSelection(2, 3);
    QSignalSpy text(&field, &TargetField::targetTextChanged);
    QSignalSpy shown(&field, &TargetField::selectionShown);
    (field.*change.command)();
    EXPECT_EQ(field.toPlainText(), change.expected);
    EXPECT_EQ(field.selectionStart(), 2);
    EXPECT_EQ(field.selectionLength(), 3);
    ASSERT_EQ(text.count(), 1);
    EXPECT_FALSE(text.at(0).at(0).toBool()) << "only the case changed";
    EXPECT_EQ(shown.count(), 1);
  }
  field.setSelection(1, 0);
  // A caret without a selection leaves no case command available.
  EXPECT_FALSE(field.canChangeCase());
}

TEST_F(TargetFieldTest, UndoRestoresTheTextBeforeTheTypingRunOnce) {
  field.setPlainText("gg");
  field.setSelection(1, 0);
  EXPECT_FALSE(field.canUndo());
  // Typing "ACGT" at 1 is one run, so a single Undo removes all four bases and puts the caret back
  // at 1.
  typeKeys("ACGT");
  EXPECT_EQ(field.toPlainText(), "gACGTg");
  EXPECT_TRUE(field.canUndo());
  field.Undo();
  EXPECT_EQ(field.toPlainText(), "gg");
  EXPECT_EQ(field.selectionStart(), 1);
  EXPECT_FALSE(field.canUndo());
  field.Undo();
  EXPECT_EQ(field.toPlainText(), "gg");

  // A caret moved between two runs makes two steps: undo takes back only the second.
  typeKeys("aa");
  QTest::keyClick(&field, Qt::Key_Left);
  typeKeys("c");
  EXPECT_EQ(field.toPlainText(), "gacag");
  QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field.toPlainText(), "gaag");
}

TEST_F(TargetFieldTest, UndoRestoresTheSelectionAfterCutAndClear) {
  field.setPlainText("aaCCgg");
  field.setSelection(2, 2);
  // Cut puts the selected bases on the clipboard; Undo brings back both the bases and the
  // selection 2..3.
  field.editCut();
  EXPECT_EQ(field.toPlainText(), "aagg");
  EXPECT_EQ(QApplication::clipboard()->text(), "CC");
  field.Undo();
  EXPECT_EQ(field.toPlainText(), "aaCCgg");
  EXPECT_EQ(field.selectionStart(), 2);
  EXPECT_EQ(field.selectionLength(), 2);
  // editClear removes the restored selection in the same way, without the clipboard, and can also
  // be undone.
  field.editClear();
  EXPECT_EQ(field.toPlainText(), "aagg");
  field.Undo();
  EXPECT_EQ(field.toPlainText(), "aaCCgg");
}

TEST_F(TargetFieldTest, APasteIsAnUndoStepOfItsOwn) {
  field.setPlainText({});
  setClipboard("ACG");
  field.editPaste();
  typeKeys("t");
  EXPECT_EQ(field.toPlainText(), "ACGt");
  field.Undo();
  EXPECT_EQ(field.toPlainText(), "ACG") << "typing after a paste starts a new step";
}

TEST_F(TargetFieldTest, AnEmptyClipboardPasteLeavesNothingArmed) {
  // After the first paste the caret is at 4. The second paste, from an emptied clipboard, must
  // change nothing and leave no selection behind for the typed g.
  setClipboard("ACGT");
  field.editPaste();
  QApplication::clipboard()->clear();
  field.setSelection(0, 0);
  field.editPaste();
  EXPECT_EQ(field.toPlainText(), "ACGT");
  typeKeys("g");
  EXPECT_EQ(field.toPlainText(), "gACGT");
  EXPECT_EQ(field.selectionLength(), 0);
  EXPECT_EQ(field.selectionStart(), 1);
  // Only the g is undone. The empty paste made no undo step, and the first paste remains.
  field.Undo();
  EXPECT_EQ(field.toPlainText(), "ACGT");
}

// A press at `position` (viewport coordinates) with its timestamp in milliseconds.
void press(TargetField& field, QPoint position, ulong milliseconds) {
  // The same timestamp goes on press and release. The field's double-click test therefore depends
  // only on the times passed for two successive presses.
  const QPointF global = field.viewport()->mapToGlobal(QPointF(position));
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(position), global, Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  down.setTimestamp(milliseconds);
  QApplication::sendEvent(field.viewport(), &down);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(position), global, Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  up.setTimestamp(milliseconds);
  QApplication::sendEvent(field.viewport(), &up);
}

TEST_F(TargetFieldTest, TwoClicksCloseInTimeAndPlaceSelectTheCaseRun) {
  struct ClickPair {
    const char* what;
    ulong secondAfterMs;
    int dx;
    bool selectsRun;
  };
  // 30 ticks of 1/60 s are 500 ms; 31 ticks start at 516 ms.
  const ClickPair pairs[] = {{"same place, quickly", 200, 0, true},
                             {"30 ticks and 5 pixels", 500, 5, true},
                             {"31 ticks apart", 520, 0, false},
                             {"6 pixels apart", 100, 6, false}};
  // The clock moves 5 s after each pair, so the first press of a pair never joins the last press
  // of the one before.
  ulong clock = 10'000;
  for (const ClickPair& pair : pairs) {
    field.setPlainText("ACGTacgtAC");
    QTextCursor base(field.document());
    // "acgt" occupies 4..7; a double click inside it selects the whole run, start 4 and length 4.
    base.setPosition(5);  // between c and g of the lower-case run
    const QPoint at = field.cursorRect(base).center() + QPoint(2, 0);
    press(field, at, clock);
    press(field, at + QPoint(pair.dx, 0), clock + pair.secondAfterMs);
    clock += 5'000;
    if (pair.selectsRun) {
      EXPECT_EQ(field.selectionStart(), 4) << pair.what;
      EXPECT_EQ(field.selectionLength(), 4) << pair.what;
    } else {
      EXPECT_EQ(field.selectionLength(), 0) << pair.what;
    }
  }
}

// A target of `length` bases whose letters tell positions apart: a run of ACGT with every
// tenth base in lower case.
QString numberedTarget(qsizetype length) {
  QString bases;
  for (qsizetype i = 0; i < length; ++i) {
    // Every base at a multiple of 10 is lower case, so copies and cuts that shift by a base no
    // longer compare equal.
    const QChar base = QLatin1Char("ACGT"[i % 4]);
    bases += i % 10 == 0 ? base.toLower() : base;
  }
  return bases;
}

// The number of bases of each display line.
QList<int> lineLengths(const TargetField& field) {
  QList<int> lengths;
  for (QTextBlock line = field.document()->begin(); line.isValid(); line = line.next()) {
    // A block's length includes its separator, so one is taken off to count bases only.
    lengths << line.length() - 1;
  }
  return lengths;
}

TEST_F(TargetFieldTest, ALongTargetIsShownInLinesThatAreNotPartOfIt) {
  const QString target = numberedTarget(250);
  field.setPlainText(target);
  // 250 bases are shown as lines of 100, 100 and 50, but toPlainText, text and textLength see only
  // the bases.
  EXPECT_EQ(lineLengths(field), (QList<int>{100, 100, 50}));
  EXPECT_EQ(field.toPlainText(), target);
  EXPECT_EQ(field.text(), target);
  EXPECT_EQ(field.textLength(), 250);

  struct Mapping {
    qsizetype target;
    int document;
    int documentAtLineEnd;
  };
  // Line 2 starts at document position 101 (after one break), line 3 at 202.
  const Mapping mappings[] = {{0, 0, 0},       {99, 99, 99},    {100, 101, 100},
                              {101, 102, 102}, {200, 202, 201}, {250, 252, 252}};
  for (const Mapping& m : mappings) {
    EXPECT_EQ(field.documentPositionOf(m.target), m.document) << m.target;
    EXPECT_EQ(field.documentPositionOf(m.target, true), m.documentAtLineEnd) << m.target;
    EXPECT_EQ(field.textPositionOf(m.document), m.target) << m.target;
    EXPECT_EQ(field.textPositionOf(m.documentAtLineEnd), m.target) << m.target;
  }

  // A selection over a break counts bases only, both ways.
  field.setSelection(95, 10);
  EXPECT_EQ(field.selectionStart(), 95);
  EXPECT_EQ(field.selectionLength(), 10);
  EXPECT_EQ(field.textCursor().selectionStart(), 95);
  EXPECT_EQ(field.textCursor().selectionEnd(), 106);
  field.selectAll();
  EXPECT_EQ(field.selectionStart(), 0);
  EXPECT_EQ(field.selectionLength(), 250);
}

TEST_F(TargetFieldTest, CopyAndCutCarryTheBasesWithoutLineBreaks) {
  const QString target = numberedTarget(250);
  field.setPlainText(target);
  // The selection 95..204 covers two breaks; the clipboard gets the 110 bases without them.
  field.setSelection(95, 110);
  field.copy();
  EXPECT_EQ(QApplication::clipboard()->text(), target.mid(95, 110));
  QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), target.mid(95, 110));

  field.editCut();
  EXPECT_EQ(QApplication::clipboard()->text(), target.mid(95, 110));
  EXPECT_EQ(field.text(), target.left(95) + target.mid(205));
  // 140 bases remain and are cut again into lines of 100 and 40.
  EXPECT_EQ(lineLengths(field), (QList<int>{100, 40})) << "the lines cut are cut again";
  field.Undo();
  EXPECT_EQ(field.text(), target);
  EXPECT_EQ(field.selectionStart(), 95);
  EXPECT_EQ(field.selectionLength(), 110);
}

TEST_F(TargetFieldTest, ErasingAtALineBreakErasesABase) {
  struct Erase {
    const char* what;
    Qt::KeyboardModifiers modifiers;
    qsizetype start;
    qsizetype length;
    qsizetype erasedFrom;
    qsizetype erased;
  };
  // Backspace at the start of a line removes the base before the break rather than the break, so
  // no line is left empty. Ctrl+Backspace there also removes one base only. A selection across a
  // break removes just its 4 bases, and backspace at 0 removes nothing.
  const Erase erases[] = {
      {"backspace at the start of line 2", Qt::NoModifier, 100, 0, 99, 1},
      {"backspace at the start of line 3", Qt::NoModifier, 200, 0, 199, 1},
      {"backspace over a selection across a break", Qt::NoModifier, 98, 4, 98, 4},
      {"backspace at the very start", Qt::NoModifier, 0, 0, 0, 0},
      {"word backspace at the start of line 2", Qt::ControlModifier, 100, 0, 99, 1}};
  for (const Erase& e : erases) {
    const QString target = numberedTarget(250);
    field.setPlainText(target);
    field.setSelection(e.start, e.length);
    QTest::keyClick(&field, Qt::Key_Backspace, e.modifiers);
    EXPECT_EQ(field.text(), target.left(e.erasedFrom) + target.mid(e.erasedFrom + e.erased))
        << e.what;
    EXPECT_EQ(field.selectionStart(), e.erasedFrom) << e.what;
    EXPECT_EQ(field.textLength(), 250 - e.erased) << e.what;
    EXPECT_FALSE(lineLengths(field).contains(0)) << e.what << ": no empty line is left";
  }

  // The caret at the end of line 1 is the caret at the start of line 2: one step over the
  // break moves it by a base.
  field.setPlainText(numberedTarget(250));
  field.setSelection(99, 0);
  QTest::keyClick(&field, Qt::Key_Right);
  EXPECT_EQ(field.selectionStart(), 100);
  QTest::keyClick(&field, Qt::Key_Right);
  EXPECT_EQ(field.selectionStart(), 101);
  QTest::keyClick(&field, Qt::Key_Left);
  QTest::keyClick(&field, Qt::Key_Left);
  EXPECT_EQ(field.selectionStart(), 99);
  QTest::keyClick(&field, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&field, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(field.selectionStart(), 99);
  EXPECT_EQ(field.selectionLength(), 2);
}

TEST_F(TargetFieldTest, TypingLengthensItsLineAndAPasteCutsTheLinesItTouches) {
  const QString target = numberedTarget(250);
  field.setPlainText(target);
  field.setSelection(150, 0);
  QStringList handedOver;
  QObject::connect(&field, &TargetField::targetTextChanged, &field,
                   [&] { handedOver << field.text(); });
  typeKeys("gg");
  EXPECT_EQ(lineLengths(field), (QList<int>{100, 102, 50}));
  const QString typed = target.left(150) + "gg" + target.mid(150);
  EXPECT_EQ(field.text(), typed);
  EXPECT_EQ(handedOver, (QStringList{target.left(150) + "g" + target.mid(150), typed}))
      << "the owner reads the new text on each change";

  setClipboard(numberedTarget(230));
  field.editPaste();
  EXPECT_EQ(field.text(), typed.left(152) + numberedTarget(230) + typed.mid(152));
  EXPECT_EQ(field.selectionStart(), 152 + 230);
  EXPECT_EQ(lineLengths(field), (QList<int>{100, 100, 100, 100, 32, 50}));
  EXPECT_EQ(handedOver.size(), 3) << "one paste, one change";
  EXPECT_EQ(handedOver.back(), field.text());
  field.Undo();
  EXPECT_EQ(field.text(), typed);
  EXPECT_EQ(handedOver.back(), typed);
  EXPECT_FALSE(lineLengths(field).contains(0));
  for (const int length : lineLengths(field)) EXPECT_LE(length, 102);
}

TEST_F(TargetFieldTest, FindCaseAndFeatureRunsCountBasesAcrossLines) {
  // A lower-case run from base 95 to base 109 holds the only "ttgacc", over the first break.
  QString target = QString(250, QLatin1Char('A'));
  target.replace(95, 15, "cccccttgaccgggg");
  field.setPlainText(target);
  // An empty result means found; the match 100..105 becomes the selection, counted in bases.
  EXPECT_TRUE(field.findInTarget("TTGACC", true, false).isEmpty());
  EXPECT_EQ(field.selectionStart(), 100);
  EXPECT_EQ(field.selectionLength(), 6);

  field.editUpperCase();
  EXPECT_EQ(field.text().mid(95, 15), "cccccTTGACCgggg");
  EXPECT_EQ(field.selectionStart(), 100);
  EXPECT_EQ(field.selectionLength(), 6);
  // Bases 98..101 are "ccTT" after the upper-case step; inverting gives "CCtt".
  field.setSelection(98, 4);
  field.editInvertCase();
  EXPECT_EQ(field.text().mid(95, 15), "cccCCttGACCgggg");
  EXPECT_EQ(lineLengths(field), (QList<int>{100, 100, 50}));

  // A double click on a base of line 2 selects its case run, which began on line 1.
  field.setPlainText(target);
  QTextCursor base(field.document());
  base.setPosition(field.documentPositionOf(103));
  const QPoint at = field.cursorRect(base).center() + QPoint(2, 0);
  press(field, at, 50'000);
  press(field, at, 50'100);
  EXPECT_EQ(field.selectionStart(), 95);
  EXPECT_EQ(field.selectionLength(), 15);
}

TEST_F(TargetFieldTest, ComplementAndDropLandOnTheBasesOfALongTarget) {
  const QString target = numberedTarget(250);
  field.setPlainText(target);
  field.setSelection(98, 4);
  setClipboard("AACG");
  field.editPasteComplement();
  // CGTT replaces bases 98..101 across the first break; the line lengths come back to 100, 100 and
  // 50.
  EXPECT_EQ(field.text(), target.left(98) + "CGTT" + target.mid(102));
  EXPECT_EQ(lineLengths(field), (QList<int>{100, 100, 50}));
  field.Undo();
  EXPECT_EQ(field.text(), target);

  // A drop on line 2 inserts at the base under the mouse, counted without line breaks.
  QMimeData data;
  data.setText("ggg");
  QTextCursor base(field.document());
  base.setPosition(field.documentPositionOf(150));
  const QPoint at = field.cursorRect(base).center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field.viewport(), &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field.viewport(), &drop);
  EXPECT_EQ(field.text(), target.left(150) + "ggg" + target.mid(150));
  EXPECT_EQ(field.selectionStart(), 153);
}

TEST_F(TargetFieldTest, ScrollingToABaseShowsItsLine) {
  field.setPlainText(numberedTarget(100'000));
  field.setSelection(10, 0);
  field.scrollToTextPosition(60'000);
  // The top-left corner of the viewport gives the first base shown; it must be on or shortly
  // before 60 000.
  const qsizetype shown = field.textPositionOf(field.cursorForPosition(QPoint(5, 5)).position());
  EXPECT_GE(shown, 59'000);
  EXPECT_LE(shown, 60'000);
  EXPECT_EQ(field.selectionStart(), 10) << "the selection stays";
}

TEST_F(TargetFieldTest, ContextMenuOffersTheCommandsAndRoutesTheWindowsOnes) {
  field.setPlainText("ACGTACGT");
  field.setSelection(3, 0);
  // Only the second of the three flags is false, and Find next is the entry expected disabled
  // below.
  field.setMenuState({true, false, true});
  QMenu menu;
  field.fillContextMenu(menu);
  QStringList captions;
  QAction* origin = nullptr;
  QAction* findNext = nullptr;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    captions << action->text();
    if (action->text().startsWith("Red")) origin = action;
    if (action->text() == "Find next") findNext = action;
  }
  EXPECT_EQ(captions,
            (QStringList{"Undo", "Open a target sequence...", "Cut", "Copy", "Paste",
                         "Paste complement strand", "Clear", "Select All", "Find...", "Find next",
                         "Upper cases", "Lower cases", "Invert lower and upper case",
                         QString::fromUtf8("Redéfinir l'origine au point d'insertion"), "Run PCR",
                         "Increase font size", "Decrease font size"}));
  ASSERT_TRUE(origin && findNext);
  EXPECT_FALSE(findNext->isEnabled());
  QSignalSpy originAt(&field, &TargetField::setOriginRequested);
  // With the caret at 3, the origin request carries 4, one more than the zero-based caret.
  origin->trigger();
  ASSERT_EQ(originAt.count(), 1);
  EXPECT_EQ(originAt.at(0).at(0).value<qsizetype>(), 4);
}

TEST_F(TargetFieldTest, FontSizeStepsAreReportedForThePreferences) {
  // Two steps up and one down from 12 give 13, and each step emits its new size.
  field.setUserFontSize(12);
  QSignalSpy sizes(&field, &TargetField::fontSizeChanged);
  field.increaseFontSize();
  field.increaseFontSize();
  field.decreaseFontSize();
  EXPECT_EQ(field.fontSize(), 13);
  ASSERT_EQ(sizes.count(), 3);
  EXPECT_EQ(sizes.at(2).at(0).toInt(), 13);
}

}  // namespace
}  // namespace quillon::ui
