/*
 * Specializes UndoEditField for a DNA target: a fixed-width unshaped font, wrapped display lines,
 * and key, paste, drop and mouse hooks that keep only bases. Typed keys go through myKeyDown,
 * which lets bases pass, types U as T, turns zoom letters into zoomRequested and beeps at the
 * rest; pasted text is reduced by trimTarget in cleanInsertedText. Case commands replace the
 * selection with caseOnlyChange_ set, so targetTextChanged tells the owner the bases did not
 * change. Searches are delegated to search_, whose last match the window reads to offer Find next.
 */
#include "ui/widgets/target_field.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <string>

#include "engine/sequence/sequence_ops.h"
#include "engine/targets/feature_select.h"

namespace quillon::ui {
namespace {

// Font sizes outside 6 to 72 points are ignored by setUserFontSize and stepFontSize.
constexpr int kSmallestFontSize = 6;
// Display lines short enough that the editor lays out a line, not the target, on each key.
constexpr int kBasesPerDisplayLine = 100;
constexpr int kLargestFontSize = 72;

// The engine works on Latin-1 bytes; the size is passed so the copy is bounded by the byte count,
// not by a null byte.
std::string latin1Of(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString plainBasesOf(const QString& text) {
  // Reduces text to what trimTarget keeps, back as a QString with the letters' case.
  return QString::fromLatin1(trimTarget(std::string_view(latin1Of(text)), false));
}

std::string toUpperCase(std::string_view text) {
  std::string result(text);
  // The cast to unsigned char keeps toupper defined for Latin-1 bytes above 127.
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

std::string toLowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// The zoom step a letter asks for, or 0 for a letter that is not a zoom key.
int zoomStepOf(QChar letter) {
  // Upper-casing makes p and P the same zoom key.
  switch (letter.toUpper().unicode()) {
    case 'P':
      return 1;
    case 'M':
      return -1;
    case 'N':
      return 2;
    case 'O':
      return -2;
    default:
      return 0;
  }
}

bool isNavigationOrErase(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down ||
         key == Qt::Key_Backspace;
}

}  // namespace

TargetField::TargetField(const LocalizedTexts& texts, QWidget* parent)
    : UndoEditField(texts, parent) {
  setObjectName("TargetField");
  // Bases need no text shaping; skipping it halves the layout time of a long target.
  QFont bases = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  bases.setStyleStrategy(QFont::PreferNoShaping);
  setFont(bases);
  setAcceptDrops(true);
  // Layout of one long paragraph is what a big target costs; wrapping at the widget's width
  // keeps every base visible without a horizontal scroll through a chromosome.
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAnywhere);
  setDisplayLineLength(kBasesPerDisplayLine);
  connect(this, &QPlainTextEdit::textChanged, this, &TargetField::textWasChanged);
}

void TargetField::setUserFontSize(int points) {
  // An out-of-range size, such as one from the preferences, leaves the font as it is.
  if (points < kSmallestFontSize || points > kLargestFontSize) return;
  QFont larger = font();
  larger.setPointSize(points);
  setFont(larger);
}

int TargetField::fontSize() const { return font().pointSize(); }

// fontSizeChanged is emitted only when the size did change; at 72 points increaseFontSize does
// nothing.
void TargetField::stepFontSize(int step) {
  const int points = fontSize() + step;
  if (points < kSmallestFontSize || points > kLargestFontSize) return;
  setUserFontSize(points);
  emit fontSizeChanged(points);
}

void TargetField::increaseFontSize() { stepFontSize(1); }
void TargetField::decreaseFontSize() { stepFontSize(-1); }

bool TargetField::myKeyDown(QKeyEvent* event) {
  // Arrows and Backspace go back to the editor (false) before the typed text is looked at.
  if (isNavigationOrErase(event->key())) return false;
  const QString typed = event->text();
  // A key with Ctrl or Meta is neither typed nor a zoom key, so it reaches the beep below.
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (typed.size() == 1 && !command) {
    const QChar letter = typed.front();
    switch (letter.unicode()) {
      case 'a':
      case 'c':
      case 'g':
      case 't':
      case 'A':
      case 'C':
      case 'G':
      case 'T':
        // Bases return false so that the editor inserts them itself.
        return false;
      case 'u':
        // Inserting T and returning true keeps the editor from inserting the U as well.
        insertPlainText(QStringLiteral("t"));
        return true;
      case 'U':
        insertPlainText(QStringLiteral("T"));
        return true;
      default:
        break;
    }
    if (const int step = zoomStepOf(letter); step != 0) {
      emit zoomRequested(step);
      return true;
    }
  }
  // Everything else is swallowed with a beep: a digit, a punctuation mark, Enter or another letter
  // changes nothing.
  QApplication::beep();
  return true;
}

// Paste and drop reach this through UndoEditField::insertFromMimeData, where an empty result
// leaves the selection untouched.
QString TargetField::cleanInsertedText(const QString& text) const { return plainBasesOf(text); }

void TargetField::insertFromMimeData(const QMimeData* source) {
  // Reports the raw clipboard length, before trimming; the base class then cleans and inserts.
  if (source != nullptr && source->hasText()) emit sequencePasted(source->text().size());
  UndoEditField::insertFromMimeData(source);
}

void TargetField::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  // Dropped local files go to the owner to open instead of being inserted; URLs with no local file
  // fall through to a normal text drop.
  if (data != nullptr && data->hasUrls()) {
    QStringList paths;
    for (const QUrl& url : data->urls()) {
      if (url.isLocalFile()) paths << url.toLocalFile();
    }
    if (!paths.isEmpty()) {
      event->acceptProposedAction();
      emit filesDropped(paths);
      return;
    }
  }
  UndoEditField::dropEvent(event);
}

void TargetField::editPasteComplement() {
  // Reduces the clipboard to bases as a paste does, then puts complement() of them in place of the
  // selection.
  const QString clipboard = QApplication::clipboard()->text();
  if (clipboard.isEmpty()) return;
  const std::string bases = trimTarget(std::string_view(latin1Of(clipboard)), false);
  const QString strand = QString::fromLatin1(complement(bases));
  // A clipboard with no bases left gives nothing to paste, and no undo step is recorded.
  if (strand.isEmpty()) return;
  // KeepBuffer records the state for Undo; endTypingRun keeps later typing out of this step.
  KeepBuffer();
  replaceSelection(strand);
  endTypingRun();
}

void TargetField::changeSelectionCase(std::string (*transform)(std::string_view)) {
  if (!hasSelection()) return;
  const qsizetype start = selectionStart();
  const qsizetype length = selectionLength();
  // transform maps each byte to one byte, so the selection keeps its length and positions.
  const QString changed = QString::fromLatin1(transform(latin1Of(selectedText())));
  // The flag is set only across the replacement, so the textChanged it triggers reports
  // basesChanged as false.
  caseOnlyChange_ = true;
  replaceTextRange(start, start + length, changed);
  caseOnlyChange_ = false;
  // replaceTextRange leaves the caret after the new letters; the same range is selected again.
  setSelection(start, length);
  emit selectionShown();
}

void TargetField::editUpperCase() { changeSelectionCase(&toUpperCase); }
void TargetField::editLowerCase() { changeSelectionCase(&toLowerCase); }
void TargetField::editInvertCase() { changeSelectionCase(&invertcase); }

void TargetField::editSelectAll() {
  UndoEditField::editSelectAll();
  emit selectionShown();
}

// caseOnlyChange_ is true only inside changeSelectionCase.
void TargetField::textWasChanged() { emit targetTextChanged(!caseOnlyChange_); }

// handlePress calls this before the editor handles the press.
void TargetField::singlePress(const QPoint&) { emit mousePressedInEditor(); }

void TargetField::doubleClicked(const QPoint& position) {
  // The caret nearest the click may sit after the clicked base (right half of it): step
  // back so that the run of the base under the mouse is the one selected.
  const QTextCursor caret = cursorForPosition(position);
  qsizetype base = textPositionOf(caret.position());
  // Example: base 10 spans from the caret rect at 10 to the one at 11; a click on its right half
  // gives caret 11, whose rect lies right of the click, so base becomes 10; a click on its left
  // half gives caret 10 and base stays 10.
  if (base > 0 && position.x() < cursorRect(caret).x()) --base;
  const std::string bases = latin1Of(text());
  // Runs are bounded by the case changes of the whole text, and FeatureSelect is given the base
  // counted from 1; with no run found the selection stays as it is.
  const auto run = FeatureSelect(FindUpperAndLowercasesBoundaries(bases), base + 1);
  if (!run) return;
  setSelection(run->selectionStart(), run->selectionLength());
  emit selectionShown();
}

QString TargetField::findInTarget(const QString& text, bool first, bool withComplement) {
  // The search runs on the text without display line breaks, so its selection is in base
  // positions, as setSelection expects.
  const std::string target = latin1Of(UndoEditField::text());
  const TargetSearchOutcome outcome =
      search_.FindinTarget(target, text.toStdString(), first, withComplement, texts());
  // With no match the message from search_ is returned and the current selection is kept.
  if (!outcome.selection) return QString::fromStdString(outcome.message);
  setSelection(outcome.selection->start, outcome.selection->length);
  setFocus();
  ensureCursorVisible();
  emit selectionShown();
  return {};
}

void TargetField::addContextMenuItems(QMenu& menu) {
  const auto caption = [this](const char* key) {
    return QString::fromStdString(texts().Mulltilinguisme(key));
  };
  // Each item is enabled from the state when the menu opens; the action is the receiver, so the
  // connection ends with the menu.
  const auto add = [&menu](const QString& text, bool enabled, auto&& run) {
    QAction* action = menu.addAction(text);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, action, run);
  };
  const bool selection = hasSelection();
  const bool clipboard = clipboardHasText();
  add(caption("MOPen") + " " + caption("MOpenTarget"), true,
      [this] { emit openTargetRequested(); });
  menu.addSeparator();
  add(caption("MCouper"), selection, [this] { editCut(); });
  add(caption("MCopier"), selection, [this] { copy(); });
  add(caption("MColler"), clipboard, [this] { editPaste(); });
  add(caption("MCollerComplement"), clipboard, [this] { editPasteComplement(); });
  add(caption("MEffacer"), selection, [this] { editClear(); });
  add(caption("MSelectAll"), notEmpty(), [this] { editSelectAll(); });
  menu.addSeparator();
  // Find, Find next and Run PCR follow menuState_, which stays as the window last set it through
  // setMenuState.
  add(caption("MFind"), menuState_.find, [this] { emit findRequested(); });
  add(caption("MFindNext"), menuState_.findNext, [this] { emit findNextRequested(); });
  menu.addSeparator();
  add(caption("MUpperCase"), selection, [this] { editUpperCase(); });
  add(caption("MLowerCase"), selection, [this] { editLowerCase(); });
  add(caption("MinvertCase"), selection, [this] { editInvertCase(); });
  menu.addSeparator();
  add(caption("TRedefinirOrigineAuPointInsertion"), true,
      [this] { emit setOriginRequested(selectionStart() + 1); });
  menu.addSeparator();
  add(caption("MRunPCR"), menuState_.runPcr, [this] { emit runPcrRequested(); });
  menu.addSeparator();
  // These go through stepFontSize, so the new size is reported by fontSizeChanged.
  add(caption("MIncreaseFontSize"), true, [this] { increaseFontSize(); });
  add(caption("MDecreaseFontSize"), true, [this] { decreaseFontSize(); });
}

}  // namespace quillon::ui
