/*
 * Sits between the primer model and the list view, hiding rows and ordering them according to
 * engine decisions. setFilter runs the engine search once over the store, or over the PCR-matched
 * subset, and records the UIDs it did not match. filterAcceptsRow then only checks that set.
 * lessThan defers to ComparePrimerRows with the stored multi-column order.
 */
#include "ui/models/primer_list_proxy.h"

namespace quillon::ui {

PrimerListProxy::PrimerListProxy(PrimerListModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model) {
  setSourceModel(&model);
  // With dynamic sorting off, edits neither re-sort nor re-filter rows; that happens only on an
  // explicit sort or an invalidateFilter call.
  setDynamicSortFilter(false);
}

void PrimerListProxy::setFilter(const QString& text, PrimerSearchField field,
                                std::optional<std::vector<std::string>> matchedUIDs) {
  const auto primers = model_.store().primers();
  std::vector<char> shown(primers.size(), 0);
  const std::string needle = text.toStdString();
  if (matchedUIDs) {
    // Matched UIDs become 1-based store rows. Search indexes refer to the subset and are mapped
    // back through rows[i] - 1: with rows {4, 9}, a hit at index 1 marks store row 9, which is
    // shown[8].
    const std::vector<std::int64_t> rows = MatchingPrimerRows(model_.store(), *matchedUIDs);
    std::vector<PrimerRecord> searched;
    searched.reserve(rows.size());
    for (std::int64_t row : rows) searched.push_back(primers[static_cast<std::size_t>(row - 1)]);
    for (std::int64_t i : FindinPrimerArray(needle, false, field, searched))
      shown[static_cast<std::size_t>(rows[static_cast<std::size_t>(i)] - 1)] = 1;
  } else {
    for (std::int64_t i : FindinPrimerArray(needle, false, field, primers))
      shown[static_cast<std::size_t>(i)] = 1;
  }
  hidden_.clear();
  for (std::size_t i = 0; i < primers.size(); ++i)
    if (!shown[i]) hidden_.insert(primers[i][kUIDColumn]);
  invalidateFilter();
}

int PrimerListProxy::rowOfUID(const std::string& uid) const {
  const int source = model_.rowOfUID(uid);
  if (source < 0) return -1;
  // A hidden row maps to an invalid index, whose row() is -1.
  return mapFromSource(model_.index(source, 0)).row();
}

bool PrimerListProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  if (hidden_.empty()) return true;
  return !hidden_.contains(model_.record(sourceRow)[kUIDColumn]);
}

bool PrimerListProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  // Qt passes source indexes here, so the rows are store-order rows; the left index's column is
  // the sort column.
  return ComparePrimerRows(model_.record(left.row()), model_.record(right.row()), left.column(),
                           order_) < 0;
}

}  // namespace quillon::ui
