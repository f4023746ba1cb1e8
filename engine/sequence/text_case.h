#pragma once

#include <string>
#include <string_view>

namespace quillon {

// The list compares IDs, names, owners and family labels ignoring letter case, as users
// expect from a spreadsheet; only ASCII letters fold, other bytes compare as they are.

char foldCase(char c);
std::string foldCase(std::string_view text);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

// -1, 0 or 1, byte order after folding ASCII letters.
int compareIgnoringCase(std::string_view a, std::string_view b);

// Whether `folded` (already folded with foldCase) occurs in `text` ignoring case.
bool containsFolded(std::string_view text, std::string_view folded);

}  // namespace quillon
