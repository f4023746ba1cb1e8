#pragma once

#include <optional>
#include <string_view>

#include "engine/targets/target_reading.h"

namespace quillon {

// A text with a line that begins with "SQ   " (EMBL). The sequence runs from the line
// after SQ to the first line that begins a comment block ("CC   ") or the first "//",
// whichever comes first; the SQ line's own counts are no bases. The name is the first
// line from its 5th character. A text that begins with an "ID   " line but has no SQ line
// is refused. Empty when the text is no EMBL entry. `text` has LF line ends.
std::optional<TargetReading> readEmbl(std::string_view text, bool fileIsUtf8);

}  // namespace quillon
