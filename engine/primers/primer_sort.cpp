/*
 * Orders primer rows in two ways: it sorts a view's list of row indexes by a clicked heading or by
 * up to three stored criteria, and it rewrites the store's own order, either by one column or by
 * taking a view's order for good. Every heading comparison goes through compareColumn, so a column
 * compares the same whether it is clicked or used as a criterion. The view sorts leave the store
 * untouched. PrimerArraySort and PrimerListHardSort rebuild the store through replaceRows, which
 * drops the view-only cells.
 */
#include "engine/primers/primer_sort.h"

#include <algorithm>

#include "engine/sequence/number_text.h"
#include "engine/sequence/text_case.h"

namespace quillon {
namespace {

// Returns -1, 0 or 1 for one column. The family colour cell is painted in the view and not kept in
// the store, so it is compared through the family number instead: a family cell of 2 gives the key
// 130050 and an empty one gives -1, which puts primers without a family first.
int compareColumn(const PrimerRecord& a, const PrimerRecord& b, int column) {
  if (column == kFamilyColourColumn) {
    return CompareColonnesNumeriques(static_cast<double>(ColorText2Value(a[kFamilyColumn])),
                                     static_cast<double>(ColorText2Value(b[kFamilyColumn])));
  }
  if (ColumnIsInteger(column)) {
    return CompareColonnesNumeriques(textToNumber(a[column]), textToNumber(b[column]));
  }
  return CompareColonnesChaines(a[column], b[column]);
}

// Guards the criteria coming from the dialog's table: a column outside the record is skipped
// rather than indexed.
bool isColumn(int column) { return column >= 0 && column < kPrimerColumnCount; }

}  // namespace

int CompareColonnesNumeriques(double a, double b) {
  if (a < b) return -1;
  if (b < a) return 1;
  return 0;
}

int CompareColonnesChaines(std::string_view a, std::string_view b) {
  return compareIgnoringCase(a, b);
}

int ComparePrimerRows(const PrimerRecord& a, const PrimerRecord& b, int column,
                      const MultiColumnSortorder& order) {
  // Any heading except the unused column compares by itself; the unused column's heading is the
  // multi-criteria sort.
  if (column != kUnusedColumn) return compareColumn(a, b, column);
  for (const SortCriterion& criterion : order) {
    // Direction 0 marks a criterion the user left empty. Direction -1 flips the sign, so a
    // descending criterion can follow an ascending one.
    if (criterion.direction == 0 || !isColumn(criterion.column)) continue;
    // Each criterion compares as its own heading would, so the family criterion sorts by
    // family rather than by the empty text of the painted column.
    const int result = compareColumn(a, b, criterion.column) * criterion.direction;
    if (result != 0) return result;
  }
  return 0;
}

void SortPrimerRows(std::vector<std::int64_t>& rows, std::span<const PrimerRecord> records,
                    int column, bool ascending, const MultiColumnSortorder& order) {
  std::stable_sort(rows.begin(), rows.end(), [&](std::int64_t x, std::int64_t y) {
    const int result = ComparePrimerRows(records[static_cast<std::size_t>(x)],
                                         records[static_cast<std::size_t>(y)], column, order);
    // Descending order comes from flipping the test rather than reversing, so equal rows keep
    // their order in both directions: with a result of 0 both tests are false.
    return ascending ? result < 0 : result > 0;
  });
}

void PrimerArraySort(PrimerStore& store, int column, PrimerSortKeyType type, int order,
                     TaskProgress* progress) {
  // The span covers the store's own rows, so the records are moved out of the store. The store
  // then holds moved-from rows until replaceRows refills it below, so nothing may read the store
  // in between.
  const auto primers = store.primers();
  if (progress) progress->start(static_cast<std::int64_t>(primers.size()));
  std::vector<PrimerRecord> rows(std::make_move_iterator(primers.begin()),
                                 std::make_move_iterator(primers.end()));
  if (type == PrimerSortKeyType::Numeric) {
    // Keys are read once: a list of thousands of rows would otherwise parse each text
    // at every comparison.
    std::vector<std::pair<double, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
      keys.emplace_back(textToNumber(rows[i][column]), i);
    // Only the key is compared, so stable_sort keeps rows with equal numbers in store order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<PrimerRecord> sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
  } else {
    std::stable_sort(rows.begin(), rows.end(),
                     [column](const PrimerRecord& x, const PrimerRecord& y) {
                       return CompareColonnesChaines(x[column], y[column]) < 0;
                     });
  }
  // Reversing after an ascending stable sort gives the exact mirror: equal keys also end in
  // reverse store order, unlike in the view sort above.
  if (order != 1) std::reverse(rows.begin(), rows.end());
  store.replaceRows(std::move(rows));
  if (progress) progress->set(static_cast<std::int64_t>(store.primerCount()));
}

bool PrimerListHardSort(PrimerStore& store, std::span<const std::int64_t> viewRows) {
  const std::int64_t count = store.primerCount();
  // With the count equal and each row seen once within 1..count, viewRows is a permutation of the
  // store. A filtered view, a duplicate or a stale row fails here, before anything changes.
  if (static_cast<std::int64_t>(viewRows.size()) != count) return false;
  // One extra slot lets a 1-based row index the vector directly.
  std::vector<bool> seen(static_cast<std::size_t>(count) + 1, false);
  for (std::int64_t row : viewRows) {
    if (row < 1 || row > count || seen[static_cast<std::size_t>(row)]) return false;
    seen[static_cast<std::size_t>(row)] = true;
  }
  std::vector<PrimerRecord> rows;
  rows.reserve(viewRows.size());
  for (std::int64_t row : viewRows) {
    // The copies are taken before replaceRows, so the old rows are read while they are intact. The
    // UID is the row's new 1-based position: the third row gets FormatUID(3).
    rows.push_back(store.row(row));
    rows.back()[kUIDColumn] = FormatUID(static_cast<std::int64_t>(rows.size()));
  }
  store.replaceRows(std::move(rows));
  // Renumbering hands out UIDs 1..count, so LastUID must reach at least count for new primers to
  // get a higher UID; a higher old LastUID is kept.
  store.setLastUID(std::max(store.LastUID(), count));
  return true;
}

}  // namespace quillon
