#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The interface texts of one language by full key ("Mulltilinguisme.TNo"), read from lines in the
// form of resources/texts/*.tsv. Texts are kept exactly, spaces at both ends included.
class TextTable {
 public:
  TextTable() = default;

  // An entry line is the key, a tab, then the escaped text. Comments (#), blank lines and lines
  // without a tab are not entries and are passed over; the build already refuses them in the
  // shipped tables. A trailing carriage return, left by an editor, is not part of the text.
  // When a key comes twice the first text stays.
  static TextTable fromLines(std::span<const std::string_view> lines);

  // The text of the key, or nullptr when the table has no entry for it.
  const std::string* find(std::string_view fullKey) const;

  // Every key, in the order of the lines.
  const std::vector<std::string>& keys() const { return keys_; }
  std::size_t size() const { return keys_.size(); }

 private:
  std::vector<std::string> keys_;
  std::map<std::string, std::string, std::less<>> texts_;
};

// The text of a table line: "\t" is a tab, "\n" a line break and "\\" one backslash. Any other
// backslash stands for itself, so a text keeps a backslash even when its writer forgot to
// double it.
std::string decodeTableText(std::string_view escaped);

}  // namespace quillon
