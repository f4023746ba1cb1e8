/*
 * Finds the point where a text's left end meets its baseline, the point file formats draw from. It
 * starts from the text's position and its two alignments, using the measured width, ascent and
 * descent.
 */
#include "engine/display/text_placement.h"

#include <cmath>

namespace quillon {

double half(double length) { return std::round(length / 2); }

namespace {

double leftOf(const StringShape& text, const TextExtent& extent) {
  switch (text.horizontalAlignment) {
    case HorizontalAlignment::Left:
      return text.x;
    case HorizontalAlignment::Center:
      return text.x - half(extent.width);
    case HorizontalAlignment::Right:
      return text.x - extent.width;
  }
  return text.x;
}

double baselineOf(const StringShape& text, const TextExtent& extent) {
  switch (text.verticalAlignment) {
    case VerticalAlignment::Top:
      return text.y + extent.ascent;
    case VerticalAlignment::Center:
      // The text box is centred on y. With ascent 8 and descent 2, y = 50 gives 50 + half(10) - 2
      // = 53, so the box spans 45 to 55.
      return text.y + half(extent.ascent + extent.descent) - extent.descent;
    case VerticalAlignment::Baseline:
      return text.y;
    case VerticalAlignment::Bottom:
      return text.y - extent.descent;
  }
  return text.y;
}

}  // namespace

TextOrigin placeText(const StringShape& text, const TextExtent& extent) {
  return TextOrigin{leftOf(text, extent), baselineOf(text, extent)};
}

}  // namespace quillon
