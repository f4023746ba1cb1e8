/*
 * Tells which primer list columns sort as numbers and writes a UID as the list stores it.
 */
#include "engine/primers/primer_record.h"

#include <string>

namespace quillon {

bool ColumnIsInteger(int column) {
  return column == kLengthColumn || column == kQualityColumn || column == kTMColumn ||
         column == kUIDColumn || column == kFamilyColumn;
}

std::string FormatUID(std::int64_t uid) {
  std::string digits = std::to_string(uid < 0 ? -uid : uid);
  // The sign is set aside before padding: -42 gives "-0000042", and 12345678 keeps its eight
  // digits.
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  return uid < 0 ? "-" + digits : digits;
}

}  // namespace quillon
