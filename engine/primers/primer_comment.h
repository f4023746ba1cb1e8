#pragma once

#include <string>
#include <string_view>

namespace quillon {

// A primer's details cell holds the quality tagged text followed by the user's comment in
// a COMMENT element, with every line break stored as "%LF%". The comment is kept escaped
// (see escapeMarkup) inside the cell so that a typed "</COMMENT>" cannot end it early.

inline constexpr std::string_view kCommentLineBreak = "%LF%";

// The comment as stored: unescaped, line breaks still "%LF%". Empty when there is none.
std::string PrimerCommentText(std::string_view details);

// The comment with its line breaks restored, as the comment field shows it.
std::string PrimerCommentForDisplay(std::string_view details);

// `details` with its COMMENT element holding `comment` (line breaks of any platform become
// "%LF%"); the quality text around it is kept, and an element is appended when missing.
std::string DetailsWithComment(std::string_view details, std::string_view comment);

}  // namespace quillon
