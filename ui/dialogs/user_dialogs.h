#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

namespace quillon::ui {

// One modal question: a main text, an optional smaller second text, up to three buttons
// whose captions the caller gives (an empty caption hides the button) and, when asked for,
// a one-line input field.
struct Question {
  QString message;
  QString detail;
  QStringList buttons;  // 1 to 3 captions, in the order the caller counts them
  // The button (1-based) that Escape and the window's close box press; 0 for none.
  int cancelButton = 0;
  bool withInput = false;
  QString input;  // the input field's starting text
};

struct Answer {
  int button = 0;  // 1, 2 or 3 as the caller gave them
  QString text;    // what was typed in the input field
};

// Every modal exchange with the user goes through this, so that tests answer the questions
// and pick the files without a modal loop. The application's own implementation shows Qt
// dialogs (QtUserDialogs); tests script the answers.
class UserDialogs {
 public:
  virtual ~UserDialogs() = default;

  virtual Answer ask(QWidget* over, const Question& question) = 0;
  // A message with one OK button.
  virtual void tell(QWidget* over, const QString& message, const QString& detail = {}) = 0;
  // The file chosen to open or to save, or nothing when the user cancelled. `filter` is a
  // Qt name filter ("Primer lists (*.qpl)").
  virtual std::optional<QString> chooseFileToOpen(QWidget* over, const QString& title,
                                                  const QString& folder, const QString& filter) = 0;
  virtual std::optional<QString> chooseFileToSave(QWidget* over, const QString& title,
                                                  const QString& suggestedPath,
                                                  const QString& filter) = 0;
  virtual std::optional<QColor> chooseColor(QWidget* over, const QColor& start) = 0;
  // The print dialog on `printer`, whose settings it changes; true when the user chose to
  // print (to a printer or to a PDF file).
  virtual bool choosePrinting(QWidget* over, QPrinter& printer) = 0;
  // The page set-up dialog on `printer`'s page; true when the user accepted it.
  virtual bool choosePageSetup(QWidget* over, QPrinter& printer) = 0;
};

}  // namespace quillon::ui
