/*
 * Serves `EnzymeListSession` to Qt views as a table, asking the session on every call, so only the
 * headings are stored here. The three check columns are tied to `EnzymeTick` values by
 * `tickOfColumn`; `data` reads them through `tickOf` and `setData` writes them through `setTick`.
 * The proxy sorts those columns by the same check state.
 */
#include "ui/models/enzyme_list_model.h"

#include "ui/widgets/qt_text.h"

namespace quillon::ui {

EnzymeListModel::EnzymeListModel(EnzymeListSession& session, const LocalizedTexts& texts,
                                 QObject* parent)
    : QAbstractTableModel(parent), session_(session), headings_{QString(),
                                                                "Use it!",
                                                                qt(texts.Mulltilinguisme("TName")),
                                                                "Isoschizomers",
                                                                "Recognition site",
                                                                "Suppliers",
                                                                "In stock",
                                                                "dCAPS validated"} {}

// `data`, `setData`, `flags` and the proxy all use this mapping, so a column listed here becomes
// checkable and sorts by its tick.
std::optional<EnzymeTick> EnzymeListModel::tickOfColumn(int column) {
  switch (column) {
    case kUseItColumn:
      return EnzymeTick::UseIt;
    case kInStockColumn:
      return EnzymeTick::InStock;
    case kValidatedColumn:
      return EnzymeTick::dCAPSvalidated;
    default:
      return std::nullopt;
  }
}

// Nothing changes between begin and end, so the session must already hold the new database when
// this is called; views then read the new row count afresh.
void EnzymeListModel::reload() {
  beginResetModel();
  endResetModel();
}

void EnzymeListModel::applyToSupplier(const QString& code, bool use) {
  session_.applyToSupplier(code.toStdString(), use);
  // Any enzyme may change, so the whole "Use it!" column is announced. An empty list is skipped
  // because index(-1, …) would be invalid.
  if (rowCount() > 0) {
    emit dataChanged(index(0, kUseItColumn), index(rowCount() - 1, kUseItColumn),
                     {Qt::CheckStateRole});
  }
}

int EnzymeListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(session_.size());
}

int EnzymeListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant EnzymeListModel::data(const QModelIndex& index, int role) const {
  // Rows beyond the session's size get nothing rather than reaching the session.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const RestrictionEnzyme& enzyme = session_.enzyme(static_cast<std::size_t>(index.row()));
  if (const auto tick = tickOfColumn(index.column())) {
    // Check columns answer only the check state, so they show a box with no text.
    if (role != Qt::CheckStateRole) return {};
    return EnzymeListSession::tickOf(enzyme, *tick) ? Qt::Checked : Qt::Unchecked;
  }
  if (role == Qt::ToolTipRole) {
    // The suppliers' names behind the codes; elsewhere no tip, which clears a shown one.
    if (index.column() != kSuppliersColumn) return {};
    return qt(supplierDescription(enzyme)).trimmed();
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case kIndexColumn:
      // The model row equals the enzyme's index in the session, so this number stays with its
      // enzyme under any sort order.
      return QString::number(index.row());
    case kNameColumn:
      return qt(enzyme.Name);
    case kIsoschizomersColumn:
      return qt(enzyme.Isoschizomers);
    case kSiteColumn:
      return qt(enzyme.recognition_sequence);
    case kSuppliersColumn:
      return qt(supplierCodes(enzyme));
    default:
      return {};
  }
}

bool EnzymeListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const auto tick = tickOfColumn(index.column());
  if (!index.isValid() || !tick || role != Qt::CheckStateRole) return false;
  // Only Qt::Checked ticks; a partially checked value counts as unticked.
  const bool ticked = value.toInt() == Qt::Checked;
  session_.setTick(static_cast<std::size_t>(index.row()), *tick, ticked);
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags EnzymeListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (tickOfColumn(index.column())) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant EnzymeListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and roles other than display get no data.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < 0 || section >= kColumnCount) return {};
  return headings_[section];
}

bool EnzymeListProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  if (EnzymeListModel::tickOfColumn(left.column())) {
    const bool leftTicked = left.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const bool rightTicked = right.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // Two rows with the same tick are each not less than the other, so the sort treats them as
    // equal.
    return !leftTicked && rightTicked;
  }
  return QSortFilterProxyModel::lessThan(left, right);
}

}  // namespace quillon::ui
