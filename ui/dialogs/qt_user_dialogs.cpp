/*
 * Answers UserDialogs with the application's QuestionDialog for questions and messages, and with
 * Qt's static file, colour, print and page set-up dialogs. A cancellation becomes std::nullopt or
 * false. A saved name without an extension gets one from the filter the user picked, through
 * withFilterSuffix.
 */
#include "ui/dialogs/qt_user_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QRegularExpression>

#include "engine/texts/localized_texts.h"
#include "ui/dialogs/question_dialog.h"

namespace quillon::ui {

Answer QtUserDialogs::ask(QWidget* over, const Question& question) {
  QuestionDialog dialog(question, QuestionDialog::Look::Question, over);
  dialog.exec();
  return dialog.answer();
}

void QtUserDialogs::tell(QWidget* over, const QString& message, const QString& detail) {
  Question question;
  question.message = message;
  question.detail = detail;
  // The single OK button is button 1 and is also the cancel button, so Escape and the close box
  // dismiss the message as OK does. The answer is not read.
  question.buttons = {QString::fromStdString(texts_.Mulltilinguisme("BOK"))};
  question.cancelButton = 1;
  QuestionDialog dialog(question, QuestionDialog::Look::Information, over);
  dialog.exec();
}

std::optional<QString> QtUserDialogs::chooseFileToOpen(QWidget* over, const QString& title,
                                                       const QString& folder,
                                                       const QString& filter) {
  const QString file = QFileDialog::getOpenFileName(over, title, folder, filter);
  // QFileDialog returns an empty string when the user cancels.
  if (file.isEmpty()) return std::nullopt;
  return file;
}

// A name that already has any suffix is returned as given. Otherwise the first "*.ext" in the
// filter is taken: "Text (*.txt *.csv)" turns "notes" into "notes.txt". A filter such as "All (*)"
// has no match, and the name stays bare.
QString withFilterSuffix(const QString& file, const QString& selectedFilter) {
  if (!QFileInfo(file).suffix().isEmpty()) return file;
  static const QRegularExpression firstPattern(R"(\*\.([A-Za-z0-9]+))");
  const QRegularExpressionMatch pattern = firstPattern.match(selectedFilter);
  return pattern.hasMatch() ? file + '.' + pattern.captured(1) : file;
}

std::optional<QString> QtUserDialogs::chooseFileToSave(QWidget* over, const QString& title,
                                                       const QString& suggestedPath,
                                                       const QString& filter) {
  QString selectedFilter;
  const QString file =
      QFileDialog::getSaveFileName(over, title, suggestedPath, filter, &selectedFilter);
  if (file.isEmpty()) return std::nullopt;
  return withFilterSuffix(file, selectedFilter);
}

std::optional<QColor> QtUserDialogs::chooseColor(QWidget* over, const QColor& start) {
  const QColor chosen = QColorDialog::getColor(start, over);
  // QColorDialog returns an invalid colour when the user cancels.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

bool QtUserDialogs::choosePrinting(QWidget* over, QPrinter& printer) {
  QPrintDialog dialog(&printer, over);
  // The dialog writes its settings straight into `printer`, whatever the result.
  return dialog.exec() == QDialog::Accepted;
}

bool QtUserDialogs::choosePageSetup(QWidget* over, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, over);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace quillon::ui
