#pragma once

#include <cstdint>
#include <limits>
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

// Reads the records of `text` one after the other, line ends of any platform. A final
// line end makes no record. A record keeps at most `maxFields` fields and passes over the
// rest, so that a damaged line of a million delimiters does not become a million fields.
class DelimitedRecordReader {
 public:
  DelimitedRecordReader(std::string_view text, char delimiter,
                        std::size_t maxFields = std::numeric_limits<std::size_t>::max())
      : text_(text), delimiter_(delimiter), maxFields_(maxFields) {}

  bool atEnd() const { return position_ >= text_.size(); }
  // The next record; an empty record at the end of the text.
  DelimitedRecord next();

 private:
  void skipLineEnd();
  std::string readField();
  void appendUnquoted(std::string& field);
  bool readQuoted(std::string& field);

  std::string_view text_;
  char delimiter_;
  std::size_t maxFields_;
  std::size_t position_ = 0;
  std::int64_t line_ = 1;
};

// Every record of `text`.
std::vector<DelimitedRecord> readDelimitedRecords(std::string_view text, char delimiter);

// Only the first record (an empty record for an empty text), keeping at most `maxFields`.
DelimitedRecord readFirstDelimitedRecord(
    std::string_view text, char delimiter,
    std::size_t maxFields = std::numeric_limits<std::size_t>::max());

// `cell` as a field: quoted, with its quotes doubled, when it holds the delimiter, a
// quote or a line break; unchanged otherwise.
std::string quoteDelimitedCell(std::string_view cell, char delimiter);

}  // namespace quillon
