#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillon {

// A run of bases of one letter case: bases start .. end - 1, 1-based.
struct CaseSegment {
  std::int64_t start = 1;
  std::int64_t end = 1;  // one past the last base

  // The editor's selection that covers the run (0-based start, length).
  std::int64_t selectionStart() const { return start - 1; }
  std::int64_t selectionLength() const { return end - start; }
};

// The case run (feature) that holds the base at `position` (1-based), from the case-segment
// index ("U,5,11": first case, then the first position of each new run, ending with
// length + 1). A position past the last base lies in no run: empty. A position before 1
// reads as the first base.
std::optional<CaseSegment> FeatureSelect(std::string_view caseBoundaries, std::int64_t position);

}  // namespace quillon
