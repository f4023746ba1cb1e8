/*
 * Chooses where the main window opens: the stored bounds, or the first-start size at the available
 * area's top left corner when none were stored. Each axis is then fitted into the area separately
 * by one helper, which first limits the length and then moves the start.
 */
#include "engine/prefs/window_placement.h"

#include <algorithm>

namespace quillon {
namespace {

// A start and a length that fit into the span [areaStart, areaStart + areaLength).
void fitSpan(std::int64_t& start, std::int64_t& length, std::int64_t areaStart,
             std::int64_t areaLength) {
  // The length is kept between 1 and the area's length. An empty or negative area still gives a
  // length of 1.
  length = std::clamp<std::int64_t>(length, 1, std::max<std::int64_t>(areaLength, 1));
  // With an area of start 0 and length 1000, a start of 900 and a length of 300 gives a start of
  // 700, so the window ends at 1000. The max keeps clamp's upper bound at or above its lower bound
  // when the area is shorter than 1.
  start = std::clamp(start, areaStart, std::max(areaStart, areaStart + areaLength - length));
}

}  // namespace

WindowBounds placeMainWindow(const std::optional<WindowBounds>& stored,
                             const WindowBounds& availableArea) {
  WindowBounds bounds = stored.value_or(WindowBounds{
      availableArea.left, availableArea.top, kFirstMainWindowWidth, kFirstMainWindowHeight});
  fitSpan(bounds.left, bounds.width, availableArea.left, availableArea.width);
  fitSpan(bounds.top, bounds.height, availableArea.top, availableArea.height);
  return bounds;
}

}  // namespace quillon
