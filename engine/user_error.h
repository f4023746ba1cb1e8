#pragma once

#include <stdexcept>
#include <string>

namespace quillon {

// An error whose message is written for the user: the window shows it in a message box,
// quillon-cli prints it as one line. Readers throw it for bad input; it never means a bug.
class UserError : public std::runtime_error {
 public:
  explicit UserError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quillon
