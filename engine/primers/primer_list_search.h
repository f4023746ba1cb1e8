#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/primers/primer_record.h"
#include "engine/texts/localized_texts.h"

namespace quillon {

// Whether Find selects this primer: its sequence, ID, name, comment or owner contains `text`,
// or, with `withComplement`, its sequence contains the reverse complement of the text. Letter
// case is ignored. The complement is only looked for when the text is made of nucleotide codes
// (a digit or a U has no partner and would be dropped, leaving a text that matches where the
// user's does not). An empty text matches nothing.
bool PrimerMatchesSearch(const PrimerRecord& primer, std::string_view text, bool withComplement);

// The rows of a view (its records in display order) that one search selects: from `startRow`
// to the end, the first matching row, or every matching row with `all`. Row numbers are
// 0-based rows of the view.
std::vector<std::int64_t> FindPrimerRows(std::span<const PrimerRecord> viewRows,
                                         std::string_view text, bool all, bool withComplement,
                                         std::int64_t startRow);

struct PrimerListSearchOutcome {
  std::vector<std::int64_t> rows;  // view rows to select, in order; the last one is shown
  std::string message;             // shown to the user; empty when a row matched
};

// Find and Find next in the primer list: remembers whether anything has been found since the
// last Find, which enables Find next and decides what "nothing found" says.
class PrimerListSearch {
 public:
  // `first` starts from the first row and forgets earlier matches. Otherwise the search goes
  // on after `currentRow`, the view's current row as it is now: the row of the last match
  // unless the user has since moved, sorted or filtered the list, in which case a row number
  // kept from the last search would point at some other primer. Without a current row the
  // search starts from the first row.
  PrimerListSearchOutcome FindinPrimerList(std::span<const PrimerRecord> viewRows,
                                           std::string_view text, bool first, bool all,
                                           bool withComplement,
                                           std::optional<std::int64_t> currentRow,
                                           const LocalizedTexts& texts);

  bool hasMatch() const { return hasMatch_; }
  void forget() { hasMatch_ = false; }

 private:
  bool hasMatch_ = false;
};

}  // namespace quillon
