#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/primers/primer_record.h"
#include "engine/primers/primer_store.h"

namespace quillon {

// The field the filter box searches (its menu's first group of options).
enum class PrimerSearchField { Everywhere, Sequences, IDs, Names, Owners, Comments };

// The option for a menu item's name: "Everywhere", "Sequences", "IDs", "Names", "Owners",
// "commentaires"; any other name, the empty one included, searches everywhere.
PrimerSearchField PrimerSearchFieldNamed(std::string_view name);

// The indexes (into `rows`, in order) of the rows the filter shows for `text`: every row
// for an empty text, otherwise the rows whose chosen field contains the text ignoring
// letter case. Everywhere means sequence, ID, name, comment or owner. With
// `searchReverseComplement`, a row also matches when the reverse complement of the text
// occurs in its sequence.
std::vector<std::int64_t> FindinPrimerArray(std::string_view text, bool searchReverseComplement,
                                            PrimerSearchField field,
                                            std::span<const PrimerRecord> rows);

// The store rows (1-based, in the order of first appearance) of the primers a PCR run
// matched, each taken once, for searching "only in matching primers". A match whose
// primer was deleted or renumbered since the run names a UID the store no longer holds;
// such matches are skipped rather than shown as a row that is not in the list.
std::vector<std::int64_t> MatchingPrimerRows(const PrimerStore& store,
                                             std::span<const std::string> matchedUIDs);

}  // namespace quillon
