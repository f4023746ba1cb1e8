#pragma once

namespace quillon {

// Which point of a text its (x, y) position names. The map centres its letters on their
// baseline, while labels placed from a corner name the top-left of the text.
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Baseline, Bottom };

}  // namespace quillon
