#include "engine/primers/primer_list_version.h"

#include <algorithm>

#include "engine/sequence/number_text.h"

namespace quillon {

PrimerListVersion parsePrimerListVersion(std::string_view text) {
  std::int64_t parts[3] = {0, 0, 0};
  for (std::int64_t& part : parts) {
    const auto dot = text.find('.');
    // A part such as "-1" or "3b" reads by its leading number; a version has no negatives.
    part = std::max<std::int64_t>(0, textToInteger(text.substr(0, dot)));
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return {parts[0], parts[1], parts[2]};
}

}  // namespace quillon
