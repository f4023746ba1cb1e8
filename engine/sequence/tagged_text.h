#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/sequence/color.h"
#include "engine/sequence/fast_string.h"

namespace quillon {

// The flat tagged-text notation of every file the system writes:
// "<" + tag + ">" + value + "</" + tag + ">", with no attributes and no escaping.

std::string XMLentry(std::string_view tag, std::string_view value);
std::string XMLentry(std::string_view tag, const char* value);
std::string XMLentry(std::string_view tag, const std::string& value);
std::string XMLentry(std::string_view tag, bool value);  // "True" / "False"
std::string XMLentry(std::string_view tag, int value);
std::string XMLentry(std::string_view tag, std::int64_t value);
std::string XMLentry(std::string_view tag, double value);
std::string XMLentry(std::string_view tag, float value);

// The value between the first "<tag>" and the first "</tag>", both found ignoring case;
// the empty string when it is missing. A missing opening tag with a present closing one
// gives the text from position length(tag) + 2 up to the closing tag.
std::string parseXML(std::string_view tag, std::string_view text);

// The same with both searches from the 1-based `position`; afterwards `position` is just
// past the closing tag's "<", or 1 when the closing tag was not found, so repeated calls
// walk through a list of entries with the same tag.
std::string parseXML(std::string_view tag, std::string_view text, std::int64_t& position);

// Case-sensitive forms on a buffer, for large files.
std::string parseQKFastStringXML(std::string_view tag, const QKFastString& text);
std::string parseQKFastStringXML(std::string_view tag, const QKFastString& text,
                                 std::int64_t& position);

// Colours are written as red/green/blue in decimal; a missing or non-numeric field reads 0.
RGBColor Text2RGB(std::string_view text);
std::string RGB2text(const RGBColor& color);

}  // namespace quillon
