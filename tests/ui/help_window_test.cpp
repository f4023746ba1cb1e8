// The help menu: the user guide in the interface's language, its Find field and contents
// links, the about box and the pages opened in the browser (through a recorder here, so no
// browser starts).
#include "ui/windows/help_window.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <vector>

#include "engine/app_links.h"
#include "engine/app_version.h"
#include "tests/ui/scripted_dialogs.h"
#include "ui/app/main_window.h"
#include "ui/app/menu_bar.h"
#include "ui/app/url_opener.h"
#include "ui/dialogs/about_dialog.h"

namespace quillon::ui {
namespace {

// Records the addresses asked for; `opens` says whether the desktop would have managed.
class RecordingUrlOpener : public UrlOpener {
 public:
  // Records each address as a string and returns opens, so a test can act as a desktop that cannot
  // open it.
  bool openUrl(const QUrl& url) override {
    opened.push_back(url.toString());
    return opens;
  }
  std::vector<QString> opened;
  bool opens = true;
};

// The view need not end in a null, so its size is passed explicitly.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

class HelpWindowTest : public testing::Test {
 protected:
  // Each call builds a new window for the language, and assigning help_ destroys the previous one.
  // Waiting for exposure gives real geometry for the cursorRect and scroll checks below.
  HelpWindow& showHelp(const char* language) {
    texts_ = LocalizedTexts(language);
    help_ = std::make_unique<HelpWindow>(texts_, dialogs_);
    help_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(help_.get()));
    return *help_;
  }
  QString guideText() const { return help_->browser()->toPlainText(); }

  ScriptedDialogs dialogs_;
  LocalizedTexts texts_;
  // Declared last, so the window is destroyed before the texts and dialogs it was built with.
  std::unique_ptr<HelpWindow> help_;
};

TEST_F(HelpWindowTest, TheGuideFollowsTheInterfaceLanguage) {
  struct Case {
    const char* language;
    const char* title;
    const char* section;
    const char* absent;
  };
  // Each case gives the guide's expected title, one of its section headings, and the other
  // language's title, which must not appear. For "de" the English guide is expected.
  for (const Case& c : {Case{"en", "Quillon Help", "Open a target sequence", "Aide de Quillon"},
                        Case{"fr", "Aide de Quillon", "Ouvrir une séquence cible", "Quillon Help"},
                        Case{"de", "Quillon Help", "Design a dCAPS marker", "Aide de Quillon"}}) {
    SCOPED_TRACE(c.language);
    showHelp(c.language);
    EXPECT_TRUE(guideText().startsWith(QString::fromUtf8(c.title)))
        << guideText().left(40).toStdString();
    EXPECT_TRUE(guideText().contains(QString::fromUtf8(c.section)));
    EXPECT_FALSE(guideText().contains(QString::fromUtf8(c.absent)));
    EXPECT_GE(help_->minimumWidth(), HelpWindow::kMinimumWidth);
  }
}

TEST_F(HelpWindowTest, FindHighlightsEveryOccurrenceAndStepsThroughThemRoundTheEnd) {
  showHelp("en");
  // Counted case-insensitively to match the lowercase search; at least three are needed for the
  // wrap-around check to mean anything.
  const int expected = static_cast<int>(guideText().count("dCAPS", Qt::CaseInsensitive));
  ASSERT_GE(expected, 3);

  // Typing alone finds and selects the first occurrence, with no Enter needed.
  QTest::keyClicks(help_->findField(), "dcaps");
  EXPECT_EQ(help_->highlightCount(), expected);
  EXPECT_EQ(help_->browser()->extraSelections().size(), expected);
  QTextCursor current = help_->browser()->textCursor();
  EXPECT_EQ(current.selectedText().toLower(), "dcaps");

  // Enter steps forward; after the last occurrence it comes back to the first.
  std::vector<int> starts{current.selectionStart()};
  // With expected = 3, starts holds the first, second, third and then the first occurrence again,
  // so there are expected presses and one wrap.
  for (int step = 0; step < expected; ++step) {
    QTest::keyClick(help_->findField(), Qt::Key_Return);
    starts.push_back(help_->browser()->textCursor().selectionStart());
  }
  for (int step = 1; step < expected; ++step) EXPECT_GT(starts[step], starts[step - 1]);
  EXPECT_EQ(starts.back(), starts.front());
  EXPECT_EQ(help_->currentOccurrence(), 1);
  EXPECT_EQ(help_->findChild<QLabel*>("HelpFindStatus")->text(), QString("1 / %1").arg(expected));

  // Searching backwards from the first occurrence wraps to the last one.
  EXPECT_TRUE(help_->find("dcaps", /*backwards=*/true));
  EXPECT_EQ(help_->browser()->textCursor().selectionStart(), starts[expected - 1]);
  EXPECT_EQ(help_->currentOccurrence(), expected);
}

TEST_F(HelpWindowTest, AWordNotInTheGuideHighlightsNothingAndSaysSo) {
  showHelp("en");
  QTest::keyClicks(help_->findField(), "zyxwv");
  EXPECT_EQ(help_->highlightCount(), 0);
  EXPECT_TRUE(help_->browser()->extraSelections().isEmpty());
  EXPECT_FALSE(help_->browser()->textCursor().hasSelection());
  EXPECT_TRUE(help_->findChild<QLabel*>("HelpFindStatus")->text().contains("was not found"));
}

TEST_F(HelpWindowTest, AContentsLinkScrollsToItsSection) {
  struct Case {
    const char* language;
    const char* link;
  };
  for (const Case& c : {Case{"en", "Design a primer pair in a zone"},
                        Case{"fr", "Concevoir un marqueur dCAPS pour un SNP"}}) {
    SCOPED_TRACE(c.language);
    QTextBrowser* browser = showHelp(c.language).browser();
    ASSERT_EQ(browser->verticalScrollBar()->value(), 0);
    // The first occurrence is the contents entry, the second the section's heading.
    QTextCursor entry = browser->document()->find(QString::fromUtf8(c.link));
    const QTextCursor heading = browser->document()->find(QString::fromUtf8(c.link), entry);
    ASSERT_FALSE(entry.isNull());
    ASSERT_FALSE(heading.isNull());
    // Two characters into the link, the cursor rectangle lies inside the anchor text rather than
    // on its edge.
    entry.setPosition(entry.selectionStart() + 2);
    const QPoint onLink = browser->cursorRect(entry).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, onLink);
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    // The heading now sits near the top of the view.
    const QRect headingRect = browser->cursorRect(heading);
    // A few pixels of tolerance allow the heading to sit slightly above the viewport's top.
    EXPECT_GE(headingRect.top(), -5);
    EXPECT_LT(headingRect.top(), browser->viewport()->height() / 3);
  }
}

// Prints to a PDF file when the print dialog is confirmed, as a user choosing "Save as PDF".
class PdfPrintingDialogs : public ScriptedDialogs {
 public:
  explicit PdfPrintingDialogs(QString file) : file_(std::move(file)) {}
  // Consulting the base class consumes the scripted answer; only a yes sends the printer to the
  // PDF file.
  bool choosePrinting(QWidget* over, QPrinter& printer) override {
    if (!ScriptedDialogs::choosePrinting(over, printer)) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file_);
    return true;
  }

 private:
  QString file_;
};

TEST(HelpWindowPrinting, PrintsTheGuideOnlyWhenThePrintDialogIsConfirmed) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath("guide.pdf");
  PdfPrintingDialogs dialogs(pdf);
  const LocalizedTexts texts;
  HelpWindow help(texts, dialogs);
  auto* print = help.findChild<QPushButton*>("HelpPrintButton");

  // Each click consumes one scripted answer, so an empty queue shows the dialog was asked exactly
  // once.
  dialogs.printings = {false};
  print->click();
  EXPECT_TRUE(dialogs.printings.empty());
  EXPECT_FALSE(QFileInfo::exists(pdf));

  dialogs.printings = {true};
  print->click();
  EXPECT_TRUE(dialogs.printings.empty());
  // Several pages of text, not an empty document.
  EXPECT_GT(QFileInfo(pdf).size(), 10000);
}

TEST(AboutDialogTest, ShowsTheVersionAndChecksForUpdatesOnTheProjectPage) {
  ScriptedDialogs dialogs;
  RecordingUrlOpener opener;
  const LocalizedTexts texts;
  AboutDialog about(texts, dialogs, opener);
  const QString version = about.findChild<QLabel*>("AboutVersion")->text();
  EXPECT_TRUE(version.contains(QString::fromStdString(getAppVersionNumber())));
  EXPECT_FALSE(about.findChild<QLabel*>("AboutLicence")->text().isEmpty());
  EXPECT_TRUE(about.findChild<QLabel*>("AboutLink")->text().contains(fromView(kProjectPageUrl)));
  // Nothing is opened until the user asks.
  EXPECT_TRUE(opener.opened.empty());

  about.findChild<QPushButton*>("CheckForUpdatesButton")->click();
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], fromView(kProjectPageUrl));
  EXPECT_TRUE(dialogs.told.empty());

  // A desktop without a browser: the address is given to copy by hand.
  opener.opens = false;
  about.openProjectPage();
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_TRUE(dialogs.told[0].contains(fromView(kProjectPageUrl)));
}

class HelpMenuTest : public testing::Test {
 protected:
  // All browser openings go to the recorder.
  HelpMenuTest() { state_.useUrlOpener(opener_); }

  QTemporaryDir folder_;
  ScriptedDialogs dialogs_;
  RecordingUrlOpener opener_;
  // folder_ is declared first, so its path exists when the settings file is placed inside it, away
  // from the user's own settings.
  AppState state_{LocalizedTexts{}, dialogs_, folder_.path().toStdString() + "/config"};
  MainWindow window_{state_};
};

TEST_F(HelpMenuTest, HelpAndFeedbackAreOffered) {
  const MenuAvailability items = window_.EnableMenuItemsMethod();
  for (const char* name : {"QuillonHelpMenu", "FeedbackMenu", "AboutMenu"}) {
    SCOPED_TRACE(name);
    // count is checked first because at throws for a missing name.
    ASSERT_TRUE(items.count(name));
    EXPECT_TRUE(items.at(name));
  }
}

TEST_F(HelpMenuTest, HelpOpensOneWindowThatTheWindowMenuLists) {
  ASSERT_TRUE(window_.runCommand("QuillonHelpMenu"));
  // The second command reuses the window already open instead of making another.
  ASSERT_TRUE(window_.runCommand("QuillonHelpMenu"));
  const auto helps = window_.findChildren<HelpWindow*>();
  ASSERT_EQ(helps.size(), 1);
  EXPECT_TRUE(helps[0]->isVisible());
  EXPECT_TRUE(helps[0]->browser()->toPlainText().startsWith("Quillon Help"));
  bool listed = false;
  // The Window menu must hold an entry with the help window's title.
  for (QAction* entry : window_.menus()->windowMenu()->actions())
    listed = listed || entry->text() == helps[0]->windowTitle();
  EXPECT_TRUE(listed);
  helps[0]->close();
}

TEST_F(HelpMenuTest, FeedbackAsksForTheIssuesPageAndAboutShowsTheVersion) {
  ASSERT_TRUE(window_.runCommand("FeedbackMenu"));
  ASSERT_EQ(opener_.opened.size(), 1u);
  EXPECT_EQ(opener_.opened[0], fromView(kIssuesPageUrl));

  ASSERT_TRUE(window_.runCommand("AboutMenu"));
  auto* about = window_.findChild<AboutDialog*>();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_TRUE(about->versionLine().contains(QString::fromStdString(getAppVersionNumber())));
  EXPECT_TRUE(dialogs_.told.empty());
  about->close();
}

}  // namespace
}  // namespace quillon::ui
