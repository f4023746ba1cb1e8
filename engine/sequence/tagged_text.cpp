/*
 * Writes and reads the flat "<tag>value</tag>" notation. The XMLentry overloads turn each value
 * type into text and wrap it in the tags. The parseXML and parseQKFastStringXML forms find the
 * opening and closing tags from a 1-based position and cut out the value through the shared
 * valueBetween. The position argument lets a caller step through repeated entries, and colours
 * travel as "r/g/b" text.
 */
#include "engine/sequence/tagged_text.h"

#include <algorithm>
#include <cctype>

#include "engine/sequence/number_text.h"

namespace quillon {
namespace {

bool sameLetterIgnoringCase(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// 1-based position of `needle` at or after `start`, ignoring ASCII case; 0 when absent.
std::int64_t findIgnoringCase(std::string_view haystack, std::string_view needle,
                              std::int64_t start) {
  // The start is 1-based and clamped to at least 1, so starts of 0 and 1 both search from the
  // first character; the result is 1-based as well.
  const std::int64_t from = std::max<std::int64_t>(start, 1) - 1;
  // An empty needle, or a start past the end of the text, counts as absent.
  if (needle.empty() || from >= static_cast<std::int64_t>(haystack.size())) return 0;
  const auto tail = haystack.substr(static_cast<std::size_t>(from));
  const auto hit =
      std::search(tail.begin(), tail.end(), needle.begin(), needle.end(), sameLetterIgnoringCase);
  if (hit == tail.end()) return 0;
  return from + (hit - tail.begin()) + 1;
}

std::string openingTag(std::string_view tag) { return "<" + std::string(tag) + ">"; }
std::string closingTag(std::string_view tag) { return "</" + std::string(tag) + ">"; }

// Shared by every reader: the value runs from just past where the opening tag would
// end up to the closing tag.
std::string valueBetween(std::string_view text, std::string_view tag, std::int64_t opening,
                         std::int64_t closing) {
  // opening and closing are 1-based positions of each tag's "<", and the value runs from opening +
  // length(tag) + 2 for closing - start characters. Trace "<a>xy</a>" with tag "a": opening is 1,
  // start is 4, closing is 6, so the count is 2, covering "xy".
  const std::int64_t start = opening + static_cast<std::int64_t>(tag.size()) + 2;
  const CutRange cut = clampCut(start, closing - start, static_cast<std::int64_t>(text.size()));
  return std::string(
      text.substr(static_cast<std::size_t>(cut.offset), static_cast<std::size_t>(cut.count)));
}

}  // namespace

std::string XMLentry(std::string_view tag, std::string_view value) {
  std::string entry = openingTag(tag);
  entry.append(value);
  entry += closingTag(tag);
  return entry;
}
std::string XMLentry(std::string_view tag, const char* value) {
  return XMLentry(tag, std::string_view(value));
}
std::string XMLentry(std::string_view tag, const std::string& value) {
  return XMLentry(tag, std::string_view(value));
}
std::string XMLentry(std::string_view tag, bool value) {
  return XMLentry(tag, std::string_view(value ? "True" : "False"));
}
std::string XMLentry(std::string_view tag, int value) {
  return XMLentry(tag, std::to_string(value));
}
std::string XMLentry(std::string_view tag, std::int64_t value) {
  return XMLentry(tag, std::to_string(value));
}
std::string XMLentry(std::string_view tag, double value) {
  // numberToText gives the shortest form that reads back to the same double, so textToNumber
  // recovers the written value.
  return XMLentry(tag, numberToText(value));
}
std::string XMLentry(std::string_view tag, float value) {
  return XMLentry(tag, numberToText(value));
}

std::string parseXML(std::string_view tag, std::string_view text) {
  std::int64_t position = 1;
  return parseXML(tag, text, position);
}

std::string parseXML(std::string_view tag, std::string_view text, std::int64_t& position) {
  const std::int64_t opening = findIgnoringCase(text, openingTag(tag), position);
  const std::int64_t closing = findIgnoringCase(text, closingTag(tag), position);
  // Both tags are searched from the same position. Trace "<p>1</p><p>2</p>": the first call finds
  // the tags at 1 and 5, returns "1" and sets position 6. The second call finds them at 9 and 13,
  // returns "2" and sets position 14.
  position = closing == 0 ? 1 : closing + 1;
  return valueBetween(text, tag, opening, closing);
}

std::string parseQKFastStringXML(std::string_view tag, const QKFastString& text) {
  std::int64_t position = 1;
  return parseQKFastStringXML(tag, text, position);
}

std::string parseQKFastStringXML(std::string_view tag, const QKFastString& text,
                                 std::int64_t& position) {
  // inStr on the buffer matches case exactly, unlike findIgnoringCase in the string_view form.
  const std::int64_t opening = text.inStr(position, openingTag(tag));
  const std::int64_t closing = text.inStr(position, closingTag(tag));
  position = closing == 0 ? 1 : closing + 1;
  return valueBetween(text.GetString(), tag, opening, closing);
}

RGBColor Text2RGB(std::string_view text) {
  std::uint8_t channels[3] = {0, 0, 0};
  for (auto& channel : channels) {
    const auto slash = text.find('/');
    const auto field = text.substr(0, slash);
    // Each field is read as an integer and clamped to 0..255. Trace "300/x": red becomes 255, the
    // field x reads as 0, and the loop stops because no slash follows, so blue keeps its 0. Fewer
    // than three fields leave the later channels at 0.
    channel = static_cast<std::uint8_t>(std::clamp<std::int64_t>(textToInteger(field), 0, 255));
    if (slash == std::string_view::npos) break;
    text.remove_prefix(slash + 1);
  }
  return {channels[0], channels[1], channels[2]};
}

std::string RGB2text(const RGBColor& color) {
  return std::to_string(color.red) + "/" + std::to_string(color.green) + "/" +
         std::to_string(color.blue);
}

}  // namespace quillon
