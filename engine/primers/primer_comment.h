#pragma once

#include <string>
#include <string_view>

#include "engine/texts/localized_texts.h"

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

// The comment a primer designed here starts with: when, by which version, against which
// target ("2026-12-13: designed by Quillon 1.0 against lambda").
std::string DesignedPrimerComment(std::string_view date, std::string_view version,
                                  std::string_view targetName, const LocalizedTexts& texts);

}  // namespace quillon
