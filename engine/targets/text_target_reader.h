#pragma once

#include <string_view>

#include "engine/targets/target_reading.h"

namespace quillon {

// Reads a text file as a target. CR, LF and CR LF line ends, a UTF-8 byte order mark and
// Mac Roman text all read the same. The format is recognised by the first rule that
// applies: FASTA (">" first), GenBank (an ORIGIN line), EMBL (an "SQ   " line), GCG (a
// line ending in ".."), otherwise raw text ("Rough"), whose name is `fileName`. Accepts
// any bytes.
TargetReading LoadTarget(std::string_view bytes, std::string_view fileName);

}  // namespace quillon
