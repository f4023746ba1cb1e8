#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "engine/texts/localized_texts.h"
#include "ui/dialogs/user_dialogs.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quillon::ui {

class UndoEditField;

// One search as the user set it up in the search dialog.
struct SearchRequest {
  QString text;
  bool inPrimerList = false;
  bool all = false;  // every matching primer at once; the list only
  bool withComplement = false;
  bool first = true;  // Find starts from the top; Find next goes on after the last match
};

// Who carries out a search: the target editor and the primer list view. Each returns the
// message to show the user, or an empty text when it found something.
struct SearchHandlers {
  std::function<QString(const SearchRequest&)> inTarget;
  std::function<QString(const SearchRequest&)> inPrimerList;
};

// The small search window: a text, where to look (the target or the primer list), and the
// options. It is made once and only hidden when closed, so the last search stays set up for
// Find next.
class SearchDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 349;
  static constexpr int kHeight = 170;

  SearchDialog(const LocalizedTexts& texts, UserDialogs& dialogs, QWidget* parent = nullptr);

  void setHandlers(SearchHandlers handlers) { handlers_ = std::move(handlers); }

  // Shows the dialog ready for a new search; an empty target or list cannot be searched.
  void myactivate(bool targetEmpty, bool listEmpty);

  // The search as set up now.
  SearchRequest request(bool first) const;

  UndoEditField& searchField() { return *searchString_; }
  QRadioButton& targetOption() { return *targetOption_; }
  QRadioButton& primerListOption() { return *listOption_; }
  QCheckBox& allOccurrences() { return *allOccurrences_; }
  QCheckBox& withComplement() { return *withComplement_; }
  QPushButton& findButton() { return *findButton_; }

 public slots:
  // The Find button: a new search from the top, then the dialog hides.
  void find();
  // Find next: the same search going on after the last match, without showing the dialog.
  void findNext();

 private:
  void chooseTarget();
  void choosePrimerList();
  void run(const SearchRequest& search);

  UserDialogs& dialogs_;
  SearchHandlers handlers_;
  QLabel* title_ = nullptr;
  UndoEditField* searchString_ = nullptr;
  QRadioButton* targetOption_ = nullptr;
  QRadioButton* listOption_ = nullptr;
  QCheckBox* allOccurrences_ = nullptr;
  QCheckBox* withComplement_ = nullptr;
  QPushButton* findButton_ = nullptr;
};

}  // namespace quillon::ui
