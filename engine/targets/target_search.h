#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/texts/localized_texts.h"

namespace quillon {

// 1-based position of the first occurrence of `text` in `target` starting at or after
// `start` (1-based), letter case ignored. With `withComplement` the reverse complement of the
// text is looked for too and the earlier of the two hits wins. The complement is only searched
// for a text made of nucleotide codes: a digit or a U has no partner and would be dropped,
// leaving a shorter text, or none at all, that matches where the user's text does not. An
// empty text finds nothing.
std::optional<std::int64_t> FindTextInTarget(std::string_view target, std::string_view text,
                                             std::int64_t start, bool withComplement);

// The editor's selection after a search: 0-based start and length.
struct TargetSelection {
  std::int64_t start = 0;
  std::int64_t length = 0;
};

// What one Find or Find next in the target gives the editor.
struct TargetSearchOutcome {
  std::optional<TargetSelection> selection;  // the match to select; empty when none
  std::string message;                       // shown to the user; empty when found
};

// Find and Find next in the target: remembers where the last match started so that the next
// search goes on after it, and whether anything has been found since the last Find, which
// decides what "nothing found" says.
class TargetSearch {
 public:
  // `first` starts again from the beginning and forgets the last match; otherwise the search
  // starts one base after the last match. A search that finds nothing keeps the last match.
  TargetSearchOutcome FindinTarget(std::string_view target, std::string_view text, bool first,
                                   bool withComplement, const LocalizedTexts& texts);

  // 1-based start of the last match; empty before the first match of a search.
  std::optional<std::int64_t> lastMatch() const { return lastMatch_; }
  void forget() { lastMatch_.reset(); }

 private:
  std::optional<std::int64_t> lastMatch_;
};

}  // namespace quillon
