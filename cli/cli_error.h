#pragma once

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace quillon::cli {

// Status of a run that failed on bad input or bad options.
inline constexpr int kBadInputStatus = 2;

// A message as one line of standard error: a line end inside it (a file name may hold one)
// is written as \n, so that scripts always read one line per message.
inline std::string messageLine(std::string_view message) {
  std::string line = "quillon-cli: ";
  for (const char c : message) {
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += c;
    }
  }
  return line + "\n";
}

// A notice that lets the run go on (a primer renumbered, a search stopped at its limit).
inline void printNotice(std::string_view message) { std::cerr << messageLine(message); }

// Prints one line on standard error and ends the run with status 2.
[[noreturn]] inline void failWith(std::string_view message) {
  std::cerr << messageLine(message);
  std::exit(kBadInputStatus);
}

}  // namespace quillon::cli
