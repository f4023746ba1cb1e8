/*
 * Tests the fixed-pitch width estimate: 0.6 of the text size per UTF-8 character, with an ascent
 * of 8 and a descent of 2 at size 10. Bold does not change the width, and empty text is 0 wide.
 */
#include "engine/display/text_measurer.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(FixedPitchTextMeasurer, CountsCharactersNotBytesAndIgnoresBold) {
  const FixedPitchTextMeasurer measurer;
  StringShape text;
  text.textSize = 10;
  text.text = "5'-ACGT";
  // "5'-ACGT" has 7 characters; 7 × 6 = 42.
  EXPECT_EQ(measurer.measure(text).width, 42);
  text.text = "\xCE\xB1-ACGT";  // a Greek alpha takes two bytes and one character
  // The alpha and "-ACGT" make 6 characters, so 36, though the string is 7 bytes long.
  EXPECT_EQ(measurer.measure(text).width, 36);
  text.bold = true;
  EXPECT_EQ(measurer.measure(text).width, 36);
  EXPECT_EQ(measurer.measure(text).ascent, 8);
  EXPECT_EQ(measurer.measure(text).descent, 2);
  text.text.clear();
  EXPECT_EQ(measurer.measure(text).width, 0);
}

}  // namespace
}  // namespace quillon
