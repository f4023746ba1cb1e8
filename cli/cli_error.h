#pragma once

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace quillon::cli {

// Status of a run that failed on bad input or bad options.
inline constexpr int kBadInputStatus = 2;

// Prints one line on standard error and ends the run with status 2. A line end inside the
// message (a file name may hold one) is written as \n, so that scripts always read one line.
[[noreturn]] inline void failWith(std::string_view message) {
  std::string line;
  for (const char c : message) {
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += c;
    }
  }
  std::cerr << "quillon-cli: " << line << "\n";
  std::exit(kBadInputStatus);
}

}  // namespace quillon::cli
