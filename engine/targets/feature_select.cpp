#include "engine/targets/feature_select.h"

#include "engine/sequence/number_text.h"

namespace quillon {

std::optional<CaseSegment> FeatureSelect(std::string_view caseBoundaries, std::int64_t position) {
  if (position < 1) position = 1;
  CaseSegment segment;
  std::string_view rest = caseBoundaries;
  // The first field is the case of the first base ("U" or "L"), no boundary.
  std::size_t comma = rest.find(',');
  while (comma != std::string_view::npos) {
    rest.remove_prefix(comma + 1);
    comma = rest.find(',');
    const std::int64_t boundary = textToInteger(rest.substr(0, comma));
    if (boundary > position) {
      segment.end = boundary;
      // A damaged index must not give a selection before the text or of negative length.
      if (segment.start < 1 || segment.start > segment.end) segment.start = 1;
      return segment;
    }
    segment.start = boundary;
  }
  return std::nullopt;
}

}  // namespace quillon
