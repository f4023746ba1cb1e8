#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "engine/texts/localized_texts.h"
#include "ui/models/primer_list_model.h"

class QLabel;
class QPlainTextEdit;

namespace quillon::ui {

// The figures of the selected primer (its ID, Tm, GC, 3' end stability, complexity and
// self end-dimer, each with its verbal class) and its comment. The comment is written back
// to the primer, found by its UID, only while the user edits the field: showing another
// primer must never write one primer's comment into another.
class PrimerDetailsPanel : public QWidget {
  Q_OBJECT

 public:
  // The tagged entries shown, in their order on the panel.
  static constexpr std::array<const char*, 5> kEntries = {"TM", "GC", "EndStability", "Complexity",
                                                          "SelfEndDimer"};

  PrimerDetailsPanel(PrimerListModel& model, const LocalizedTexts& texts,
                     QWidget* parent = nullptr);

  // Shows the primer with this UID; an empty or unknown UID resets the fields to "---".
  void ShowFields(const QString& uid);
  const std::string& shownUID() const { return uid_; }

  QString idText() const;
  QString valueText(int entry) const;
  QString classText(int entry) const;
  QPlainTextEdit* commentField() const { return comment_; }

 private:
  void commentEdited();
  void refreshFigures(const QString& uid);

  PrimerListModel& model_;
  QLabel* id_;
  std::array<QLabel*, kEntries.size()> values_{};
  std::array<QLabel*, kEntries.size()> classes_{};
  QPlainTextEdit* comment_;
  std::string uid_;
  bool filling_ = false;
};

}  // namespace quillon::ui
