#pragma once

#include <string>
#include <string_view>

namespace quillon {

// Files written on older Macs use Mac Roman and CR line ends; files from Windows use
// CR LF. Readers pass their text through these so that every origin reads the same.

bool isValidUtf8(std::string_view bytes);

// Every byte read as Mac Roman; ASCII stays as it is.
std::string macRomanToUtf8(std::string_view bytes);

// The text itself when it is valid UTF-8, otherwise its Mac Roman reading: a byte sequence
// that is not UTF-8 is far more likely an old Mac file than anything else.
std::string decodeUtf8OrMacRoman(std::string_view bytes);

// CR LF and lone CR become LF.
std::string normaliseLineEnds(std::string_view text);

// The text without a leading UTF-8 byte order mark.
std::string_view withoutByteOrderMark(std::string_view text);

}  // namespace quillon
