/*
 * Checks the readers of numeric options: closed "min-max" ranges, whole numbers and open ranges
 * with one side left out. Each takes the text, the option name used in messages and its limits,
 * returns the numbers, or throws UserError naming the option and quoting the text.
 */
#include "engine/session/option_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/user_error.h"

namespace quillon {
namespace {

struct RangeCase {
  std::string text;
  bool accepted;
  std::int64_t min;
  std::int64_t max;
};

TEST(OptionNumbers, ClosedRangesKeepThePreferencesLimits) {
  // The cases put kTMRange's ends at 40 and 75; leading zeros are read, while equal or reversed
  // ends, values past the limits, a missing side, an extra dash, a plus sign, other separators or
  // an overflowing number are refused.
  const std::vector<RangeCase> cases = {
      {"50-68", true, 50, 68},
      {"040-075", true, 40, 75},
      {"60-60", false, 0, 0},
      {"68-50", false, 0, 0},
      {"39-60", false, 0, 0},
      {"50-76", false, 0, 0},
      {"50-", false, 0, 0},
      {"-60", false, 0, 0},
      {"50to60", false, 0, 0},
      {"50-60-70", false, 0, 0},
      {"", false, 0, 0},
      {"+50-60", false, 0, 0},
      {"99999999999999999999-1", false, 0, 0},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.accepted) {
      const NumberRange range = readClosedRange(c.text, "--tm", kTMRange);
      EXPECT_EQ(range.min, c.min);
      EXPECT_EQ(range.max, c.max);
    } else {
      EXPECT_THROW(readClosedRange(c.text, "--tm", kTMRange), UserError);
    }
  }
}

TEST(OptionNumbers, OneValueRangeIsRefusedUnlessItIsAChoice) {
  try {
    readClosedRange("60-60", "--tm", kTMRange);
    FAIL() << "60-60 accepted";
  } catch (const UserError& error) {
    EXPECT_STREQ(error.what(), "--tm needs a minimum below its maximum, got \"60-60\".");
  }
  const NumberRange length =
      readClosedRange("20-20", "--length", {1, 100}, RangeBounds::MayBeEqual);
  EXPECT_EQ(length.min, 20);
  EXPECT_EQ(length.max, 20);
}

TEST(OptionNumbers, WholeNumbersReadZeroAlikeAndStayWithinTheirLimits) {
  EXPECT_EQ(readWholeNumber("0", "--limit", kAmpliconLimitRange), 0);
  EXPECT_EQ(readWholeNumber("00", "--limit", kAmpliconLimitRange), 0);
  EXPECT_EQ(readWholeNumber("2048", "--deg", kDegAnalysisLimitRange), 2048);
  // The limits are 2 and 2048, as the message below gives; signs, letters, exponents, a leading
  // space and an overflowing number are refused too.
  for (const char* bad : {"2049", "1", "-5", "", "12a", "1e3", " 5", "9999999999999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(readWholeNumber(bad, "--deg", kDegAnalysisLimitRange), UserError);
  }
  try {
    readWholeNumber("5000", "--deg", kDegAnalysisLimitRange);
  } catch (const UserError& error) {
    EXPECT_STREQ(error.what(), "--deg must lie between 2 and 2048, got \"5000\".");
  }
}

TEST(OptionNumbers, OpenRangesMayLeaveOneSideOut) {
  // A side left out reads as 0: 50- has no maximum and -550 no minimum.
  EXPECT_EQ(readOpenRange("50-", "--forward-zone", kTargetPositionRange).max, 0);
  EXPECT_EQ(readOpenRange("-550", "--forward-zone", kTargetPositionRange).max, 550);
  EXPECT_EQ(readOpenRange("-550", "--forward-zone", kTargetPositionRange).min, 0);
  // A lone dash, a reversed pair, text and a single number without a dash are all refused.
  for (const char* bad : {"-", "300-100", "abc", "5"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(readOpenRange(bad, "--amplicon", kTargetPositionRange), UserError);
  }
}

}  // namespace
}  // namespace quillon
