/*
 * A read-only, non-wrapping text panel in the system fixed-pitch font. An options menu holds a
 * checkable append action, and a context menu offers select all, copy and font size steps.
 * WriteInfo either replaces the text or adds it after an underscore rule, as that action says.
 * changeFontSize keeps the size within 6 to 48 points, reapplies the font and emits
 * fontSizeChanged only when the size really changes.
 */
#include "ui/widgets/information_panel.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/qt_text.h"

namespace quillon::ui {

InformationPanel::InformationPanel(const LocalizedTexts& texts, int fontSize, QWidget* parent)
    : QWidget(parent),
      texts_(texts),
      fontSize_(std::clamp(fontSize, kSmallestFontSize, kLargestFontSize)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  field_ = new QPlainTextEdit(this);
  field_->setObjectName("Infofield");
  field_->setReadOnly(true);
  field_->setLineWrapMode(QPlainTextEdit::NoWrap);
  field_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(field_, &QWidget::customContextMenuRequested, this, &InformationPanel::showContextMenu);
  layout->addWidget(field_, 1);

  optionsButton_ = new QToolButton(this);
  optionsButton_->setObjectName("InfoFieldAdvancedButton");
  optionsButton_->setText(QString::fromUtf8("\u2699"));
  optionsButton_->setPopupMode(QToolButton::InstantPopup);
  auto* options = new QMenu(optionsButton_);
  appendAction_ = options->addAction(qt(texts_.Mulltilinguisme("T_AddInfoContent")));
  appendAction_->setCheckable(true);
  optionsButton_->setMenu(options);
  layout->addWidget(optionsButton_, 0, Qt::AlignRight);
  applyFontSize();
}

void InformationPanel::WriteInfo(const QString& text) {
  if (!appends()) {
    // Replace mode: the old text is dropped and each text ends with a newline.
    field_->setPlainText(text + '\n');
  } else {
    QTextCursor cursor(field_->document());
    cursor.movePosition(QTextCursor::End);
    // No rule precedes the first text in an empty panel.
    if (!field_->document()->isEmpty()) {
      cursor.insertText(QString(kSeparatorLength, '_') + '\n');
    }
    cursor.insertText(text + '\n');
  }
  // In append mode the caret ends on the newest text; in replace mode it goes back to the top.
  field_->moveCursor(appends() ? QTextCursor::End : QTextCursor::Start);
}

QString InformationPanel::text() const { return field_->toPlainText(); }

void InformationPanel::clear() { field_->clear(); }

void InformationPanel::changeFontSize(int step) {
  // At 48 a step of +1 clamps back to 48, equals the current size and returns without reapplying
  // or emitting.
  const int size = std::clamp(fontSize_ + step, kSmallestFontSize, kLargestFontSize);
  if (size == fontSize_) return;
  fontSize_ = size;
  applyFontSize();
  emit fontSizeChanged(fontSize_);
}

void InformationPanel::applyFontSize() {
  // Each call starts from the system fixed font and only sets the point size, so the face stays
  // fixed-pitch.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(fontSize_);
  field_->setFont(font);
}

void InformationPanel::showContextMenu(const QPoint& position) {
  QMenu menu(field_);
  menu.addAction(qt(texts_.Mulltilinguisme("MSelectAll")), field_, &QPlainTextEdit::selectAll);
  QAction* copy =
      menu.addAction(qt(texts_.Mulltilinguisme("MCopier")), field_, &QPlainTextEdit::copy);
  // Copy is enabled only when there is a selection at the moment the menu opens.
  copy->setEnabled(field_->textCursor().hasSelection());
  menu.addSeparator();
  menu.addAction(qt(texts_.Mulltilinguisme("MIncreaseFontSize")), this,
                 [this] { changeFontSize(1); });
  menu.addAction(qt(texts_.Mulltilinguisme("MDecreaseFontSize")), this,
                 [this] { changeFontSize(-1); });
  // exec blocks until the menu closes, so the menu can live on the stack and be deleted on return.
  menu.exec(field_->mapToGlobal(position));
}

}  // namespace quillon::ui
