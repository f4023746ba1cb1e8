#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "engine/primers/primer_store.h"
#include "engine/texts/localized_texts.h"
#include "ui/dialogs/user_dialogs.h"
#include "ui/models/primer_list_model.h"

class QTableWidget;
class QPushButton;

namespace quillon::ui {

// The family editor: the families of the list (a colour and a label each), which the user
// adds to, recolours and relabels, then either gives one to the selected primer (change
// mode) or keeps as the families taken from another list (loading mode). Every change is
// made to the list's families at once, so that the list shows it; Cancel, in either mode,
// puts the families back as they were when the editor opened.
class ColorCodesWindow : public QDialog {
  Q_OBJECT

 public:
  ColorCodesWindow(PrimerStore& store, PrimerListModel& model, const LocalizedTexts& texts,
                   UserDialogs& dialogs, QWidget* parent = nullptr);

  // Opens the editor for the primer with this UID, its family (0 for none) selected.
  void ShowMe(const std::string& uid, std::int64_t familyRow);
  // Asks for another list file and opens the editor on its families; false when the user
  // cancelled or the file could not be read (the user was told why).
  bool LoadFamilly();

  bool isLoading() const { return loading_; }
  // The family row selected in the editor (1..), or 0 when none is.
  std::int64_t selectedFamily() const;
  void selectFamily(std::int64_t familyRow);

 public slots:
  void AddColor();
  void EditColor();  // the selected family's colour
  void setLabel(std::int64_t familyRow, const QString& label);
  // OK: in change mode the primer takes the selected family; loading mode assigns none.
  void SelectColor();
  void accept() override;
  void reject() override;

 private:
  void begin(bool loading);
  void refill();

  PrimerListModel& model_;
  PrimerStore& store_;
  const LocalizedTexts& texts_;
  UserDialogs& dialogs_;
  QTableWidget* table_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* load_;
  std::vector<FamilyColor> before_;  // the families as they were when the editor opened
  std::string primerUID_;            // the primer the change mode is for
  bool loading_ = false;
  bool filling_ = false;
};

}  // namespace quillon::ui
