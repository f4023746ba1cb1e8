/*
 * Decides which primers of the list a Find selects and remembers whether a search has hit.
 * FoldedSearch folds the search text once, and also its reverse complement when asked for and the
 * text is made of IUPAC codes. Each row is then tested against those folded strings.
 * FindPrimerRows walks the view from a start row. PrimerListSearch wraps it with hasMatch_, which
 * a first search clears and any hit sets, and which chooses the not-found message.
 */
#include "engine/primers/primer_list_search.h"

#include <algorithm>

#include "engine/primers/primer_comment.h"
#include "engine/sequence/iupac.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/sequence/text_case.h"
#include "engine/texts/search_messages.h"

namespace quillon {
namespace {

// The folded text and, when it has one worth searching, its folded reverse complement: made
// once per search rather than once per row.
struct FoldedSearch {
  std::string text;
  // Left empty when no complement is wanted or the text is not IUPAC; empty means matches() skips
  // the complement test.
  std::string complement;

  FoldedSearch(std::string_view searched, bool withComplement)
      : text(foldCase(searched)),
        complement(withComplement && isIupacText(searched) ? foldCase(quillon::complement(searched))
                                                           : std::string()) {}

  bool matches(const PrimerRecord& primer) const {
    // An empty search text selects no row, whatever the cells hold.
    if (text.empty()) return false;
    // The complement is tried only against the sequence column, and before the plain text checks.
    if (!complement.empty() && containsFolded(primer[kSequenceColumn], complement)) return true;
    return containsFolded(primer[kSequenceColumn], text) ||
           containsFolded(primer[kIDColumn], text) || containsFolded(primer[kNameColumn], text) ||
           containsFolded(PrimerCommentText(primer[kDetailsColumn]), text) ||
           containsFolded(primer[kOwnerColumn], text);
  }
};

}  // namespace

bool PrimerMatchesSearch(const PrimerRecord& primer, std::string_view text, bool withComplement) {
  // Folds the text for a single primer; FindPrimerRows builds one FoldedSearch for the whole loop
  // instead.
  return FoldedSearch(text, withComplement).matches(primer);
}

std::vector<std::int64_t> FindPrimerRows(std::span<const PrimerRecord> viewRows,
                                         std::string_view text, bool all, bool withComplement,
                                         std::int64_t startRow) {
  const FoldedSearch search(text, withComplement);
  std::vector<std::int64_t> found;
  const auto rowCount = static_cast<std::int64_t>(viewRows.size());
  // A negative start row is clamped to 0, and a start at or past the end returns no rows: startRow
  // 5 on 3 rows skips the loop.
  for (std::int64_t row = std::max<std::int64_t>(startRow, 0); row < rowCount; ++row) {
    if (!search.matches(viewRows[static_cast<std::size_t>(row)])) continue;
    found.push_back(row);
    // Without `all`, at most one row is returned.
    if (!all) break;
  }
  return found;
}

PrimerListSearchOutcome PrimerListSearch::FindinPrimerList(std::span<const PrimerRecord> viewRows,
                                                           std::string_view text, bool first,
                                                           bool all, bool withComplement,
                                                           std::optional<std::int64_t> currentRow,
                                                           const LocalizedTexts& texts) {
  if (first) hasMatch_ = false;
  // Find next with current row 4 searches from row 5; a first search or no current row starts at
  // 0. The search does not wrap to the top.
  const std::int64_t startRow = (!first && currentRow) ? *currentRow + 1 : 0;
  PrimerListSearchOutcome outcome;
  outcome.rows = FindPrimerRows(viewRows, text, all, withComplement, startRow);
  if (outcome.rows.empty()) {
    // The message depends on whether an earlier search since the last first search found
    // something.
    outcome.message = SearchNotFoundMessage(text, hasMatch_, texts);
  } else {
    // A miss on Find next leaves hasMatch_ as it was; only a first search clears it.
    hasMatch_ = true;
  }
  return outcome;
}

}  // namespace quillon
