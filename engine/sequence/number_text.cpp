/*
 * Reads and writes numbers the forgiving way fields are read. numberPrefixLength finds the longest
 * decimal prefix after leading blanks and strtod converts it; integers are that value truncated
 * and saturated. Output uses the shortest std::to_chars form that reads back to the same value,
 * with NaN and the infinities written as fixed upper-case words.
 */
#include "engine/sequence/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quillon {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of `text` that is a decimal number.
std::size_t numberPrefixLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  // A sign or a dot with no digit around it is not a number: "-", "+" and "." give length 0 and
  // read as 0, while "-.5" and "5." are taken whole.
  if (digits == 0) return 0;
  // The exponent is taken only when at least one digit follows the "e" and its optional sign, so
  // "12e" and "12e+" read as 12 and "12e3" as 12000.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

template <typename Number>
std::string shortestText(Number value) {
  // NaN and the infinities are written as upper-case words of their own rather than in the form
  // to_chars would give.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

double textToNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  const std::size_t length = numberPrefixLength(text);
  if (length == 0) return 0.0;
  // strtod needs a terminated copy; the '+' sign is accepted by it as well.
  const std::string number(text.substr(0, length));
  return std::strtod(number.c_str(), nullptr);
}

std::int64_t textToInteger(std::string_view text) {
  const double value = std::trunc(textToNumber(text));
  // 9.2e18 lies just below the largest 64-bit integer, so every value that reaches the cast fits;
  // "1e19" gives the 64-bit maximum and "-1e19" the minimum.
  constexpr double kLimit = 9.2e18;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::string numberToText(double value) { return shortestText(value); }
std::string numberToText(float value) { return shortestText(value); }

}  // namespace quillon
