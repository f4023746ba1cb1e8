#pragma once

#include <QDialog>
#include <array>

#include "ui/dialogs/user_dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillon::ui {

// The application's one modal question: a main text, a smaller second text below it, an
// optional one-line input and up to three buttons with the caller's captions. Button 1 is the
// default (Return presses it) and sits at the right, button 2 beside it and button 3 apart at
// the left, where a destructive choice such as "Don't save" is hard to press by mistake.
class QuestionDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Look { Question, Information };

  QuestionDialog(const Question& question, Look look, QWidget* parent = nullptr);

  // The button pressed (1 to 3) and the text typed; button 0 while none has been pressed.
  Answer answer() const;

  QPushButton* button(int number) const;
  QLineEdit* input() const { return input_; }

 protected:
  // Escape and the close box press the caller's cancel button, and do nothing without one:
  // the caller counts on one of its own buttons being pressed.
  void reject() override;

 private:
  void press(int number);
  QLabel* makeText(const QString& text, bool main);

  std::array<QPushButton*, 3> buttons_{};
  QLineEdit* input_ = nullptr;
  int cancelButton_ = 0;
  int pressed_ = 0;
};

}  // namespace quillon::ui
