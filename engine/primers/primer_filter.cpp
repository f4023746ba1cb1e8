/*
 * Backs the primer list's filter box and its search among matching primers. FindinPrimerArray
 * folds the search text once and tests each row with fieldContains. It can also test the folded
 * complement of the text against the sequence. MatchingPrimerRows turns the UIDs a PCR run
 * reported into 1-based store rows through a hash map built in one pass over the store.
 */
#include "engine/primers/primer_filter.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/primers/primer_comment.h"
#include "engine/sequence/iupac.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/sequence/text_case.h"

namespace quillon {
namespace {

bool fieldContains(const PrimerRecord& row, PrimerSearchField field, std::string_view folded) {
  switch (field) {
    case PrimerSearchField::Sequences:
      return containsFolded(row[kSequenceColumn], folded);
    case PrimerSearchField::IDs:
      return containsFolded(row[kIDColumn], folded);
    case PrimerSearchField::Names:
      return containsFolded(row[kNameColumn], folded);
    case PrimerSearchField::Owners:
      return containsFolded(row[kOwnerColumn], folded);
    case PrimerSearchField::Comments:
      // Only the COMMENT element is searched, not the quality text that shares the details cell.
      return containsFolded(PrimerCommentText(row[kDetailsColumn]), folded);
    case PrimerSearchField::Everywhere:
      break;
  }
  // Everywhere leaves the switch and tries each field in turn, stopping at the first that contains
  // the text.
  return containsFolded(row[kSequenceColumn], folded) || containsFolded(row[kIDColumn], folded) ||
         containsFolded(row[kNameColumn], folded) ||
         containsFolded(PrimerCommentText(row[kDetailsColumn]), folded) ||
         containsFolded(row[kOwnerColumn], folded);
}

}  // namespace

PrimerSearchField PrimerSearchFieldNamed(std::string_view name) {
  if (name == "Sequences") return PrimerSearchField::Sequences;
  if (name == "IDs") return PrimerSearchField::IDs;
  if (name == "Names") return PrimerSearchField::Names;
  if (name == "Owners") return PrimerSearchField::Owners;
  // Names are matched exactly, letter case included, so "comments" or "ids" fall through to
  // Everywhere.
  if (name == "commentaires") return PrimerSearchField::Comments;
  return PrimerSearchField::Everywhere;
}

std::vector<std::int64_t> FindinPrimerArray(std::string_view text, bool searchReverseComplement,
                                            PrimerSearchField field,
                                            std::span<const PrimerRecord> rows) {
  std::vector<std::int64_t> shown;
  const std::string folded = foldCase(text);
  // Only nucleotide codes have a complement: a digit or a U would be dropped from it, leaving
  // a shorter text that matches primers the user's text does not.
  const std::string foldedComplement = searchReverseComplement && isIupacText(text)
                                           ? foldCase(complement(text))
                                           : std::string();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const PrimerRecord& row = rows[r];
    // An empty text shows every row. When foldedComplement is empty (the option is off or the text
    // is not nucleotide codes), only the chosen field is tested. The complement is always tested
    // against the sequence, whichever field is chosen.
    const bool matches =
        folded.empty() || fieldContains(row, field, folded) ||
        (!foldedComplement.empty() && containsFolded(row[kSequenceColumn], foldedComplement));
    // These indexes are 0-based into `rows`, unlike the 1-based rows MatchingPrimerRows returns.
    if (matches) shown.push_back(static_cast<std::int64_t>(r));
  }
  return shown;
}

std::vector<std::int64_t> MatchingPrimerRows(const PrimerStore& store,
                                             std::span<const std::string> matchedUIDs) {
  // One pass over the store: a run may report thousands of matches on a list of thousands.
  std::unordered_map<std::string_view, std::int64_t> rowOfUID;
  const auto primers = store.primers();
  for (std::size_t i = 0; i < primers.size(); ++i)
    rowOfUID.emplace(primers[i][kUIDColumn], static_cast<std::int64_t>(i) + 1);
  std::vector<std::int64_t> rows;
  std::unordered_set<std::string_view> taken;
  for (const std::string& uid : matchedUIDs) {
    // A UID seen before is skipped before the lookup, so matches "7", "3", "7" give the row of 7
    // and then the row of 3.
    if (!taken.insert(uid).second) continue;
    const auto found = rowOfUID.find(uid);
    // A UID the store no longer holds adds no row.
    if (found != rowOfUID.end()) rows.push_back(found->second);
  }
  return rows;
}

}  // namespace quillon
