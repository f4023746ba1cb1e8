#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// A circular target (a plasmid, a phage genome) read from another first base: the bases from
// `position` (1-based) to the end, then those before it. Position 1, or a position outside
// the target, leaves it as it is.
std::string SetOrigin(std::string_view target, std::int64_t position);

}  // namespace quillon
