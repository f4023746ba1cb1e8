/*
 * Case-insensitive searches over text with LF line ends. lowerAscii folds only A to Z, so other
 * bytes must match exactly. findLineStartingWith steps from line start to line start with
 * nextLineStart and tests each line with startsWithIgnoringCase; lineAt and firstNonBlankLine cut
 * lines out the same way.
 */
#include "engine/targets/text_lines.h"

#include <algorithm>

namespace quillon {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(char a, char b) { return lowerAscii(a) == lowerAscii(b); }

}  // namespace

std::size_t findIgnoringCase(std::string_view text, std::string_view needle, std::size_t from) {
  // A `from` past the end gives npos rather than an iterator outside the text; `from == size` is
  // allowed and then finds only an empty needle.
  if (from > text.size()) return std::string_view::npos;
  const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                 needle.begin(), needle.end(), equalIgnoringCase);
  // std::search returns its first iterator for an empty needle, so an empty needle is found at
  // `from` itself, even at the end of the text.
  if (found == text.end() && !needle.empty()) return std::string_view::npos;
  return static_cast<std::size_t>(found - text.begin());
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), equalIgnoringCase);
}

std::size_t findLineStartingWith(std::string_view text, std::string_view prefix, std::size_t from) {
  std::size_t lineStart = from;
  // A `from` inside a line moves on to the next line start: for "ab\ncd" and from 1, text[0] is
  // 'a', so the search starts at 3.
  if (lineStart > 0 && lineStart <= text.size() && text[lineStart - 1] != '\n') {
    lineStart = nextLineStart(text, lineStart);
  }
  while (lineStart < text.size()) {
    if (startsWithIgnoringCase(text.substr(lineStart), prefix)) return lineStart;
    lineStart = nextLineStart(text, lineStart);
  }
  return std::string_view::npos;
}

std::string_view lineAt(std::string_view text, std::size_t lineStart) {
  if (lineStart >= text.size()) return {};
  const std::string_view rest = text.substr(lineStart);
  return rest.substr(0, rest.find('\n'));
}

std::size_t nextLineStart(std::string_view text, std::size_t offset) {
  const std::size_t lineEnd = text.find('\n', offset);
  // A last line without a line end ends at text.size(), which stops the callers' loops.
  return lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
}

std::string_view firstNonBlankLine(std::string_view text) {
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    const std::string_view line = lineAt(text, lineStart);
    // Blanks are only spaces and tabs.
    if (line.find_first_not_of(" \t") != std::string_view::npos) return line;
    lineStart = nextLineStart(text, lineStart);
  }
  return {};
}

}  // namespace quillon
