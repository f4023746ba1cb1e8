#pragma once

#include <cstddef>
#include <string_view>

namespace quillon {

// The lines of a text with LF line ends, one after the other, as views into the text.
// Readers walk a file with it instead of splitting it into a list of lines, which would
// take sixteen bytes for every line end: many times the size of a file of blank lines.
// A text of n line ends has n + 1 lines (the last one empty after a final line end).
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool atEnd() const { return finished_; }

  // The next line without its line end; empty once atEnd().
  std::string_view next() {
    if (finished_) return {};
    const std::size_t end = text_.find('\n', start_);
    const std::string_view line = text_.substr(start_, end - start_);
    if (end == std::string_view::npos) {
      finished_ = true;
    } else {
      start_ = end + 1;
    }
    return line;
  }

 private:
  std::string_view text_;
  std::size_t start_ = 0;
  bool finished_ = false;
};

}  // namespace quillon
