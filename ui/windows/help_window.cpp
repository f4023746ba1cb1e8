/*
 * Builds the help window: the guide's HTML is read from a Qt resource chosen by language and shown
 * in a read-only browser, under a bar with a Find field, its status and a Print button. A search
 * first marks every occurrence as an extra selection, then moves the browser's own selection to
 * the next one and counts its rank for the status label. Window actions give Ctrl+F, Ctrl+G,
 * Ctrl+Shift+G and Ctrl+P. The printer is made on first use and then kept.
 */
#include "ui/windows/help_window.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/dialogs/user_dialogs.h"

namespace quillon::ui {
namespace {

// Looks up the localized text for `key` and converts it for Qt.
QString qText(const LocalizedTexts& texts, const char* key) {
  return QString::fromStdString(texts.Mulltilinguisme(key));
}

// A resource that cannot be opened yields an empty string, so the browser shows an empty page.
QString readResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The background of every marked occurrence.
QColor highlightColour() { return QColor(255, 226, 110); }

}  // namespace

HelpWindow::HelpWindow(const LocalizedTexts& texts, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), texts_(texts), dialogs_(dialogs) {
  setObjectName("HelpWindow");
  setWindowTitle(qText(texts, "MQuillonHelp"));

  findField_ = new QLineEdit(this);
  findField_->setObjectName("HelpFindField");
  findField_->setPlaceholderText(qText(texts, "TFindInHelp"));
  findField_->setClearButtonEnabled(true);
  findStatus_ = new QLabel(this);
  findStatus_->setObjectName("HelpFindStatus");
  auto* findButton = new QPushButton(qText(texts, "BChercher"), this);
  auto* printButton = new QPushButton(qText(texts, "MPrint"), this);
  printButton->setObjectName("HelpPrintButton");

  browser_ = new QTextBrowser(this);
  browser_->setObjectName("HelpBrowser");
  // Links inside the guide scroll to their section; the guide links nowhere else.
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  browser_->document()->setDocumentMargin(14);
  // Only "fr" gets the French guide; any other language gets the English one.
  browser_->setHtml(readResource(guideResource(texts.language())));

  auto* bar = new QHBoxLayout;
  bar->addWidget(findField_, 1);
  bar->addWidget(findButton);
  bar->addWidget(findStatus_);
  bar->addStretch();
  bar->addWidget(printButton);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(bar);
  layout->addWidget(browser_, 1);

  // Typing searches from the top; Enter and the button step to the next occurrence.
  connect(findField_, &QLineEdit::textEdited, this, [this] {
    // Going back to the start makes each edit search from the guide's beginning, so the first
    // occurrence of the new text is selected rather than one after the previous match.
    browser_->moveCursor(QTextCursor::Start);
    findFromField(false);
  });
  connect(findField_, &QLineEdit::returnPressed, this, [this] { findFromField(false); });
  connect(findButton, &QPushButton::clicked, this, [this] { findFromField(false); });
  connect(printButton, &QPushButton::clicked, this, &HelpWindow::print);

  auto* findShortcut = new QAction(this);
  findShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  connect(findShortcut, &QAction::triggered, this, [this] {
    findField_->setFocus();
    findField_->selectAll();
  });
  auto* nextShortcut = new QAction(this);
  nextShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(nextShortcut, &QAction::triggered, this, [this] { findFromField(false); });
  auto* previousShortcut = new QAction(this);
  previousShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
  connect(previousShortcut, &QAction::triggered, this, [this] { findFromField(true); });
  auto* printShortcut = new QAction(this);
  printShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(printShortcut, &QAction::triggered, this, &HelpWindow::print);
  // The actions only fire once they are added to a widget; with their default context they work
  // while this window is active.
  addActions({findShortcut, nextShortcut, previousShortcut, printShortcut});

  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kDesignedWidth, kDesignedHeight);
}

// Defined here, where QPrinter is complete, so the unique_ptr member can delete it.
HelpWindow::~HelpWindow() = default;

QString HelpWindow::guideResource(const std::string& language) {
  return language == "fr" ? ":/help/fr.html" : ":/help/en.html";
}

void HelpWindow::ShowMe() {
  show();
  raise();
  activateWindow();
  findField_->setFocus();
}

// Each search rebuilds the marks and the rank from scratch, so the count always matches the text
// now in the field.
bool HelpWindow::find(const QString& text, bool backwards) {
  QList<QTextEdit::ExtraSelection> marks;
  QTextDocument* document = browser_->document();
  if (!text.isEmpty()) {
    QTextCharFormat marked;
    marked.setBackground(highlightColour());
    // Each search starts at the end of the previous match, so the marks do not overlap and use the
    // same default flags as the browser's find below.
    for (QTextCursor at = document->find(text); !at.isNull(); at = document->find(text, at))
      marks.append({at, marked});
  }
  // An empty list clears the marks of an earlier search.
  browser_->setExtraSelections(marks);
  highlights_ = static_cast<int>(marks.size());
  current_ = 0;
  if (marks.isEmpty()) {
    browser_->moveCursor(QTextCursor::Start);
    return false;
  }
  // The current occurrence is the browser's selection, which stands out over the marks.
  const QTextDocument::FindFlags flags =
      backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  // Past the last occurrence the browser's find fails, so the cursor jumps to the opposite end and
  // searches once more; this is the wrap-around.
  if (!browser_->find(text, flags)) {
    browser_->moveCursor(backwards ? QTextCursor::End : QTextCursor::Start);
    browser_->find(text, flags);
  }
  // The rank is one plus the number of marks that start before the selection; with marks at 10, 50
  // and 90 and the selection at 50, `current_` becomes 2.
  const int at = browser_->textCursor().selectionStart();
  while (current_ < highlights_ && marks[current_].cursor.selectionStart() < at) ++current_;
  ++current_;
  return true;
}

void HelpWindow::findFromField(bool backwards) {
  const QString text = findField_->text();
  const bool found = find(text, backwards);
  // Empty text shows nothing; a hit shows "rank / total", e.g. "2 / 3"; a miss quotes the text
  // followed by the localized not-found words.
  findStatus_->setText(text.isEmpty() ? QString()
                       : found        ? QString("%1 / %2").arg(current_).arg(highlights_)
                                      : "\"" + text + "\" " + qText(texts_, "TpasTrouve"));
}

void HelpWindow::print() {
  // The printer is kept, so settings chosen in one print dialog are offered again the next time; a
  // refused dialog prints nothing.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!dialogs_.choosePrinting(this, *printer_)) return;
  browser_->document()->print(printer_.get());
}

}  // namespace quillon::ui
