#pragma once

#include <cstdint>

#include "engine/texts/primer_list_texts.h"

namespace quillon {

// The refusal of a file holding more than `maxPrimers` primers, as a UserError.
[[noreturn]] void refuseTooManyPrimers(const PrimerListTexts& texts, std::int64_t maxPrimers);

}  // namespace quillon
