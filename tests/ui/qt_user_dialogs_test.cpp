/*
 * Exercises the Qt implementation of the dialog interface and the QuestionDialog it shows. Before
 * each blocking ask or tell, a zero-delay timer is queued so that its callback runs inside the
 * dialog's own modal event loop, finds the active modal widget and presses buttons or keys there.
 * Child widgets are found by object name (QuestionButtonN, QuestionInput, QuestionMessage,
 * QuestionDetail), so those names are part of what is checked. The last test calls
 * withFilterSuffix as a plain function on paths and filter strings.
 */
#include "ui/dialogs/qt_user_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/texts/localized_texts.h"
#include "ui/dialogs/question_dialog.h"

namespace quillon::ui {
namespace {

// Acts on the modal dialog once it is up, from inside its own event loop.
void whenModal(std::function<void(QWidget*)> act) {
  // A zero-delay single shot fires only once control reaches an event loop. Queued before ask() or
  // tell() blocks, it first fires inside the dialog's modal loop, while activeModalWidget() is
  // that dialog.
  QTimer::singleShot(0, [act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    act(modal);
  });
}

// Buttons are numbered from 1 in their object names, the same numbering as the button of Question
// and Answer. A hidden button fails the check before any click.
void clickButton(QWidget* dialog, int number) {
  auto* button = dialog->findChild<QPushButton*>(QStringLiteral("QuestionButton%1").arg(number));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  button->click();
}

Question saveQuestion() {
  Question question;
  question.message = "Save changes to primers.qpl?";
  question.detail = "Your changes are lost if you don't save them.";
  question.buttons = {"Save", "Cancel", "Don't save"};
  question.cancelButton = 2;
  return question;
}

// Each round queues a fresh callback, because a single-shot timer fires once; the returned button
// must equal the number clicked, 1 to 3.
TEST(QtUserDialogs, AskReturnsTheNumberOfThePressedButton) {
  QWidget caller;
  caller.show();
  QtUserDialogs dialogs(LocalizedTexts::englishDefaults());
  for (int number : {1, 2, 3}) {
    whenModal([number](QWidget* dialog) { clickButton(dialog, number); });
    EXPECT_EQ(dialogs.ask(&caller, saveQuestion()).button, number);
  }
}

TEST(QtUserDialogs, AskReturnsTheTypedText) {
  QtUserDialogs dialogs(LocalizedTexts::englishDefaults());
  Question question;
  question.message = "Name of the new list";
  question.buttons = {"OK", "Cancel"};
  question.cancelButton = 2;
  question.withInput = true;
  question.input = "untitled";
  whenModal([](QWidget* dialog) {
    auto* input = dialog->findChild<QLineEdit*>("QuestionInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->text(), "untitled");
    input->clear();
    QTest::keyClicks(input, "rice markers");
    QTest::keyClick(input, Qt::Key_Return);  // Return presses button 1
  });
  const Answer answer = dialogs.ask(nullptr, question);
  EXPECT_EQ(answer.button, 1);
  EXPECT_EQ(answer.text, "rice markers");
}

// An empty caption hides its button but keeps the numbering: "Force unlock" stays button 3. Escape
// answers with cancelButton 1, not with the hidden button 2.
TEST(QtUserDialogs, EscapePressesTheCancelButtonAndEmptyCaptionsAreHidden) {
  QtUserDialogs dialogs(LocalizedTexts::englishDefaults());
  Question question = saveQuestion();
  question.buttons = {"Open read-only", "", "Force unlock"};
  question.cancelButton = 1;
  whenModal([](QWidget* dialog) {
    auto* second = dialog->findChild<QPushButton*>("QuestionButton2");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(dialog->findChild<QPushButton*>("QuestionButton3")->isVisible());
    // Without withInput no line edit exists at all, so findChild finds none.
    EXPECT_TRUE(dialog->findChild<QLineEdit*>() == nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(dialogs.ask(nullptr, question).button, 1);
}

// tell returns nothing, so the flag proves the callback ran. The OK caption comes from the
// localized texts; message and detail sit in their own labels.
TEST(QtUserDialogs, TellShowsOneOkButtonAndTheTwoTexts) {
  QtUserDialogs dialogs(LocalizedTexts::englishDefaults());
  bool checked = false;
  whenModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->findChild<QLabel*>("QuestionMessage")->text(), "Done");
    EXPECT_EQ(dialog->findChild<QLabel*>("QuestionDetail")->text(), "12 amplicons");
    EXPECT_EQ(dialog->findChild<QPushButton*>("QuestionButton1")->text(), "OK");
    EXPECT_FALSE(dialog->findChild<QPushButton*>("QuestionButton2")->isVisible());
    checked = true;
    clickButton(dialog, 1);
  });
  dialogs.tell(nullptr, "Done", "12 amplicons");
  EXPECT_TRUE(checked);
}

// Built directly, with no modal loop. The message repeated 30 times must make the dialog taller,
// no narrower and still under 800 pixels wide, which needs the label to wrap. Button 0 in the
// answer means nothing was pressed.
TEST(QuestionDialog, GrowsWithItsTextAndWrapsLongOnes) {
  Question shortOne;
  shortOne.message = "Delete?";
  shortOne.buttons = {"OK"};
  Question longOne = shortOne;
  longOne.message = QString("A long explanation of what went wrong. ").repeated(30);
  QuestionDialog small(shortOne, QuestionDialog::Look::Question);
  QuestionDialog large(longOne, QuestionDialog::Look::Question);
  small.adjustSize();
  large.adjustSize();
  EXPECT_GT(large.height(), small.height());
  EXPECT_GE(large.width(), small.width());
  EXPECT_LT(large.width(), 800);
  EXPECT_EQ(small.answer().button, 0);  // nothing pressed yet
}

// A name with no extension takes the first pattern of the chosen filter, so (*.qpl *.txt) gives
// .qpl. A name that already has an extension keeps it, and (*) adds nothing.
TEST(SaveDialog, ABareNameTakesTheChosenFiltersExtension) {
  const QString svg = "SVG (vector) (*.svg)";
  EXPECT_EQ(withFilterSuffix("/tmp/map", svg), "/tmp/map.svg");
  EXPECT_EQ(withFilterSuffix("/tmp/map.pct", svg), "/tmp/map.pct");  // the user's choice holds
  EXPECT_EQ(withFilterSuffix("/tmp/map", "All files (*)"), "/tmp/map");
  EXPECT_EQ(withFilterSuffix("/tmp/list", "Primer lists (*.qpl *.txt)"), "/tmp/list.qpl");
}

}  // namespace
}  // namespace quillon::ui
