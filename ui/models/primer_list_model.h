#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/primers/primer_record.h"
#include "engine/primers/primer_store.h"
#include "engine/texts/localized_texts.h"

namespace quillon::ui {

// The primer list as a table of the 13 record columns, read straight from the store: model
// row r is store row r + 1, so the files are always written in the order the store keeps.
// Sorting and filtering happen in a proxy above this model and never reorder the store.
//
// Ticks are the view's alone (they are neither stored nor saved) and are kept by UID, so
// that they follow a primer through deletions. Every edit goes to the store row holding
// the edited primer's UID.
class PrimerListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The widths the list opens with; the columns at 0 (9 to 12) are hidden.
  static constexpr int kDesignedWidths[kPrimerColumnCount] = {20, 20, 142, 60, 142, 80, 32,
                                                              32, 32, 0,   0,  0,   0};
  static constexpr QRgb kUnratedBackground = 0xFFC9CC;

  // `rater` re-rates a primer whose sequence was edited, with the workspace's quality
  // settings; an empty rater leaves the figures as they are.
  PrimerListModel(PrimerStore& store, const LocalizedTexts& texts, PrimerRater rater = {},
                  QObject* parent = nullptr);

  void setRater(PrimerRater rater) { rater_ = std::move(rater); }
  // Rates every primer again (new quality ranges or preset); the list is marked changed
  // when a figure moved, since its file holds the old ones. Returns how many moved.
  int rateAgain();

  // The store was replaced or refilled from elsewhere (a file loaded, a new list): shows
  // it afresh, with no tick and no duplicate mark.
  void reload();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  const PrimerStore& store() const { return store_; }
  const PrimerRecord& record(int row) const { return store_.row(row + 1); }
  QString uidAt(int row) const;
  // The model row of a UID (exact), or -1.
  int rowOfUID(const std::string& uid) const;

  // Edits one cell of the primer with this UID as the user would: a sequence is cleaned
  // and re-rated, an owner joins the owner index, the list is marked changed. Returns
  // false when no primer has that UID or the column is not one the user may edit.
  bool setCellText(const std::string& uid, int column, const QString& text);
  // Writes the user's comment into the primer's details, keeping its figures.
  bool setComment(const std::string& uid, const QString& comment);
  // Sets the family of a primer (0 or an empty text for none).
  bool setFamily(const std::string& uid, std::int64_t familyRow);
  // The family table changed (a colour, a label, families loaded): repaints the colours.
  void familiesChanged();
  // The owner of the cell becomes known to the owner index (when the user leaves the cell,
  // not at every key).
  void commitOwner(const std::string& uid);
  // The user left the ID cell: marks it when another primer has the same ID (ignoring
  // case), and lets the newest primer's ID lead the next IDs.
  void commitID(const std::string& uid);
  bool isMarkedDuplicate(const std::string& uid) const { return duplicateIDs_.contains(uid); }

  // Appends a new empty primer with the next UID and ID; returns its model row.
  int appendNewPrimer();

  bool isChecked(int row) const;
  void setChecked(int row, bool checked);
  void setChecked(const std::vector<int>& rows, bool checked);
  int checkedCount() const { return static_cast<int>(checked_.size()); }
  // The UIDs of the ticked primers in store order.
  std::vector<std::string> checkedUIDs() const;
  // Removes every ticked primer from the store; returns how many went.
  int removeChecked();

  QColor familyColor(int row) const;  // invalid when the primer has no known family
  QString familyLabel(int row) const;

 signals:
  void checkedCountChanged(int count);
  // The list differs from its file: an edit, a deletion, a new primer or family.
  void contentsChanged();
  // A primer's sequence or figures changed (the panel showing it may refresh).
  void primerRated(const QString& uid);

 private:
  bool isEditable(int column) const;
  void emitRowChanged(int row);
  void setCheckedSilently(int row, bool checked);
  void announceCheckedCount(int before);

  PrimerStore& store_;
  const LocalizedTexts& texts_;
  PrimerRater rater_;
  std::unordered_set<std::string> checked_;       // UIDs of ticked primers
  std::unordered_set<std::string> duplicateIDs_;  // UIDs shown with the duplicate mark
  QString duplicateMarker_;
  QString unrated_;
};

}  // namespace quillon::ui
