#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quillon {

// An error whose message is written for the user: the window shows it in a message box,
// quillon-cli prints it as one line. Readers throw it for bad input; it never means a bug.
// It carries the file it concerns (and the line, where known) apart from the message, so that
// whoever reports it names the file exactly once: what() is "FILE: message" or
// "FILE, line N: message".
class UserError : public std::runtime_error {
 public:
  explicit UserError(const std::string& message) : UserError(message, "", 0) {}
  UserError(const std::string& message, std::string file, std::int64_t line = 0)
      : std::runtime_error(compose(message, file, line)),
        message_(message),
        file_(std::move(file)),
        line_(line) {}

  // The message without the file.
  const std::string& message() const { return message_; }
  // Empty when the error concerns no file.
  const std::string& file() const { return file_; }
  // 1-based; 0 when not known.
  std::int64_t line() const { return line_; }

  // The same error attached to `file`, unless it already names one.
  UserError inFile(const std::string& file) const {
    return file_.empty() ? UserError(message_, file, line_) : *this;
  }

 private:
  static std::string compose(const std::string& message, const std::string& file,
                             std::int64_t line) {
    if (file.empty()) return message;
    if (line > 0) return file + ", line " + std::to_string(line) + ": " + message;
    return file + ": " + message;
  }

  std::string message_;
  std::string file_;
  std::int64_t line_ = 0;
};

}  // namespace quillon
