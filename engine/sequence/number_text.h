#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// Reads a number the way every text field and file of the system is read: leading
// blanks are skipped, the longest decimal prefix is taken, and a non-number reads as 0.
double textToNumber(std::string_view text);

// textToNumber truncated toward zero, saturated to the 64-bit range.
std::int64_t textToInteger(std::string_view text);

// The short decimal form of a number: the fewest digits that read back to the same value.
std::string numberToText(double value);
std::string numberToText(float value);

}  // namespace quillon
