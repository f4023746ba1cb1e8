#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quillon {

// A primer of the list is 13 text cells; the list view and the store use the same column
// numbers, and numbers are kept as their decimal text.
inline constexpr int kPrimerColumnCount = 13;

inline constexpr int kTickColumn = 0;          // the view's check box; never stored or saved
inline constexpr int kFamilyColourColumn = 1;  // painted with the family's colour; no text
inline constexpr int kSequenceColumn = 2;      // 5' to 3'; lower case marks a 5' tail
inline constexpr int kIDColumn = 3;            // user-visible, free text, need not be unique
inline constexpr int kNameColumn = 4;
inline constexpr int kOwnerColumn = 5;
inline constexpr int kLengthColumn = 6;   // written by the quality rating
inline constexpr int kQualityColumn = 7;  // global note 0-100, or "ND"
inline constexpr int kTMColumn = 8;       // displayed Tm text, e.g. 58 or 58(64)
inline constexpr int kDetailsColumn = 9;  // quality tagged text, then the COMMENT element
inline constexpr int kUIDColumn = 10;     // hidden unique identifier, 7-digit decimal text
inline constexpr int kFamilyColumn = 11;  // row of the family table, empty for none
inline constexpr int kUnusedColumn = 12;  // always empty; the multi-criteria sort's key

struct PrimerRecord {
  std::array<std::string, kPrimerColumnCount> cells;

  std::string& operator[](int column) { return cells.at(static_cast<std::size_t>(column)); }
  const std::string& operator[](int column) const {
    return cells.at(static_cast<std::size_t>(column));
  }

  friend bool operator==(const PrimerRecord&, const PrimerRecord&) = default;
};

// Columns 6, 7, 8, 10 and 11 hold numbers and sort as numbers.
bool ColumnIsInteger(int column);

// UIDs are handed out one by one, so no list comes near this; a file claiming more is
// damaged, and its UID is replaced rather than let the next one overflow.
inline constexpr std::int64_t kLargestPrimerUID = 999'999'999'999;

// A UID as the list writes it: at least seven digits, zero-padded (42 gives 0000042).
std::string FormatUID(std::int64_t uid);

// Re-rates one primer from its sequence (column 2): rewrites the length (6), the quality
// note (7), the Tm text (8) and the quality part of the details (9), keeping the comment.
// The rating lives with the primer analysis; the list only decides when it is needed.
using PrimerRater = std::function<void(PrimerRecord&)>;

}  // namespace quillon
