#pragma once

#include <optional>

#include "engine/prefs/preferences.h"

namespace quillon {

// Size of the main window when no bounds were stored (the first start).
inline constexpr std::int64_t kFirstMainWindowWidth = 800;
inline constexpr std::int64_t kFirstMainWindowHeight = 600;

// Where the main window opens: the stored bounds made to fit the screen's available area
// (no larger than it, moved inside it), or the first-start size at its top left corner.
// A screen changed since the bounds were stored, or bounds damaged in the file, thus never
// put the window out of reach.
WindowBounds placeMainWindow(const std::optional<WindowBounds>& stored,
                             const WindowBounds& availableArea);

}  // namespace quillon
