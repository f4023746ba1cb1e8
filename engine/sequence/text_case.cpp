/*
 * ASCII-only case folding, and the equality, ordering and substring tests built on it for the
 * list's comparisons. Only A to Z are folded; every other byte, including non-ASCII bytes,
 * compares as it is.
 */
#include "engine/sequence/text_case.h"

#include <algorithm>

namespace quillon {

char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string foldCase(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = foldCase(c);
  return folded;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The size test comes first, so strings of different lengths are unequal without comparing any
  // characters.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return foldCase(x) == foldCase(y);
         });
}

int compareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(foldCase(a[i]));
    const auto y = static_cast<unsigned char>(foldCase(b[i]));
    // Folded bytes compare as unsigned values, so "apple" sorts before "Banana" (a < b). When one
    // string is a prefix of the other, the shorter one sorts first: "ab" comes before "abc".
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool containsFolded(std::string_view text, std::string_view folded) {
  // An empty needle is found in any text, including an empty one.
  if (folded.empty()) return true;
  const auto hit = std::search(text.begin(), text.end(), folded.begin(), folded.end(),
                               [](char x, char y) { return foldCase(x) == y; });
  return hit != text.end();
}

}  // namespace quillon
