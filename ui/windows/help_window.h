#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "engine/texts/localized_texts.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTextBrowser;

namespace quillon::ui {

class UserDialogs;

// The user guide in the interface's language: a contents list whose links scroll to the
// sections, a Find field that highlights every occurrence and steps through them, and Print
// through the application's print dialog. One instance, shown again rather than rebuilt.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignedWidth = 760;
  static constexpr int kDesignedHeight = 640;
  static constexpr int kMinimumWidth = 460;
  static constexpr int kMinimumHeight = 340;

  HelpWindow(const LocalizedTexts& texts, UserDialogs& dialogs, QWidget* parent = nullptr);
  ~HelpWindow() override;

  // The guide's resource for an interface language: French for "fr", English otherwise.
  static QString guideResource(const std::string& language);

  // Shows the window in front, its Find field ready.
  void ShowMe();

  // Highlights every occurrence of `text` and selects the next one after the current
  // selection (the previous one when `backwards`), wrapping round; false when there is none.
  bool find(const QString& text, bool backwards = false);
  // How many occurrences the last search highlighted.
  int highlightCount() const { return highlights_; }
  // The rank, from 1, of the selected occurrence among them; 0 when none is selected.
  int currentOccurrence() const { return current_; }
  // Prints the guide when the user confirms the print dialog.
  void print();

  QTextBrowser* browser() const { return browser_; }
  QLineEdit* findField() const { return findField_; }

 private:
  void findFromField(bool backwards);

  const LocalizedTexts& texts_;
  UserDialogs& dialogs_;
  QTextBrowser* browser_ = nullptr;
  QLineEdit* findField_ = nullptr;
  QLabel* findStatus_ = nullptr;
  int highlights_ = 0;
  int current_ = 0;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace quillon::ui
