#pragma once

#include <optional>
#include <string_view>

#include "engine/targets/target_reading.h"

namespace quillon {

// A text with ".." at the end of a line (GCG): the sequence is everything after the first
// such "..", the name the start of that dividing line up to its first two consecutive
// spaces. Empty when the text holds no such line. `text` has LF line ends.
std::optional<TargetReading> readGcg(std::string_view text, bool fileIsUtf8);

}  // namespace quillon
