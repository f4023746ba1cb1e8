#pragma once

#include <string_view>

namespace quillon {

// The project's addresses on the web. The application never goes there on its own: they are
// opened in the user's browser, and only when the user asks (the about box, the Help menu).
inline constexpr std::string_view kProjectPageUrl = "https://github.com/quillon-app/quillon";
// Where users report problems and send suggestions.
inline constexpr std::string_view kIssuesPageUrl = "https://github.com/quillon-app/quillon/issues";

}  // namespace quillon
