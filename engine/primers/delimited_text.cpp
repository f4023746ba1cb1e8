/*
 * Reads delimited text one record at a time and quotes cells for writing. DelimitedRecordReader
 * keeps a position and a line counter in the text. next reads fields until a line end or the end
 * of the text, readQuoted handles quoted fields with doubled quotes and embedded line breaks, and
 * skipLineEnd consumes CR, LF or CRLF.
 */
#include "engine/primers/delimited_text.h"

namespace quillon {
namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

DelimitedRecord DelimitedRecordReader::next() {
  DelimitedRecord record;
  // The record takes the line it starts on; line breaks inside quoted fields move line_ on later.
  record.line = line_;
  for (;;) {
    std::string field = readField();
    // Fields beyond maxFields_ are still read, so the position passes them, but they are dropped.
    if (record.fields.size() < maxFields_) record.fields.push_back(std::move(field));
    if (atEnd()) break;
    // After a delimiter the loop reads one more field, so "a;" at the end of the text gives "a"
    // and "".
    if (text_[position_] == delimiter_) {
      ++position_;
      continue;
    }
    // Any other character here is a line end, since appendUnquoted stops only at the delimiter, a
    // line end or the end of the text.
    skipLineEnd();
    break;
  }
  return record;
}

void DelimitedRecordReader::skipLineEnd() {
  // A CRLF pair is consumed as one line end, so the line counter rises once.
  if (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') {
    ++position_;
  }
  ++position_;
  ++line_;
}

std::string DelimitedRecordReader::readField() {
  std::string field;
  // When the quote is never closed, nothing has moved, and appendUnquoted keeps the field as text
  // from its opening quote: "ab stays "ab.
  if (!atEnd() && text_[position_] == '"') readQuoted(field);
  // Spreadsheets put nothing after a closing quote; anything there is kept as text, as is
  // the whole field when its quote is never closed.
  appendUnquoted(field);
  return field;
}

void DelimitedRecordReader::appendUnquoted(std::string& field) {
  while (!atEnd() && text_[position_] != delimiter_ && !isLineEnd(text_[position_])) {
    field += text_[position_++];
  }
}

// Reads a quoted field whose opening quote is at the current position. Returns false,
// having moved nothing, when the quote is never closed.
bool DelimitedRecordReader::readQuoted(std::string& field) {
  std::string value;
  std::int64_t lines = 0;
  for (std::size_t at = position_ + 1; at < text_.size(); ++at) {
    const char c = text_[at];
    if (c == '"') {
      // A doubled quote inside stands for one quote: "a""b" gives a"b.
      if (at + 1 < text_.size() && text_[at + 1] == '"') {
        value += '"';
        ++at;
        continue;
      }
      field = std::move(value);
      position_ = at + 1;
      // line_ is advanced only once the field closes.
      line_ += lines;
      return true;
    }
    // Lone CR and LF count as line breaks; the CR of a CRLF pair does not, while its LF does.
    if (c == '\n' || (c == '\r' && (at + 1 >= text_.size() || text_[at + 1] != '\n'))) ++lines;
    value += c;
  }
  return false;
}

std::vector<DelimitedRecord> readDelimitedRecords(std::string_view text, char delimiter) {
  std::vector<DelimitedRecord> records;
  DelimitedRecordReader reader(text, delimiter);
  while (!reader.atEnd()) records.push_back(reader.next());
  return records;
}

DelimitedRecord readFirstDelimitedRecord(std::string_view text, char delimiter,
                                         std::size_t maxFields) {
  DelimitedRecordReader reader(text, delimiter, maxFields);
  return reader.next();
}

std::string quoteDelimitedCell(std::string_view cell, char delimiter) {
  // A cell holding the delimiter, a quote, CR or LF is quoted with its quotes doubled, so a"b
  // becomes "a""b".
  const bool needsQuotes = cell.find(delimiter) != std::string_view::npos ||
                           cell.find_first_of("\"\r\n") != std::string_view::npos;
  if (!needsQuotes) return std::string(cell);
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace quillon
