/*
 * Searches text in a target ignoring case, optionally also its complement, and TargetSearch
 * remembers the last hit so that repeated calls step forward. FindTextInTarget turns a 1-based
 * start into an offset, searches directly and, for IUPAC text, for the complement too, keeping the
 * earlier hit. FindinTarget starts after the last match unless `first` resets it, and turns the
 * 1-based hit into a 0-based selection.
 */
#include "engine/targets/target_search.h"

#include <algorithm>
#include <functional>

#include "engine/sequence/iupac.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/sequence/text_case.h"
#include "engine/texts/search_messages.h"

namespace quillon {
namespace {

// The hash must fold case exactly like FoldedEqual: letters the searcher treats as equal, such as
// 'a' and 'A', need the same hash.
struct FoldedHash {
  std::size_t operator()(char c) const { return static_cast<unsigned char>(foldCase(c)); }
};
struct FoldedEqual {
  bool operator()(char a, char b) const { return foldCase(a) == foldCase(b); }
};

// 1-based position of `needle` in `haystack` at or after the 0-based `from`. Boyer-Moore-
// Horspool keeps a search through a chromosome-sized target to a fraction of its length.
std::optional<std::int64_t> findIgnoringCase(std::string_view haystack, std::string_view needle,
                                             std::size_t from) {
  // An empty needle or a start at or past the end finds nothing.
  if (needle.empty() || from >= haystack.size()) return std::nullopt;
  const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end(), FoldedHash{},
                                                    FoldedEqual{});
  const auto hit =
      std::search(haystack.begin() + static_cast<std::ptrdiff_t>(from), haystack.end(), searcher);
  if (hit == haystack.end()) return std::nullopt;
  return static_cast<std::int64_t>(hit - haystack.begin()) + 1;
}

std::optional<std::int64_t> earlier(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
  if (a && b) return std::min(*a, *b);
  return a ? a : b;
}

}  // namespace

std::optional<std::int64_t> FindTextInTarget(std::string_view target, std::string_view text,
                                             std::int64_t start, bool withComplement) {
  // A start below 1 counts as 1. For example, start 5 gives offset 4.
  const std::size_t from = static_cast<std::size_t>(std::max<std::int64_t>(start, 1) - 1);
  const auto direct = findIgnoringCase(target, text, from);
  // Only IUPAC text is complemented, and a hit of either strand counts.
  if (!withComplement || !isIupacText(text)) return direct;
  return earlier(direct, findIgnoringCase(target, complement(text), from));
}

TargetSearchOutcome TargetSearch::FindinTarget(std::string_view target, std::string_view text,
                                               bool first, bool withComplement,
                                               const LocalizedTexts& texts) {
  if (first) lastMatch_.reset();
  // The next search begins one past the last hit's start, so overlapping matches are found. For
  // example, a hit at 10 resumes at 11.
  const std::int64_t start = lastMatch_ ? *lastMatch_ + 1 : 1;
  const auto found = FindTextInTarget(target, text, start, withComplement);
  // The message is told whether an earlier match existed, so it can tell "no more" apart from
  // "none".
  if (!found) return {std::nullopt, SearchNotFoundMessage(text, lastMatch_.has_value(), texts)};
  lastMatch_ = found;
  // For example, a hit at 1-based 10 selects from 0-based 9 for the text's length.
  return {TargetSelection{*found - 1, static_cast<std::int64_t>(text.size())}, {}};
}

}  // namespace quillon
