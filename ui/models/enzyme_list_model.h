#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <optional>

#include "engine/session/enzyme_list_session.h"
#include "engine/texts/localized_texts.h"

namespace quillon::ui {

// The enzyme database as a table, read straight from the session: model row r is enzyme r,
// so a row finds its enzyme whatever order a proxy shows it in. Column 0 holds the index (a
// hidden column); 1, 6 and 7 are the check boxes "Use it!", "In stock" and "dCAPS
// validated", whose ticks go to the enzyme and mark the list changed.
class EnzymeListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    kIndexColumn = 0,
    kUseItColumn = 1,
    kNameColumn = 2,
    kIsoschizomersColumn = 3,
    kSiteColumn = 4,
    kSuppliersColumn = 5,
    kInStockColumn = 6,
    kValidatedColumn = 7,
    kColumnCount = 8,
  };
  // The widths the list opens with: the index hidden, the check boxes narrow.
  static constexpr int kDesignedWidths[kColumnCount] = {0, 50, 110, 108, 112, 72, 62, 100};

  EnzymeListModel(EnzymeListSession& session, const LocalizedTexts& texts,
                  QObject* parent = nullptr);

  // The tick of a check box column; nothing for the other columns.
  static std::optional<EnzymeTick> tickOfColumn(int column);

  // The database was replaced (built, opened, reinitialised): lists it afresh.
  void reload();
  // Uses or stops using every enzyme of the supplier ("*": every enzyme) and shows it.
  void applyToSupplier(const QString& code, bool use);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  EnzymeListSession& session_;
  QString headings_[kColumnCount];
};

// Sorts the enzyme rows by the clicked heading without touching the database: the check
// box columns put unticked rows before ticked ones (rows with the same tick compare equal),
// the others compare their text.
class EnzymeListProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace quillon::ui
