/*
 * Presents the primer store as a Qt table, one store record per row, reading each cell from the
 * store on every request rather than keeping a copy. Ticks and duplicate-ID marks live only here,
 * in two sets keyed by UID, so they stay with a primer however its row moves. Every edit looks up
 * the store row by UID, writes it, re-rates it when the sequence changed, and then emits
 * dataChanged for the view and contentsChanged for the unsaved state. Deleting ticked primers
 * rebuilds the store in one pass and resets the model.
 */
#include "ui/models/primer_list_model.h"

#include <algorithm>

#include "engine/primers/primer_comment.h"
#include "engine/sequence/number_text.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/sequence/tagged_text.h"
#include "engine/sequence/text_case.h"
#include "ui/widgets/qt_text.h"

namespace quillon::ui {
// The duplicate marker and the "undefined" quality text are looked up once here; data() compares
// each primer's quality text against the stored copy on every paint.
PrimerListModel::PrimerListModel(PrimerStore& store, const LocalizedTexts& texts, PrimerRater rater,
                                 QObject* parent)
    : QAbstractTableModel(parent),
      store_(store),
      texts_(texts),
      rater_(std::move(rater)),
      duplicateMarker_(qt(texts.Mulltilinguisme("TDoublonID"))),
      unrated_(qt(texts.Mulltilinguisme("TUndefined"))) {}

// The count is read before the reset, so checkedCountChanged fires only if something was ticked
// (for example 3 ticked gives a signal with 0).
void PrimerListModel::reload() {
  const int before = checkedCount();
  beginResetModel();
  checked_.clear();
  duplicateIDs_.clear();
  endResetModel();
  announceCheckedCount(before);
}

int PrimerListModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent has no children.
  return parent.isValid() ? 0 : static_cast<int>(store_.primerCount());
}

int PrimerListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kPrimerColumnCount;
}

QString PrimerListModel::uidAt(int row) const { return qt(record(row)[kUIDColumn]); }

int PrimerListModel::rowOfUID(const std::string& uid) const {
  // Store rows count from 1, so subtracting one gives the model row, and a UID the store lacks
  // gives a negative row.
  return static_cast<int>(store_.PrimerArrayFindUID(uid)) - 1;
}

QColor PrimerListModel::familyColor(int row) const {
  const std::string& family = record(row)[kFamilyColumn];
  // The family is kept as number text, for example "3", which becomes the integer 3 and is used
  // unchanged as the index into FamillyColors.
  const std::int64_t k = textToInteger(family);
  // Only a family the table holds has a colour: after families were taken from another
  // list, a primer may name a number that list does not have.
  if (family.empty() || k < 1 || k > store_.familyCount()) return {};
  const RGBColor rgb = Text2RGB(store_.FamillyColors()[static_cast<std::size_t>(k)].rgb);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QString PrimerListModel::familyLabel(int row) const {
  return qt(store_.familyLabelOf(record(row)));
}

QVariant PrimerListModel::data(const QModelIndex& index, int role) const {
  // Rows past the end of the store get no data.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int column = index.column();
  const PrimerRecord& primer = record(index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      // These two columns carry no text: the tick shows through CheckStateRole and the colour
      // through BackgroundRole.
      if (column == kTickColumn || column == kFamilyColourColumn) return {};
      QString text = qt(primer[column]);
      // The mark is only shown: the stored ID stays what the user typed, so the mark never
      // reaches a file, an export or the next ID.
      if (role == Qt::DisplayRole && column == kIDColumn &&
          duplicateIDs_.contains(primer[kUIDColumn]))
        text += duplicateMarker_;
      return text;
    }
    case Qt::CheckStateRole:
      if (column != kTickColumn) return {};
      // The tick is looked up by the row's UID, not by its row number.
      return checked_.contains(primer[kUIDColumn]) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole: {
      // When the primer has no known family, the colour cell falls through to the same unrated
      // test as every other cell.
      if (column == kFamilyColourColumn) {
        const QColor colour = familyColor(index.row());
        if (colour.isValid()) return colour;
      }
      // A primer whose quality text equals the localized "undefined" text is tinted in every
      // column except a coloured family cell.
      if (qt(primer[kQualityColumn]) == unrated_) return QColor::fromRgb(kUnratedBackground);
      return {};
    }
    case Qt::TextAlignmentRole:
      // Integer columns are right-aligned; other columns keep the view's default alignment.
      if (ColumnIsInteger(column)) return int(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

QVariant PrimerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and other roles return nothing, so the view uses its own defaults.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kTickColumn:
      return QString(QChar(0x2713));
    case kFamilyColourColumn:
      return QString(QChar(0x2756));
    case kSequenceColumn:
      return qt(texts_.Mulltilinguisme("TSequence"));
    case kIDColumn:
      return qt(texts_.Mulltilinguisme("TID"));
    case kNameColumn:
      return qt(texts_.Mulltilinguisme("TName"));
    case kOwnerColumn:
      return qt(texts_.Mulltilinguisme("Towner"));
    case kLengthColumn:
      return QStringLiteral("L");
    case kQualityColumn:
      return QStringLiteral("Q");
    case kTMColumn:
      return QStringLiteral("TM");
    case kDetailsColumn:
      return qt(texts_.Mulltilinguisme("TComments"));
    case kFamilyColumn:
      return qt(texts_.Mulltilinguisme("TLabel"));
    default:
      return QString();
  }
}

bool PrimerListModel::isEditable(int column) const {
  // The figures (6 to 8) and the details are the rating's, and the UID links the view to
  // the store: typing into them would be overwritten or would cut that link.
  return column == kSequenceColumn || column == kIDColumn || column == kNameColumn ||
         column == kOwnerColumn;
}

Qt::ItemFlags PrimerListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Every valid cell is enabled and selectable; only the tick and the editable columns gain more.
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (index.column() == kTickColumn) flags |= Qt::ItemIsUserCheckable;
  if (isEditable(index.column())) flags |= Qt::ItemIsEditable;
  return flags;
}

bool PrimerListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rowCount()) return false;
  if (role == Qt::CheckStateRole && index.column() == kTickColumn) {
    // Only Qt::Checked ticks the row; any other state, including partially checked, unticks it.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
  }
  if (role != Qt::EditRole) return false;
  // View edits take the same UID-based path as programmatic ones, so cleaning, re-rating and
  // signals are the same for both.
  return setCellText(record(index.row())[kUIDColumn], index.column(), value.toString());
}

int PrimerListModel::rateAgain() {
  // Without a rater nothing is re-rated: it returns 0 and emits no signal.
  if (!rater_) return 0;
  int moved = 0;
  for (int row = 0; row < rowCount(); ++row) {
    PrimerRecord& primer = store_.row(row + 1);
    // The rater works on a copy, so only primers whose figures actually differ are written back,
    // counted and signalled.
    PrimerRecord rated = primer;
    rater_(rated);
    if (rated == primer) continue;
    primer = std::move(rated);
    ++moved;
    emitRowChanged(row);
    emit primerRated(qt(primer[kUIDColumn]));
  }
  // contentsChanged is sent once for the whole pass, and only if at least one primer changed.
  if (moved > 0) emit contentsChanged();
  return moved;
}

void PrimerListModel::emitRowChanged(int row) {
  // The whole row is refreshed because a rating changes several columns at once.
  emit dataChanged(index(row, 0), index(row, kPrimerColumnCount - 1));
}

bool PrimerListModel::setCellText(const std::string& uid, int column, const QString& text) {
  const std::int64_t storeRow = store_.PrimerArrayFindUID(uid);
  // An unknown UID or a column the user may not edit is rejected before anything is changed.
  if (storeRow < 1 || !isEditable(column)) return false;
  PrimerRecord& primer = store_.row(storeRow);
  std::string value = text.toStdString();
  if (column == kSequenceColumn) {
    // A sequence goes through trimTarget instead of the line-end stripping that the other columns
    // get.
    value = trimTarget(value, true);
  } else {
    // A cell is one line: a pasted line end would split the record in the file.
    std::erase_if(value, [](char c) { return c == '\n' || c == '\r'; });
  }
  // Writing the same value again succeeds but emits nothing, so a no-op edit does not mark the
  // list changed.
  if (primer[column] == value) return true;
  primer[column] = std::move(value);
  // Only a sequence edit triggers re-rating, and only after the new sequence is stored.
  if (column == kSequenceColumn && rater_) rater_(primer);
  emitRowChanged(static_cast<int>(storeRow) - 1);
  if (column == kSequenceColumn) emit primerRated(qt(uid));
  emit contentsChanged();
  return true;
}

bool PrimerListModel::setComment(const std::string& uid, const QString& comment) {
  const std::int64_t storeRow = store_.PrimerArrayFindUID(uid);
  if (storeRow < 1) return false;
  std::string& details = store_.row(storeRow)[kDetailsColumn];
  // DetailsWithComment builds the new details from the old ones; an identical result leaves the
  // list unchanged and unsignalled.
  std::string updated = DetailsWithComment(details, comment.toStdString());
  if (updated == details) return true;
  details = std::move(updated);
  emitRowChanged(static_cast<int>(storeRow) - 1);
  emit contentsChanged();
  return true;
}

bool PrimerListModel::setFamily(const std::string& uid, std::int64_t familyRow) {
  const std::int64_t storeRow = store_.PrimerArrayFindUID(uid);
  if (storeRow < 1) return false;
  // A value of zero or below is stored as empty text, meaning no family, and 2 becomes "2"; the
  // number is not checked against the family table here, and familyColor handles an out-of-range
  // value.
  store_.row(storeRow)[kFamilyColumn] = familyRow > 0 ? std::to_string(familyRow) : "";
  emitRowChanged(static_cast<int>(storeRow) - 1);
  emit contentsChanged();
  return true;
}

void PrimerListModel::familiesChanged() {
  // Only the colour column's background is repainted; an empty list is skipped because index(-1,
  // …) would be invalid.
  if (rowCount() > 0)
    emit dataChanged(index(0, kFamilyColourColumn), index(rowCount() - 1, kFamilyColourColumn),
                     {Qt::BackgroundRole});
  // Marked changed even for an empty list, since the family table itself is saved.
  emit contentsChanged();
}

void PrimerListModel::commitOwner(const std::string& uid) {
  const std::int64_t storeRow = store_.PrimerArrayFindUID(uid);
  // The owner text already stored in the cell is handed to the index; an unknown UID does nothing.
  if (storeRow >= 1) store_.addOwner(store_.row(storeRow)[kOwnerColumn]);
}

void PrimerListModel::commitID(const std::string& uid) {
  const std::int64_t storeRow = store_.PrimerArrayFindUID(uid);
  if (storeRow < 1) return;
  const std::string& id = store_.row(storeRow)[kIDColumn];
  // Case is folded on both sides, so "ab12" and "AB12" count as duplicates.
  const std::string folded = foldCase(id);
  // The check scans the whole store each time the user leaves an ID cell.
  const auto primers = store_.primers();
  const bool duplicated =
      std::any_of(primers.begin(), primers.end(), [&](const PrimerRecord& other) {
        // The primer itself is excluded by UID, so it never counts as its own duplicate.
        return other[kUIDColumn] != uid && foldCase(other[kIDColumn]) == folded;
      });
  const bool wasMarked = duplicateIDs_.contains(uid);
  if (duplicated)
    duplicateIDs_.insert(uid);
  else
    duplicateIDs_.erase(uid);
  // The row is repainted only when its mark appears or disappears.
  if (wasMarked != duplicated) emitRowChanged(static_cast<int>(storeRow) - 1);
  // The newest primer's ID leads the next ones: the user renumbering it to AB12 expects
  // AB13 next.
  if (textToInteger(uid) == store_.LastUID()) store_.setLastID(id);
}

int PrimerListModel::appendNewPrimer() {
  // The new primer's model row is the current row count, taken before the insertion.
  const int row = rowCount();
  // Wrapping NewPrimerMethod in begin/endInsertRows tells views about one inserted row instead of
  // resetting the whole model.
  beginInsertRows({}, row, row);
  store_.NewPrimerMethod();
  endInsertRows();
  emit contentsChanged();
  return row;
}

bool PrimerListModel::isChecked(int row) const {
  return checked_.contains(record(row)[kUIDColumn]);
}

// Emits nothing; each caller sends the signals once it has finished its own changes.
void PrimerListModel::setCheckedSilently(int row, bool checked) {
  const std::string& uid = record(row)[kUIDColumn];
  if (checked)
    checked_.insert(uid);
  else
    checked_.erase(uid);
}

void PrimerListModel::announceCheckedCount(int before) {
  // Ticking a row that was already ticked leaves the count unchanged, so no signal is sent.
  if (checkedCount() != before) emit checkedCountChanged(checkedCount());
}

void PrimerListModel::setChecked(int row, bool checked) {
  // Rows outside the table are ignored without a signal.
  if (row < 0 || row >= rowCount()) return;
  const int before = checkedCount();
  setCheckedSilently(row, checked);
  emit dataChanged(index(row, kTickColumn), index(row, kTickColumn), {Qt::CheckStateRole});
  announceCheckedCount(before);
}

void PrimerListModel::setChecked(const std::vector<int>& rows, bool checked) {
  if (rows.empty()) return;
  const int before = checkedCount();
  // Invalid rows in the list are skipped without complaint.
  for (int row : rows)
    if (row >= 0 && row < rowCount()) setCheckedSilently(row, checked);
  // One notification for the whole column: ticking ten thousand rows one signal at a time
  // would repaint ten thousand times.
  emit dataChanged(index(0, kTickColumn), index(rowCount() - 1, kTickColumn), {Qt::CheckStateRole});
  announceCheckedCount(before);
}

std::vector<std::string> PrimerListModel::checkedUIDs() const {
  std::vector<std::string> uids;
  // Walks the store rather than the unordered set, so the result follows store order.
  for (const PrimerRecord& primer : store_.primers())
    if (checked_.contains(primer[kUIDColumn])) uids.push_back(primer[kUIDColumn]);
  return uids;
}

int PrimerListModel::removeChecked() {
  // With nothing ticked, the store and the view are left untouched.
  if (checked_.empty()) return 0;
  const int before = checkedCount();
  // One pass that keeps the unticked rows in their order: removing ticked rows one by one
  // would move the rest of a long list once per deleted primer.
  std::vector<PrimerRecord> kept;
  kept.reserve(store_.primers().size());
  int removed = 0;
  for (const PrimerRecord& primer : store_.primers()) {
    if (checked_.contains(primer[kUIDColumn])) {
      // A deleted primer's duplicate mark is dropped with it.
      duplicateIDs_.erase(primer[kUIDColumn]);
      ++removed;
    } else {
      kept.push_back(primer);
    }
  }
  // A reset instead of removeRows, because the removed rows may be scattered across the list.
  beginResetModel();
  store_.replaceRows(std::move(kept));
  // Every ticked primer has just been removed, so no tick remains.
  checked_.clear();
  endResetModel();
  announceCheckedCount(before);
  if (removed > 0) emit contentsChanged();
  return removed;
}

}  // namespace quillon::ui
