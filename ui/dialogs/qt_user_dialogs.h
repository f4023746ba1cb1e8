#pragma once

#include "ui/dialogs/user_dialogs.h"

namespace quillon {
class LocalizedTexts;
}

namespace quillon::ui {

// A name typed without an extension takes the first one of the chosen filter ("map" saved as
// "SVG (vector) (*.svg)" is "map.svg"): the file's type is read from its extension, so a bare
// name would save nothing the user could open.
QString withFilterSuffix(const QString& file, const QString& selectedFilter);

// The application's own answers to UserDialogs: the common question dialog for questions and
// messages, and Qt's own file and colour choosers.
class QtUserDialogs : public UserDialogs {
 public:
  explicit QtUserDialogs(const LocalizedTexts& texts) : texts_(texts) {}

  Answer ask(QWidget* over, const Question& question) override;
  void tell(QWidget* over, const QString& message, const QString& detail = {}) override;
  std::optional<QString> chooseFileToOpen(QWidget* over, const QString& title,
                                          const QString& folder, const QString& filter) override;
  std::optional<QString> chooseFileToSave(QWidget* over, const QString& title,
                                          const QString& suggestedPath,
                                          const QString& filter) override;
  std::optional<QColor> chooseColor(QWidget* over, const QColor& start) override;
  bool choosePrinting(QWidget* over, QPrinter& printer) override;
  bool choosePageSetup(QWidget* over, QPrinter& printer) override;

 private:
  const LocalizedTexts& texts_;
};

}  // namespace quillon::ui
