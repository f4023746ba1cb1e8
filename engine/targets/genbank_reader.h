#pragma once

#include <optional>
#include <string_view>

#include "engine/targets/target_reading.h"

namespace quillon {

// A text with a line that begins with the word ORIGIN (GenBank, also as ApE writes it).
// The sequence runs from the line after ORIGIN to the "//" line that ends the record (or
// the end of the text); the ORIGIN line's own words are no bases. The name is the
// accession number, else the locus name. A text that begins with LOCUS but has no ORIGIN
// is refused. Empty when the text is no GenBank record. `text` has LF line ends.
std::optional<TargetReading> readGenBank(std::string_view text, bool fileIsUtf8);

}  // namespace quillon
