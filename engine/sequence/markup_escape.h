#pragma once

#include <string>
#include <string_view>

namespace quillon {

// Values written into the tagged-text list file: "&" becomes "&amp;", "<" "&lt;" and ">"
// "&gt;", so that no value can hold a tag the reader looks for ("<primer>", "</details>").
// Text without these characters is written unchanged, so older files read as before.
std::string escapeMarkup(std::string_view text);

// The reverse: exactly those three entities turn back into their characters; any other
// "&" (in files written before values were escaped) is kept as it is.
std::string unescapeMarkup(std::string_view text);

}  // namespace quillon
