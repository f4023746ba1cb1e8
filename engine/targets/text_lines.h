#pragma once

#include <cstddef>
#include <string_view>

namespace quillon {

// Searches shared by the text readers. The text has LF line ends only (normaliseLineEnds)
// and every comparison ignores ASCII letter case, as the file formats' keywords do.

// Offset of the first occurrence of `needle` at or after `from`; npos when absent.
std::size_t findIgnoringCase(std::string_view text, std::string_view needle, std::size_t from = 0);

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);

// Offset of the first line at or after `from` that begins with `prefix`; npos when none.
// `from` itself counts as a line start only when it is 0 or follows a line end.
std::size_t findLineStartingWith(std::string_view text, std::string_view prefix,
                                 std::size_t from = 0);

// The line that starts at `lineStart`, without its line end.
std::string_view lineAt(std::string_view text, std::size_t lineStart);

// Offset just past the line end of the line holding `offset`; text.size() on the last line.
std::size_t nextLineStart(std::string_view text, std::size_t offset);

// The first line that holds something other than blanks; empty when there is none.
std::string_view firstNonBlankLine(std::string_view text);

}  // namespace quillon
