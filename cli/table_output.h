#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_error.h"

namespace quillon::cli {

// Ends the run when standard output cannot take what is written (a full disk, a closed
// pipe's reader): a script must not take a cut file for a whole one.
[[noreturn]] inline void failOnOutput(int error) {
  failWith(std::string("cannot write to standard output: ") + std::strerror(error) + ".");
}

// Checks that everything written so far reached standard output; called once a command has
// printed all it had to.
inline void requireOutputWritten() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) failOnOutput(errno != 0 ? errno : EIO);
}

// A table on standard output, as every command prints one: a first line of column names
// after "#", then one line a row, cells separated by tabs. Output is gathered and written in
// large pieces (a run may print millions of lines); a failed write ends the run at once.
class TableOutput {
 public:
  explicit TableOutput(std::initializer_list<std::string_view> columns) { writeHeader(columns); }
  // Columns known only at run time (a command whose options add columns).
  explicit TableOutput(const std::vector<std::string>& columns) { writeHeader(columns); }
  ~TableOutput() { flush(); }
  TableOutput(const TableOutput&) = delete;
  TableOutput& operator=(const TableOutput&) = delete;

  // Adds a cell to the current row; its tabs and line ends become spaces.
  TableOutput& cell(std::string_view text) {
    if (!rowStarted_) {
      rowStarted_ = true;
    } else {
      buffer_ += '\t';
    }
    for (const char c : text) buffer_ += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    return *this;
  }
  TableOutput& cell(std::int64_t number) { return cell(std::to_string(number)); }
  void endRow() {
    buffer_ += '\n';
    rowStarted_ = false;
    if (buffer_.size() > kFlushSize) flush();
  }
  void flush() {
    if (buffer_.empty()) return;
    errno = 0;
    const std::size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
    if (written != buffer_.size() || std::ferror(stdout)) failOnOutput(errno != 0 ? errno : EIO);
    buffer_.clear();
  }

 private:
  template <typename Columns>
  void writeHeader(const Columns& columns) {
    buffer_ += '#';
    bool first = true;
    for (const std::string_view column : columns) {
      if (!first) buffer_ += '\t';
      first = false;
      buffer_ += column;
    }
    buffer_ += '\n';
  }
  static constexpr std::size_t kFlushSize = std::size_t{1} << 20;
  std::string buffer_;
  bool rowStarted_ = false;
};

}  // namespace quillon::cli
