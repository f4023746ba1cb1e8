/*
 * Cuts the target line into segments for a view by walking a comma-separated boundary list. The
 * walk keeps the current stretch's first position, left x and case, and flips the case at each
 * field.
 */
#include "engine/display/map_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace quillon {
namespace {

// Accepts negative numbers but rejects empty fields and trailing text.
std::optional<std::int64_t> numberField(std::string_view field) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<MapLineSegment> mapLineSegments(std::string_view caseBoundaries, const MapView& view) {
  std::vector<MapLineSegment> segments;
  if (!view.hasSomethingToDraw()) return segments;
  const std::size_t firstComma = caseBoundaries.find(',');
  // Anything other than exactly "U" starts the target in lower case.
  bool upper = caseBoundaries.substr(0, firstComma) == "U";
  if (firstComma == std::string_view::npos) return segments;

  const std::int64_t origin = view.visibleOrigin();
  const std::int64_t end = view.visibleEnd();
  // Letters are shown only when DrawingScale is at or below DrawingScaleMin.
  const bool letters = view.DrawingScale() <= view.DrawingScaleMin();
  std::int64_t start = origin;
  std::int64_t x = 0;
  std::string_view rest = caseBoundaries.substr(firstComma + 1);
  while (!rest.empty() && start < end) {
    const std::size_t comma = rest.find(',');
    const std::optional<std::int64_t> flip = numberField(rest.substr(0, comma));
    if (!flip) break;
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    const bool stretchUpper = upper;
    upper = !upper;
    // The case has already flipped, so skipped stretches keep later ones in step with the list;
    // start and x stay at the view's left edge.
    if (*flip <= origin) continue;  // a stretch wholly before the view
    MapLineSegment segment;
    segment.upperCase = stretchUpper;
    segment.x1 = x;
    // With origin 100 and scale 0.25, a flip at 150 ends the segment at x 200.
    segment.x2 = std::llround(static_cast<double>(*flip - origin) / view.DrawingScale());
    segment.firstPosition = start;
    // The letters stop at the base before the flip, at the view's end or at the target's end,
    // whichever comes first.
    segment.lastLetterPosition = std::min({*flip - 1, end, view.targetLength()});
    segment.showsLetters = letters;
    segments.push_back(segment);
    start = *flip;
    x = segment.x2;
  }
  return segments;
}

}  // namespace quillon
