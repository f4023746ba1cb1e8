#pragma once

#include <QFont>

#include "engine/display/string_shape.h"
#include "engine/display/text_measurer.h"

namespace quillon::ui {

// The Qt font of a text shape. Shapes name the fonts of the original drawings: "Courier" is
// drawn with the system's fixed-pitch font and "Geneva" with its default sans serif, so the
// map's letters keep one width per base whichever fonts the machine has. Sizes are pixels.
QFont qtFont(const StringShape& text);

// Measures texts with the fonts the window draws them in.
class QtTextMeasurer final : public TextMeasurer {
 public:
  TextExtent measure(const StringShape& text) const override;
};

}  // namespace quillon::ui
