#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/input_limits.h"
#include "engine/primers/primer_store.h"
#include "engine/texts/primer_list_texts.h"

namespace quillon {

// Whether the text reads as FASTA: its first character other than blanks and line ends
// is ">".
bool looksLikeFasta(std::string_view text);

struct FastaPrimers {
  PrimerStore store;
  // The primers cleaned, left without nucleotide or too long to rate, by ID, in file order.
  std::vector<std::string> notices;
};

// A FASTA file of primers as a new list: each record's header line (after ">", blanks
// around it removed) is the primer's ID, and its lines up to the next ">" are the
// sequence, cleaned by cleanPrimerSequence (with notices, as every primer reader gives).
// Text before the first ">" is ignored. A file of more than `maxPrimers` records
// is refused with UserError(TPrimerListTooLong).
FastaPrimers readFastaPrimerFile(std::string_view text, std::int64_t maxPrimers = kMaxPrimersInList,
                                 const PrimerListTexts& texts = {});

// The same without the notices.
PrimerStore readFastaPrimers(std::string_view text, std::int64_t maxPrimers = kMaxPrimersInList,
                             const PrimerListTexts& texts = {});

}  // namespace quillon
