#pragma once

#include <QSortFilterProxyModel>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/primers/primer_filter.h"
#include "engine/primers/primer_sort.h"
#include "ui/models/primer_list_model.h"

namespace quillon::ui {

// What the list view shows of the store: the rows the filter keeps, in the order of the
// last column sort. Both decisions are the engine's (FindinPrimerArray, ComparePrimerRows);
// this only applies them. Rows are never re-sorted while the user edits them, so a cell
// being typed into does not jump away.
class PrimerListProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit PrimerListProxy(PrimerListModel& model, QObject* parent = nullptr);

  PrimerListModel& primerModel() const { return model_; }

  // Filters the whole store in one pass. With `matchedUIDs`, only the primers a PCR run
  // matched are searched.
  void setFilter(const QString& text, PrimerSearchField field,
                 std::optional<std::vector<std::string>> matchedUIDs = std::nullopt);
  // Whether a filter hides any primer of the store.
  bool isFiltering() const { return !hidden_.empty(); }

  // The criteria that the sort by column 12 applies.
  void setMultiColumnSortorder(const MultiColumnSortorder& order) { order_ = order; }
  const MultiColumnSortorder& multiColumnSortorder() const { return order_; }

  // The source row of a proxy row, and the proxy row of a UID (-1 when it is not shown).
  int sourceRow(int row) const { return mapToSource(index(row, 0)).row(); }
  int rowOfUID(const std::string& uid) const;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  PrimerListModel& model_;
  // The UIDs the filter hides. New primers are not in it, so a primer added while a filter
  // is on shows at once, as the user expects to edit it.
  std::unordered_set<std::string> hidden_;
  MultiColumnSortorder order_{};
};

}  // namespace quillon::ui
