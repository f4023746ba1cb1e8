#include "ui/dialogs/search_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/scripted_dialogs.h"
#include "ui/widgets/target_field.h"

namespace quillon::ui {
namespace {

// Every dialog and field here is built with the English default texts, so the captions and
// messages compared below are the English ones.
const LocalizedTexts& english() { return LocalizedTexts::englishDefaults(); }

// Snapshot of the five widget states that myactivate decides, kept together so that one table row
// can hold a whole expected outcome.
struct Enabling {
  bool targetOption;
  bool listOption;
  bool targetChosen;
  bool all;
  bool complement;
};

// The brace list must follow the field order of Enabling: target enabled, list enabled, target
// checked, all-occurrences enabled, complement enabled.
Enabling enablingOf(SearchDialog& dialog) {
  return {dialog.targetOption().isEnabled(), dialog.primerListOption().isEnabled(),
          dialog.targetOption().isChecked(), dialog.allOccurrences().isEnabled(),
          dialog.withComplement().isEnabled()};
}

TEST(SearchDialog, OpensWithItsDesignedSizeAndTexts) {
  ScriptedDialogs dialogs;
  SearchDialog dialog(english(), dialogs);
  dialog.myactivate(false, false);
  EXPECT_EQ(dialog.size(), QSize(349, 170));
  EXPECT_EQ(dialog.findButton().text(), "Find");
  EXPECT_EQ(dialog.allOccurrences().text(), "Look for all occurences");
  EXPECT_EQ(dialog.withComplement().text(), "Include complementary strand");
  EXPECT_TRUE(dialog.withComplement().isChecked());
  EXPECT_TRUE(dialog.isVisible());
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);  // hidden, still there for Find next
}

TEST(SearchDialog, OffersOnlyWhatCanBeSearched) {
  struct Case {
    const char* what;
    bool listChosenBefore;
    bool targetEmpty;
    bool listEmpty;
    Enabling expected;
  };
  // Each row gives the emptiness of the target and of the list. An empty target disables the
  // target option and leaves the list chosen, with "all" enabled. An empty list disables the list
  // option and forces the target, with "all" disabled. When neither is empty, whichever radio was
  // chosen before myactivate stays chosen.
  const Case cases[] = {
      {"no target: the list", false, true, false, {false, true, false, true, true}},
      {"no primer: the target", true, false, true, {true, false, true, false, true}},
      {"both: the target chosen stays", false, false, false, {true, true, true, false, true}},
      {"both: the list chosen stays", true, false, false, {true, true, false, true, true}},
  };
  for (const Case& c : cases) {
    ScriptedDialogs dialogs;
    SearchDialog dialog(english(), dialogs);
    dialog.show();
    // The click comes before myactivate, so the later rows test that activation keeps an earlier
    // choice and does not reset it.
    if (c.listChosenBefore) QTest::mouseClick(&dialog.primerListOption(), Qt::LeftButton);
    dialog.myactivate(c.targetEmpty, c.listEmpty);
    const Enabling e = enablingOf(dialog);
    EXPECT_EQ(e.targetOption, c.expected.targetOption) << c.what;
    EXPECT_EQ(e.listOption, c.expected.listOption) << c.what;
    EXPECT_EQ(e.targetChosen, c.expected.targetChosen) << c.what;
    EXPECT_EQ(e.all, c.expected.all) << c.what;
    EXPECT_EQ(e.complement, c.expected.complement) << c.what;
  }
}

TEST(SearchDialog, ChoosingWhereToLookSetsTheOptions) {
  ScriptedDialogs dialogs;
  SearchDialog dialog(english(), dialogs);
  dialog.myactivate(false, false);
  // Choosing the primer list enables "all occurrences" and unchecks the complement strand;
  // choosing the target below reverses both.
  QTest::mouseClick(&dialog.primerListOption(), Qt::LeftButton);
  EXPECT_TRUE(dialog.allOccurrences().isEnabled());
  EXPECT_FALSE(dialog.withComplement().isChecked());
  QTest::mouseClick(&dialog.targetOption(), Qt::LeftButton);
  EXPECT_FALSE(dialog.allOccurrences().isEnabled());
  EXPECT_TRUE(dialog.withComplement().isChecked());
}

TEST(SearchDialog, SearchFieldIsOneLineAndSelectedForANewSearch) {
  ScriptedDialogs dialogs;
  SearchDialog dialog(english(), dialogs);
  dialog.searchField().setPlainText("old");
  dialog.myactivate(false, false);
  // Reactivation selects the whole previous search text ("old", 3 characters), so typing replaces
  // it.
  EXPECT_EQ(dialog.searchField().selectionLength(), 3);
  QApplication::clipboard()->setText("AC\nGT");
  // The pasted line break is dropped: the field stays on one line.
  dialog.searchField().editPaste();
  EXPECT_EQ(dialog.searchField().toPlainText(), "ACGT");
}

TEST(SearchDialog, FindAndFindNextStepThroughTheTarget) {
  ScriptedDialogs dialogs;
  SearchDialog dialog(english(), dialogs);
  TargetField field(english());
  field.show();
  // CGT at 3, ACG at 8 and 13.
  field.setPlainText("ttCGTttACGaaACGaa");
  dialog.setHandlers({[&field](const SearchRequest& r) {
                        return field.findInTarget(r.text, r.first, r.withComplement);
                      },
                      {}});
  // The primer list is empty, so the target is chosen and requests go to the first handler.
  dialog.myactivate(false, true);
  QTest::keyClicks(&dialog.searchField(), "ACG");
  // Return in the search field runs Find with first set, which hides the dialog.
  QTest::keyClick(&dialog.searchField(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(field.selectionStart(), 2) << "the complement strand's CGT comes first";
  EXPECT_EQ(field.selectionLength(), 3);
  EXPECT_TRUE(field.hasSearchMatch());

  // Each Find next sends first = false and moves past the current match: 2, then 7, then 12. The
  // fourth search finds nothing and the dialog tells the user so.
  dialog.findNext();
  EXPECT_EQ(field.selectionStart(), 7);
  dialog.findNext();
  EXPECT_EQ(field.selectionStart(), 12);
  EXPECT_TRUE(dialogs.told.empty());
  dialog.findNext();
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(dialogs.told.back(), "No more found occurence");
  EXPECT_EQ(field.selectionStart(), 12) << "the last match stays selected";
  EXPECT_FALSE(dialog.isVisible()) << "Find next does not show the dialog";

  // A new activation starts over. Find then reports the missing text, quoted, as a second message.
  dialog.myactivate(false, true);
  QTest::keyClicks(&dialog.searchField(), "GGGG");
  dialog.find();
  ASSERT_EQ(dialogs.told.size(), 2u);
  EXPECT_EQ(dialogs.told.back(), "\"GGGG\" was not found!");
}

TEST(SearchDialog, ThePrimerListSearchGetsItsOptions) {
  ScriptedDialogs dialogs;
  SearchDialog dialog(english(), dialogs);
  std::vector<SearchRequest> seen;
  // Only the second (primer-list) handler is set. It records each request and returns an empty
  // string for the first search and a message for the following one.
  dialog.setHandlers({{}, [&seen](const SearchRequest& r) {
                        seen.push_back(r);
                        return r.first ? QString() : QString("No more found occurence");
                      }});
  dialog.myactivate(true, false);
  QTest::keyClicks(&dialog.searchField(), "actin");
  dialog.allOccurrences().setChecked(true);
  dialog.find();
  dialog.findNext();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].text, "actin");
  // Find marks the request as the first one; Find next below sends the same text with first
  // cleared.
  EXPECT_TRUE(seen[0].inPrimerList && seen[0].all && seen[0].first);
  EXPECT_FALSE(seen[1].first);
  EXPECT_EQ(dialogs.told, (std::vector<QString>{"No more found occurence"}));
}

}  // namespace
}  // namespace quillon::ui
