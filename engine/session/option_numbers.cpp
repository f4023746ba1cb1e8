/*
 * Parses numbers and ranges that a user types into integers, and turns each bad input into a
 * UserError that quotes the text and names the setting. Text is first checked to be digits only
 * and at most kMostDigits characters long, and only then converted, so the conversion stays within
 * int64. Limits are checked on the parsed value. Both range readers split the text with sidesOf
 * and differ in whether a side may be empty.
 */
#include "engine/session/option_numbers.h"

#include <string>

#include "engine/user_error.h"

namespace quillon {
namespace {

// More digits could not be held in 64 bits; no setting comes near.
constexpr std::size_t kMostDigits = 18;

// Rejects empty text, signs, spaces and anything longer than kMostDigits, so digitsValue only ever
// sees short strings of digits.
bool isWholeNumber(std::string_view text) {
  return !text.empty() && text.size() <= kMostDigits &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::int64_t digitsValue(std::string_view text) {
  std::int64_t value = 0;
  // Leading zeros add nothing: "007" builds up 0, then 0, then 7.
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string limitsText(IntegerRange limits) {
  return std::to_string(limits.min) + " and " + std::to_string(limits.max);
}

void requireWithin(std::int64_t value, std::string_view text, std::string_view what,
                   IntegerRange limits) {
  if (value < limits.min || value > limits.max) {
    throw UserError(std::string(what) + " must lie between " + limitsText(limits) + ", got " +
                    quoted(text) + ".");
  }
}

// The two sides of "A-B"; refuses a text without exactly one dash between digits.
std::pair<std::string_view, std::string_view> sidesOf(std::string_view text, std::string_view what,
                                                      const char* expected) {
  // Only the first dash splits the text, so "1-2-3" gives a right side of "2-3", which then fails
  // the digits check.
  const auto dash = text.find('-');
  const std::string_view left = text.substr(0, dash);
  const std::string_view right =
      dash == std::string_view::npos ? std::string_view() : text.substr(dash + 1);
  const auto sideOk = [](std::string_view side) { return side.empty() || isWholeNumber(side); };
  // A lone "-" has both sides empty and is refused here, while "50-" passes with an empty right
  // side.
  if (dash == std::string_view::npos || (left.empty() && right.empty()) || !sideOk(left) ||
      !sideOk(right)) {
    throw UserError(std::string(what) + " expects " + expected + ", got " + quoted(text) + ".");
  }
  return {left, right};
}

}  // namespace

std::int64_t readWholeNumber(std::string_view text, std::string_view what, IntegerRange limits) {
  if (!isWholeNumber(text)) {
    throw UserError(std::string(what) + " expects a whole number between " + limitsText(limits) +
                    ", got " + quoted(text) + ".");
  }
  const std::int64_t value = digitsValue(text);
  requireWithin(value, text, what, limits);
  return value;
}

NumberRange readClosedRange(std::string_view text, std::string_view what, IntegerRange limits,
                            RangeBounds bounds) {
  constexpr const char* kExpected = "MIN-MAX with two whole numbers";
  const auto [left, right] = sidesOf(text, what, kExpected);
  // Empty sides, which sidesOf lets through, are refused here, so "50-" fails with the same
  // message.
  if (left.empty() || right.empty()) {
    throw UserError(std::string(what) + " expects " + kExpected + ", got " + quoted(text) + ".");
  }
  const NumberRange range{digitsValue(left), digitsValue(right)};
  requireWithin(range.min, text, what, limits);
  requireWithin(range.max, text, what, limits);
  // Equal ends are refused unless bounds is MayBeEqual: "60-60" fails by default and "20-20"
  // passes with MayBeEqual, while "70-60" always fails.
  if (range.min > range.max || (range.min == range.max && bounds == RangeBounds::MinBelowMax)) {
    throw UserError(std::string(what) + " needs a minimum below its maximum, got " + quoted(text) +
                    ".");
  }
  return range;
}

NumberRange readOpenRange(std::string_view text, std::string_view what, IntegerRange limits) {
  const auto [left, right] = sidesOf(text, what, "A-B with whole numbers (either may be left out)");
  // A side left out becomes 0 and a written 0 reads the same, so the limits apply only to nonzero
  // sides: "-550" gives {0, 550} and skips the check on min.
  const NumberRange range{left.empty() ? 0 : digitsValue(left),
                          right.empty() ? 0 : digitsValue(right)};
  // 0 is an empty side written out, as an emptied field of the window reads.
  if (range.min != 0) requireWithin(range.min, text, what, limits);
  if (range.max != 0) requireWithin(range.max, text, what, limits);
  // Order is checked only when both sides are nonzero: "550-50" fails, but "550-" passes as {550,
  // 0}.
  if (range.min != 0 && range.max != 0 && range.min > range.max) {
    throw UserError(std::string(what) + " ends before it starts, got " + quoted(text) + ".");
  }
  return range;
}

// Applies the same limit test as for typed text, but the message shows the number itself because
// there is no text to quote.
void requireSettingWithin(std::int64_t value, IntegerRange limits, std::string_view what) {
  if (value < limits.min || value > limits.max) {
    throw UserError(std::string(what) + " must lie between " + limitsText(limits) + " (got " +
                    std::to_string(value) + ").");
  }
}

}  // namespace quillon
