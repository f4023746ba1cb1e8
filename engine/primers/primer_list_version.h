#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace quillon {

// The version of the application that wrote a primer list, compared number by number:
// 1.10.0 is newer than 1.9.0, and 1.8.10 older than 1.9.0.
struct PrimerListVersion {
  std::int64_t major = 0;
  std::int64_t minor = 0;
  std::int64_t bug = 0;

  friend auto operator<=>(const PrimerListVersion&, const PrimerListVersion&) = default;
};

// Reads "major.minor.bug" (blanks around it ignored; missing or non-numeric parts read 0,
// so a file without any version reads as 0.0.0).
PrimerListVersion parsePrimerListVersion(std::string_view text);

}  // namespace quillon
