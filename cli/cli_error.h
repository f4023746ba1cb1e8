#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace quillon::cli {

// Status of a run that failed on bad input or bad options.
inline constexpr int kBadInputStatus = 2;

// Prints one line on standard error and ends the run with status 2.
[[noreturn]] inline void failWith(std::string_view message) {
  std::cerr << "quillon-cli: " << message << "\n";
  std::exit(kBadInputStatus);
}

}  // namespace quillon::cli
