#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/primers/primer_record.h"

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

}  // namespace quillon
