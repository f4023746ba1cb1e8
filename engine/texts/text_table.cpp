/*
 * Parses a language's text table line by line into a map keyed by full key, with a separate list
 * that keeps the keys in line order. decodeTableText turns the escaped text after the tab into the
 * stored text.
 */
#include "engine/texts/text_table.h"

namespace quillon {

TextTable TextTable::fromLines(std::span<const std::string_view> lines) {
  TextTable table;
  for (std::string_view line : lines) {
    // The carriage return is removed before the blank-line test, so a line holding only "\r"
    // counts as blank.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t tab = line.find('\t');
    // A tab in the first position would give an empty key, so that line is passed over like one
    // without a tab.
    if (tab == std::string_view::npos || tab == 0) continue;
    std::string key(line.substr(0, tab));
    // Checking before emplace keeps the first text, and also stops a duplicate key from being
    // added to keys_ a second time.
    if (table.texts_.contains(key)) continue;
    table.texts_.emplace(key, decodeTableText(line.substr(tab + 1)));
    table.keys_.push_back(std::move(key));
  }
  return table;
}

// The transparent std::less<> comparator lets a string_view be looked up directly, without
// building a temporary std::string.
const std::string* TextTable::find(std::string_view fullKey) const {
  const auto entry = texts_.find(fullKey);
  return entry == texts_.end() ? nullptr : &entry->second;
}

std::string decodeTableText(std::string_view escaped) {
  std::string text;
  text.reserve(escaped.size());
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    const char c = escaped[i];
    // At the last character, next is '\0', so a trailing backslash is kept as it is.
    const char next = i + 1 < escaped.size() ? escaped[i + 1] : '\0';
    // Example: the three characters backslash, backslash, t become one backslash and then a
    // literal 't'. The escape pair is used up before the 't' is read.
    if (c == '\\' && (next == 't' || next == 'n' || next == '\\')) {
      text += next == 't' ? '\t' : next == 'n' ? '\n' : '\\';
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace quillon
