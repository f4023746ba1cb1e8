#pragma once

#include <string_view>

#include "engine/primers/primer_store.h"

namespace quillon {

// Whether the text reads as FASTA: its first character other than blanks and line ends
// is ">".
bool looksLikeFasta(std::string_view text);

// A FASTA file of primers as a new list: each record's header line (after ">", blanks
// around it removed) is the primer's ID, and its lines up to the next ">" are the
// sequence, keeping nucleotide letters only. Text before the first ">" is ignored.
PrimerStore readFastaPrimers(std::string_view text);

}  // namespace quillon
