/*
 * Formats numbers for the messages about input limits. Counts get commas between groups of three
 * digits, and sizes that are whole millions of bytes are shown in MB.
 */
#include "engine/io/input_limits.h"

namespace quillon {

std::string groupedDigits(std::int64_t count) {
  const std::string digits = std::to_string(count);
  // A leading minus sign is copied apart, so that it never counts toward a group.
  const std::size_t first = count < 0 ? 1 : 0;
  std::string grouped = digits.substr(0, first);
  for (std::size_t i = first; i < digits.size(); ++i) {
    // Example: 1234567 gives 1,234,567.
    if (i > first && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string byteCountText(std::int64_t bytes) {
  constexpr std::int64_t kMegabyte = 1'000'000;
  if (bytes >= kMegabyte && bytes % kMegabyte == 0) return groupedDigits(bytes / kMegabyte) + " MB";
  return groupedDigits(bytes) + " bytes";
}

}  // namespace quillon
