#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// Delimited text as spreadsheets write it: one record per line, fields separated by one
// delimiter (tab or ";"). A field that begins with a double quote is quoted: it runs to
// the next lone quote, may hold the delimiter and line breaks, and "" stands for one
// quote. A quote that is never closed is read as an ordinary character.

struct DelimitedRecord {
  std::vector<std::string> fields;
  std::int64_t line = 1;  // 1-based line where the record starts
};

// Every record of `text`, line ends of any platform. A final line end makes no record.
std::vector<DelimitedRecord> readDelimitedRecords(std::string_view text, char delimiter);

// Only the first record (an empty record for an empty text).
DelimitedRecord readFirstDelimitedRecord(std::string_view text, char delimiter);

// `cell` as a field: quoted, with its quotes doubled, when it holds the delimiter, a
// quote or a line break; unchanged otherwise.
std::string quoteDelimitedCell(std::string_view cell, char delimiter);

}  // namespace quillon
