#pragma once

#include <cstdint>
#include <string_view>

#include "engine/io/input_limits.h"
#include "engine/primers/primer_list_texts.h"
#include "engine/primers/primer_store.h"

namespace quillon {

// Whether the text reads as FASTA: its first character other than blanks and line ends
// is ">".
bool looksLikeFasta(std::string_view text);

// A FASTA file of primers as a new list: each record's header line (after ">", blanks
// around it removed) is the primer's ID, and its lines up to the next ">" are the
// sequence, keeping nucleotide letters only. Text before the first ">" is ignored. A file
// of more than `maxPrimers` records is refused with UserError(TPrimerListTooLong).
PrimerStore readFastaPrimers(std::string_view text, std::int64_t maxPrimers = kMaxPrimersInList,
                             const PrimerListTexts& texts = {});

}  // namespace quillon
