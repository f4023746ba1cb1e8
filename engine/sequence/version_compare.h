#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// A version as files record it: major.minor.bug. Compared field by field as numbers, so
// 1.10.0 is newer than 1.9.0 and 1.8.10 older than 1.9.0.
struct VersionNumber {
  std::int64_t major = 0;
  std::int64_t minor = 0;
  std::int64_t bug = 0;

  auto operator<=>(const VersionNumber&) const = default;
};

// Reads "1.8.2" (blanks around it allowed). A missing, non-numeric or negative field reads
// as 0, so "1.9" is 1.9.0 and an empty text 0.0.0.
VersionNumber parseVersionNumber(std::string_view text);

std::string versionText(const VersionNumber& version);

}  // namespace quillon
