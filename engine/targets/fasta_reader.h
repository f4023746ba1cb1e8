#pragma once

#include <optional>
#include <string_view>

#include "engine/targets/target_reading.h"

namespace quillon {

// A text whose first character is ">": the name is the rest of that line, the sequence
// everything up to the next ">" (only the first record is read). A text that reaches its
// ">" only after blank space is refused: read as raw text, the header's letters would
// become bases. Empty when the text is no FASTA at all. `text` has LF line ends.
std::optional<TargetReading> readFasta(std::string_view text, bool fileIsUtf8);

}  // namespace quillon
