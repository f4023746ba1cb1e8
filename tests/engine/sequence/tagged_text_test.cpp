/*
 * Checks the byte and character buffers, the tag writer and readers, colour and number text and
 * the version string. QKFastString cuts and counts by byte, while QKFastDNA counts characters in
 * mid and Length but bytes in TotalLength. parseXML ignores letter case and, given a position,
 * walks repeated tags and resets it to 1 when none remain; parseQKFastStringXML reads a buffer and
 * matches case exactly. Positions are one-based throughout.
 */
#include "engine/sequence/tagged_text.h"

#include <gtest/gtest.h>

#include "engine/app_version.h"
#include "engine/sequence/fast_string.h"
#include "engine/sequence/number_text.h"

namespace quillon {
namespace {

TEST(FastString, CutsByPositionWithAStartBeforeOne) {
  const std::string bases = "ACGTACGTACGTACGTACGTACGTACGTAC";  // 30 bases
  // Both buffers are read through the base pointer, so for plain bases every cut must agree
  // between them.
  for (const QKFastString* buffer : {static_cast<const QKFastString*>(new QKFastString(bases)),
                                     static_cast<const QKFastString*>(new QKFastDNA(bases))}) {
    // mid(-9, 21) covers positions -9 to 11; only 1 to 11 exist, giving the first 11 bases.
    EXPECT_EQ(buffer->mid(-9, 21), bases.substr(0, 11));
    // From 25, 21 characters would run past 30, so the cut stops at the last base.
    EXPECT_EQ(buffer->mid(25, 21), bases.substr(24));
    // A start past the end, a zero length or a range ending before 1 all give empty text.
    EXPECT_EQ(buffer->mid(31, 5), "");
    EXPECT_EQ(buffer->mid(3, 0), "");
    EXPECT_EQ(buffer->mid(-5, 3), "");
    delete buffer;
  }
}

TEST(FastString, DnaCutsCountCharactersWhereTheBaseCountsBytes) {
  const std::string text =
      "\xC3\xA9"
      "ACGT";  // é then ACGT
  // é fills bytes 1 and 2, so bytes 2..3 are its second byte and A.
  EXPECT_EQ(QKFastString(text).mid(2, 2),
            "\xA9"
            "A");
  // Counted as characters é is one, so 2..3 is AC; Length is 5 characters while TotalLength is 6
  // bytes.
  EXPECT_EQ(QKFastDNA(text).mid(2, 2), "AC");
  EXPECT_EQ(QKFastDNA(text).Length(), 5);
  EXPECT_EQ(QKFastDNA(text).TotalLength(), 6);
}

TEST(FastString, SearchesAndReplacesCaseSensitively) {
  QKFastString buffer("acgtACGTacgt");
  // The first match at or after the start, one-based, 0 when none; the search is case-sensitive,
  // so ACGT is found at 5 and not at 1.
  EXPECT_EQ(buffer.inStr(1, "ACGT"), 5);
  EXPECT_EQ(buffer.inStr(6, "acgt"), 9);
  EXPECT_EQ(buffer.inStr(10, "acgt"), 0);
  // A start below 1 searches from the beginning.
  EXPECT_EQ(buffer.inStr(-3, "acg"), 1);
  // Counts every byte in the set: c and g in each of the three blocks make 6.
  EXPECT_EQ(buffer.CharSetCount("cgCG"), 6);
  // Only the two lowercase blocks match, leaving N, ACGT, N.
  buffer.ReplaceAll("acgt", "N");
  EXPECT_EQ(buffer.GetString(), "NACGTN");
  EXPECT_EQ(buffer.Length(), 6);
  buffer += "gg";
  EXPECT_EQ(buffer.TotalLength(), 8);
}

TEST(FastString, RestrictToCharSetReadsPastMultiByteCharacters) {
  QKFastString buffer("AC\xE2\x82\xAC GT\nTT");
  // Only the listed characters stay; the multi-byte character, the space and the newline all go.
  buffer.RestrictToCharSet("ACGT");
  EXPECT_EQ(buffer.GetString(), "ACGTTT");
  EXPECT_EQ(buffer.Length(), 6);
  EXPECT_EQ(buffer.TotalLength(), 6);
}

TEST(TaggedText, WritesEntriesInThePlatformsPlainForm) {
  EXPECT_EQ(XMLentry("GCmin", 40), "<GCmin>40</GCmin>");
  // Booleans are written as True and False.
  EXPECT_EQ(XMLentry("flag", true), "<flag>True</flag>");
  EXPECT_EQ(XMLentry("flag", false), "<flag>False</flag>");
  EXPECT_EQ(XMLentry("name", "a b"), "<name>a b</name>");
  // A double and a float written and read back come out equal to what went in.
  EXPECT_EQ(textToNumber(parseXML("v", XMLentry("v", 55.46))), 55.46);
  EXPECT_EQ(static_cast<float>(textToNumber(parseXML("v", XMLentry("v", 0.1f)))), 0.1f);
}

TEST(TaggedText, ParseXmlIgnoresCaseAndTakesTheFirstPair) {
  EXPECT_EQ(parseXML("GCmin", "<pref><gcmin>40</gcmin></pref>"), "40");
  EXPECT_EQ(parseXML("a", "<a>1</a><a>2</a>"), "1");
  EXPECT_EQ(parseXML("a", "no tags here"), "");
  // An opening tag without a closing one, or a pair with nothing between, gives empty text.
  EXPECT_EQ(parseXML("a", "<a>open only"), "");
  EXPECT_EQ(parseXML("a", "<a></a>"), "");
  // A missing opening tag reads from position length(tag) + 2 up to the closing tag.
  EXPECT_EQ(parseXML("a", "xyzvalue</a>"), "zvalue");
}

TEST(TaggedText, PositionFormWalksAListAndRestartsWhenExhausted) {
  const std::string list = "<p>one</p><p>two</p>";
  std::int64_t position = 1;
  // Reading the first pair moves the position to 8, past its value, so the next call finds the
  // second pair.
  EXPECT_EQ(parseXML("p", list, position), "one");
  EXPECT_EQ(position, 8);
  EXPECT_EQ(parseXML("P", list, position), "two");
  // With no pair left the result is empty and the position returns to 1, so a loop can start over.
  EXPECT_EQ(parseXML("p", list, position), "");
  EXPECT_EQ(position, 1);
}

TEST(TaggedText, BufferFormIsCaseSensitive) {
  const QKFastString text("<gcmin>40</gcmin><GCmin>50</GCmin>");
  // Case-sensitive, so the lowercase pair is skipped and the second value is read.
  EXPECT_EQ(parseQKFastStringXML("GCmin", text), "50");
  std::int64_t position = 1;
  EXPECT_EQ(parseQKFastStringXML("gcmin", text, position), "40");
  // The remaining pair is spelled GCmin and does not match gcmin, so the call reports none and
  // resets the position.
  EXPECT_EQ(parseQKFastStringXML("gcmin", text, position), "");
  EXPECT_EQ(position, 1);
}

TEST(ColourText, ReadsMissingFieldsAsZero) {
  // Fields are split at slashes; a missing field, or one with no number like x, reads 0, and " 7"
  // reads 7.
  EXPECT_EQ(Text2RGB("12/34"), (RGBColor{12, 34, 0}));
  EXPECT_EQ(Text2RGB("255/0/128"), (RGBColor{255, 0, 128}));
  EXPECT_EQ(Text2RGB("x/ 7/"), (RGBColor{0, 7, 0}));
  EXPECT_EQ(Text2RGB(""), (RGBColor{0, 0, 0}));
  EXPECT_EQ(RGB2text({255, 0, 128}), "255/0/128");
}

TEST(NumberText, ReadsTheLongestDecimalPrefix) {
  struct Case {
    const char* text;
    double value;
  };
  // Leading spaces, a sign, a decimal point and an exponent are read until a character cannot
  // extend the number, so 2e is 2; text without a number gives 0.
  for (const Case& c : {Case{"42", 42}, Case{" -3.5x", -3.5}, Case{"abc", 0}, Case{"", 0},
                        Case{"1e3", 1000}, Case{"2e", 2}, Case{".5", 0.5}, Case{"+7", 7}}) {
    EXPECT_DOUBLE_EQ(textToNumber(c.text), c.value) << c.text;
  }
  // The fraction is cut toward zero, so -7.9 gives -7.
  EXPECT_EQ(textToInteger("-7.9"), -7);
}

TEST(Version, IsMajorMinorBug) { EXPECT_EQ(getAppVersionNumber(), "1.9.0"); }

}  // namespace
}  // namespace quillon
