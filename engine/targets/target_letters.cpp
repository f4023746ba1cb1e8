#include "engine/targets/target_letters.h"

#include <algorithm>
#include <array>

namespace quillon {
namespace {

// What each byte becomes in the target; 0 drops it.
constexpr std::array<char, 256> makeTargetLetterTable() {
  std::array<char, 256> table{};
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    table[static_cast<unsigned char>(letter)] = 'N';
    table[static_cast<unsigned char>(letter - 'A' + 'a')] = 'n';
  }
  for (const char code : kTargetCodes) table[static_cast<unsigned char>(code)] = code;
  table['U'] = 'T';
  table['u'] = 't';
  return table;
}

constexpr std::array<char, 256> kTargetLetter = makeTargetLetterTable();

char targetLetter(char c) { return kTargetLetter[static_cast<unsigned char>(c)]; }

}  // namespace

// One pass that counts and one that copies into a result of the exact size: a chromosome's
// text then needs no more memory than its bases beside it.
std::string targetLetters(std::string_view text) {
  const auto isKept = [](char c) { return targetLetter(c) != 0; };
  std::string bases(static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isKept)),
                    '\0');
  char* out = bases.data();
  for (const char c : text) {
    // Written unconditionally, kept by advancing: no branch to mispredict on line ends. A
    // dropped byte after the last base writes the terminating null, which holds 0 already.
    const char letter = targetLetter(c);
    *out = letter;
    out += letter != 0 ? 1 : 0;
  }
  return bases;
}

}  // namespace quillon
