/*
 * Lays out the question dialog: the style's icon beside a column holding the main text, the
 * optional detail and the optional input, above a row of three buttons. All three buttons are
 * always created and numbered 1 to 3, and a button is hidden when its caption is empty. A press
 * stores its number in pressed_ and ends the modal loop with that number as the result. reject
 * sends Escape and the close box to the caller's cancel button. The fixed size constraint makes
 * the dialog exactly as large as its wrapped texts need.
 */
#include "ui/dialogs/question_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace quillon::ui {
namespace {

// Long texts wrap within these widths rather than making a dialog as wide as the screen.
constexpr int kNarrowestText = 300;
constexpr int kWidestText = 520;

// Measures each line split at '\n' and keeps the widest, so a text is as wide as its longest line.
int widestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace

QuestionDialog::QuestionDialog(const Question& question, Look look, QWidget* parent)
    : QDialog(parent), cancelButton_(question.cancelButton) {
  setObjectName("QuestionDialog");
  setWindowTitle(QApplication::applicationDisplayName());
  setModal(true);

  auto* icon = new QLabel(this);
  const QStyle::StandardPixmap symbol =
      look == Look::Question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation;
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(symbol, nullptr, this).pixmap(iconSize, iconSize));
  icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(6);
  texts->addWidget(makeText(question.message, true));
  if (!question.detail.isEmpty()) texts->addWidget(makeText(question.detail, false));
  if (question.withInput) {
    input_ = new QLineEdit(question.input, this);
    input_->setObjectName("QuestionInput");
    // The starting text is selected, so typing replaces it.
    input_->selectAll();
    texts->addSpacing(4);
    texts->addWidget(input_);
  }
  texts->addStretch(1);

  auto* body = new QHBoxLayout;
  body->setSpacing(16);
  body->addWidget(icon, 0, Qt::AlignTop);
  body->addLayout(texts, 1);

  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  for (int number = 1; number <= 3; ++number) {
    // QStringList::value gives an empty string past the end, so a caller giving two captions gets
    // button 3 hidden.
    const QString caption = question.buttons.value(number - 1);
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("QuestionButton%1").arg(number));
    button->setVisible(!caption.isEmpty());
    button->setMinimumWidth(std::max(button->sizeHint().width(), 88));
    // With auto-default off everywhere, Return presses only button 1, made default below,
    // whichever button has focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, number] { press(number); });
    buttons_[static_cast<std::size_t>(number - 1)] = button;
  }
  // Visual order from left to right is 3, stretch, 2, 1.
  row->addWidget(buttons_[2]);
  row->addStretch(1);
  row->addWidget(buttons_[1]);
  row->addWidget(buttons_[0]);
  buttons_[0]->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 16);
  layout->setSpacing(18);
  layout->addLayout(body);
  layout->addLayout(row);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  if (input_ != nullptr) {
    input_->setFocus();
  } else {
    buttons_[0]->setFocus();
  }
}

QLabel* QuestionDialog::makeText(const QString& text, bool main) {
  auto* label = new QLabel(text, this);
  label->setObjectName(main ? "QuestionMessage" : "QuestionDetail");
  // Plain text, so any markup in the caller's text shows as typed.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont font = label->font();
  if (main) {
    font.setBold(true);
  } else {
    font.setPointSizeF(font.pointSizeF() * 0.9);
  }
  label->setFont(font);
  // The dialog grows with its text up to a comfortable reading width, then wraps.
  const int width =
      std::clamp(widestLine(QFontMetrics(font), text) + 8, kNarrowestText, kWidestText);
  label->setFixedWidth(width);
  return label;
}

Answer QuestionDialog::answer() const {
  return {pressed_, input_ != nullptr ? input_->text() : QString()};
}

QPushButton* QuestionDialog::button(int number) const {
  // Out-of-range numbers give null, so a cancelButton_ of 0 makes reject do nothing.
  if (number < 1 || number > 3) return nullptr;
  return buttons_[static_cast<std::size_t>(number - 1)];
}

void QuestionDialog::reject() {
  QPushButton* cancel = button(cancelButton_);
  // A hidden cancel button is ignored as well, so the dialog stays open.
  if (cancel != nullptr && cancel->isVisible()) press(cancelButton_);
}

void QuestionDialog::press(int number) {
  // pressed_ is set before done(), so answer() read after exec() returns the same number that
  // exec() returned.
  pressed_ = number;
  done(number);
}

}  // namespace quillon::ui
