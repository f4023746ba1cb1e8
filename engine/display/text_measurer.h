#pragma once

#include "engine/display/string_shape.h"

namespace quillon {

// The size of a text as drawn in its font, in pixels: the writers need it to place a text
// whose position names its centre, right edge or top.
struct TextExtent {
  double width = 0;
  double ascent = 0;
  double descent = 0;
};

// Measures texts. The window measures with the real fonts; the engine's writers only ask.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextExtent measure(const StringShape& text) const = 0;
};

// An estimate for where no fonts are at hand (the command line, tests): every character is
// 0.6 of the text size wide, the ascent 0.8 of the size and the descent 0.2, which is close
// to the fixed-pitch fonts of the map. Bold is ignored, as the real measure ignores it.
class FixedPitchTextMeasurer final : public TextMeasurer {
 public:
  TextExtent measure(const StringShape& text) const override;
};

}  // namespace quillon
