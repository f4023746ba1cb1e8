#pragma once

#include <cstdint>
#include <string_view>

namespace quillon {

// The primer positions of a match's alignment line that do not pair with the site: every
// symbol but the pair bar (and the "/" of a pairing 5' base outside the priming window),
// so a base facing a mismatch of any class or no target base at all counts one.
std::int64_t alignmentMismatches(std::string_view alignment);

}  // namespace quillon
