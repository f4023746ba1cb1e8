#pragma once

#include <QLineEdit>

#include "engine/primers/primer_filter.h"
#include "engine/texts/localized_texts.h"

class QAction;
class QActionGroup;
class QMenu;

namespace quillon::ui {

// The filter field above the primer list: the text typed, which field it is searched in,
// and (while a PCR run has found matches) whether only the matching primers are searched.
// Each change announces the whole filter at once; the list refills itself from it.
class PrimerFilter : public QLineEdit {
  Q_OBJECT

 public:
  // Menu keys of the option groups.
  static constexpr int kFieldKey = 1;
  static constexpr int kScopeKey = 2;

  explicit PrimerFilter(const LocalizedTexts& texts, QWidget* parent = nullptr);

  // The name of the checked option of a group ("IDs", "Matches"...), empty when none is.
  QString getFilterOption(int key) const;
  void SetFilterOption(const QString& name, int key);
  PrimerSearchField searchField() const;
  bool searchOnlyMatches() const;

  // Offers the scope options while a run's matches exist.
  void SetSearchMatches(bool matchesExist);
  // A new list: no option chosen and, with `clear`, no text.
  void InitialiseMenus(bool clear);

  QMenu* optionsMenu() const { return menu_; }

 signals:
  void filterChanged(const QString& text, PrimerSearchField field, bool onlyMatches);

 private:
  QAction* addOption(const QString& label, const QString& name, QActionGroup* group);
  void announce();

  QMenu* menu_;
  QActionGroup* fields_;
  QActionGroup* scopes_;
  QAction* scopeSeparator_;
};

}  // namespace quillon::ui
