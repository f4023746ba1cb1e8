#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/primers/primer_record.h"
#include "engine/primers/primer_store.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// -1 when a < b, 1 when b < a, else 0.
int CompareColonnesNumeriques(double a, double b);
// The same for texts, ignoring letter case (Abc sorts before abd).
int CompareColonnesChaines(std::string_view a, std::string_view b);

// One criterion of the multi-criteria sort: a record column and +1 (ascending) or -1
// (descending); direction 0 is no criterion.
struct SortCriterion {
  int column = 0;
  int direction = 0;

  friend bool operator==(const SortCriterion&, const SortCriterion&) = default;
};

// The three criteria of the last multi-criteria sort, first deciding first. The dialog's
// table replaces it whole: a criterion the user left empty no longer applies.
using MultiColumnSortorder = std::array<SortCriterion, 3>;

// The fields the multi-criteria dialog offers, by text key, English default and column.
struct MultiSortField {
  std::string_view key;
  std::string_view defaultName;
  int column;
};
inline constexpr std::array<MultiSortField, 9> kMultiSortFields{{
    {"TSequence", "Sequence", kSequenceColumn},
    {"TColorCodedFamilly", "Color coded familly", kFamilyColourColumn},
    {"TName", "Descriptive name", kNameColumn},
    {"TLen", "Length", kLengthColumn},
    {"TQuality", "Quality", kQualityColumn},
    {"Towner", "Owner", kOwnerColumn},
    {"TID", "ID", kIDColumn},
    {"TM", "TM", kTMColumn},
    {"T_Ordre_de_creation", "Creation order", kUIDColumn},
}};

// The comparison behind a click on a column heading (-1, 0 or 1):
// - column 1 (family colour): by family, primers without one first (ColorText2Value of
//   column 11);
// - column 12: by the criteria of `order`, the first unequal one deciding;
// - columns 6, 7, 8, 10, 11 as numbers (a non-number reads 0), other columns as texts.
int ComparePrimerRows(const PrimerRecord& a, const PrimerRecord& b, int column,
                      const MultiColumnSortorder& order = {});

// Sorts a view's rows (indexes into `records`) by a column heading, equal rows keeping
// their order. Column 12 ascending is the multi-criteria sort. The store is not touched.
void SortPrimerRows(std::vector<std::int64_t>& rows, std::span<const PrimerRecord> records,
                    int column, bool ascending, const MultiColumnSortorder& order = {});

enum class PrimerSortKeyType { Numeric, Text };

// Reorders the store by one column: ascending when `order` is 1, equal keys keeping their
// store order; any other `order` gives the exact reverse. Used on lists written before
// rows were kept in UID order.
void PrimerArraySort(PrimerStore& store, int column, PrimerSortKeyType type, int order,
                     TaskProgress* progress = nullptr);

// The permanent sort: the store takes the view's order and the UIDs are renumbered
// 0000001, 0000002, ... in that order. `viewRows` are the store rows (1-based) in view
// order; unless they are every row of the store exactly once (a filter hides none),
// nothing happens and false is returned. LastUID is never lowered.
bool PrimerListHardSort(PrimerStore& store, std::span<const std::int64_t> viewRows);

}  // namespace quillon
