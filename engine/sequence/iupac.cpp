/*
 * Looks up IUPAC nucleotide letters in the code tables, counts how many plain sequences a
 * degenerate primer stands for, and lists them. getdegeneracy caps the count using the caller's
 * limit, and ResolveDegeneratePrimer sizes its list from that capped count.
 */
#include "engine/sequence/iupac.h"

#include <algorithm>
#include <cctype>

namespace quillon {

int iupacIndex(char letter) {
  // Case is folded first, so lowercase letters find the same code; a letter not in the table gives
  // -1.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (int i = 0; i < static_cast<int>(IUPAC_codes.size()); ++i) {
    if (IUPAC_codes[static_cast<std::size_t>(i)] == upper) return i;
  }
  return -1;
}

bool isIupacText(std::string_view text) {
  // The empty text is not IUPAC text.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return iupacIndex(c) >= 0; });
}

namespace {

int degeneracyOf(char letter) {
  const int index = iupacIndex(letter);
  // A letter outside the table counts as one choice, so it never changes the product.
  return index < 0 ? 1 : IUPAC_degeneracy[static_cast<std::size_t>(index)];
}

}  // namespace

std::int64_t getdegeneracy(std::string_view sequence, std::int64_t degAnalysisLimit) {
  // Compared before multiplying: with a limit near the largest count the product itself
  // would overflow. The answer saturates at the limit + 1, which itself cannot overflow.
  const std::int64_t limit = std::min(degAnalysisLimit, kLargestVariantCount - 1);
  std::int64_t count = 1;
  for (char letter : sequence) {
    const int degeneracy = degeneracyOf(letter);
    // Dividing instead of multiplying avoids overflow. With degeneracies 2 then 4 and a limit of
    // 5, the count reaches 2, then 2 > 5 / 4 stops the loop and returns 6.
    if (count > limit / degeneracy) return limit + 1;
    count *= degeneracy;
  }
  return count;
}

std::vector<std::string> ResolveDegeneratePrimer(std::string_view sequence,
                                                 std::int64_t degAnalysisLimit) {
  const std::int64_t count = getdegeneracy(sequence, degAnalysisLimit);
  // Element 0 is left empty, and the variants are numbered 1..count.
  std::vector<std::string> variants(static_cast<std::size_t>(count + 1));
  for (std::int64_t j = 1; j <= count; ++j) {
    std::string& variant = variants[static_cast<std::size_t>(j)];
    variant.reserve(sequence.size());
    // j is read as a mixed-radix number with one digit per IUPAC letter, first letter least
    // significant. With two letters of two equivalents each, j = 1, 2, 3, 4 pick (second, first),
    // (first, second), (second, second) and (first, first).
    std::int64_t rest = j;
    for (char letter : sequence) {
      const int index = iupacIndex(letter);
      if (index < 0) {
        variant += letter;
        continue;
      }
      const std::string_view equivalents = IUPAC_equiv[static_cast<std::size_t>(index)];
      const auto size = static_cast<std::int64_t>(equivalents.size());
      variant += equivalents[static_cast<std::size_t>(rest % size)];
      rest /= size;
    }
  }
  return variants;
}

}  // namespace quillon
