#include "engine/hybridisation/alignment_mismatches.h"

namespace quillon {

std::int64_t alignmentMismatches(std::string_view alignment) {
  // The pair bar is the one symbol of two bytes (U+01C0); every other symbol is one byte.
  constexpr std::string_view kPairBar = "\u01C0";
  std::int64_t mismatches = 0;
  for (std::size_t at = 0; at < alignment.size();) {
    if (alignment.substr(at, kPairBar.size()) == kPairBar) {
      at += kPairBar.size();
      continue;
    }
    if (alignment[at] != '/') ++mismatches;
    ++at;
  }
  return mismatches;
}

}  // namespace quillon
