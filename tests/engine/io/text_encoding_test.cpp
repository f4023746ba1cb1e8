/*
 * Checks the text decoding helpers: Mac Roman bytes converted to UTF-8, a decoder that keeps
 * well-formed UTF-8 and otherwise reads the bytes as Mac Roman, a UTF-8 check that rejects
 * malformed sequences, and the clean-up of line ends and a leading byte order mark.
 */
#include "engine/io/text_encoding.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(TextEncoding, MacRomanBytesBecomeUtf8) {
  EXPECT_EQ(macRomanToUtf8("caf\x8e \xa5 \xdb \xd2x\xd3"), "caf\u00e9 \u2022 \u20ac \u201cx\u201d");
  EXPECT_EQ(decodeUtf8OrMacRoman("d\xe9j\xe0"), "d\u00c8j\u2021");  // not UTF-8: read as Mac Roman
  EXPECT_EQ(decodeUtf8OrMacRoman("d\u00e9j\u00e0"), "d\u00e9j\u00e0");
}

TEST(TextEncoding, RecognisesWellFormedUtf8Only) {
  EXPECT_TRUE(isValidUtf8("plain \u00e9 \u20ac \U0001F9EC"));
  EXPECT_FALSE(isValidUtf8("\xc0\xaf"));          // overlong
  EXPECT_FALSE(isValidUtf8("\xed\xa0\x80"));      // surrogate
  EXPECT_FALSE(isValidUtf8("\xe2\x82"));          // cut short
  EXPECT_FALSE(isValidUtf8("\xf4\x90\x80\x80"));  // past U+10FFFF
}

TEST(TextEncoding, EveryLineEndBecomesLf) {
  // CR, CRLF and LF each become one LF, so the CR before the final CRLF yields two line ends, not
  // one.
  EXPECT_EQ(normaliseLineEnds("a\rb\r\nc\nd\r\r\n"), "a\nb\nc\nd\n\n");
  EXPECT_EQ(withoutByteOrderMark("\xEF\xBB\xBFx"), "x");
}

}  // namespace
}  // namespace quillon
