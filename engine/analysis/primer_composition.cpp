/*
 * Computes three figures from a primer's letters: the 3' moiety marked off by letter-case blocks,
 * the G/C count of its 3' tail, and the share of distinct triplets. The three functions are
 * independent of one another and keep no state.
 */
#include "engine/analysis/primer_composition.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "engine/sequence/number_text.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

// The moiety must be long enough to anneal on its own.
constexpr std::int64_t kShortestMoiety = 14;
constexpr std::size_t kEndStabilityBases = 6;

// Packs three upper-cased letters into one integer, a byte each, so the same triplet in any case
// gives the same key. The caller must leave three letters from `at`.
std::uint32_t tripletKey(std::string_view text, std::size_t at) {
  std::uint32_t key = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    key = (key << 8) |
          static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(text[at + k])));
  }
  return key;
}

}  // namespace

std::string_view threePrimeMoiety(std::string_view primer) {
  // The case-segment index reads "U,X,...,N+1"; a second number means a second block.
  const std::string blocks = FindUpperAndLowercasesBoundaries(primer);
  const auto first = blocks.find(',');
  const auto second = blocks.find(',', first + 1);
  if (first == std::string::npos || second == std::string::npos) return primer;
  const std::int64_t secondBlock = textToInteger(std::string_view(blocks).substr(first + 1));
  const auto length = std::ssize(primer);
  // For example, in a 20-letter primer whose second block starts at 6, 20 - 6 + 1 = 15 letters
  // remain, so the moiety is letters 6 to 20. If it started at 8, only 13 would remain and the
  // whole primer is kept.
  if (length - secondBlock + 1 < kShortestMoiety) return primer;
  return primer.substr(static_cast<std::size_t>(secondBlock - 1));
}

std::int64_t endStability(std::string_view primer) {
  // Primers shorter than six letters are counted whole.
  const std::size_t tail = std::min(primer.size(), kEndStabilityBases);
  return GCnumber(primer.substr(primer.size() - tail));
}

std::int64_t tripletComplexity(std::string_view text) {
  if (text.size() < 3) return 0;
  const std::size_t triplets = text.size() - 2;
  std::vector<std::uint32_t> keys(triplets);
  for (std::size_t i = 0; i < triplets; ++i) keys[i] = tripletKey(text, i);
  // Sorting brings equal keys together so unique can count them. For example, "AAAAA" has 3
  // triplets and 1 distinct key, giving 1 * 100 / 3 = 33.
  std::sort(keys.begin(), keys.end());
  const auto distinct = std::unique(keys.begin(), keys.end()) - keys.begin();
  return static_cast<std::int64_t>(distinct) * 100 / static_cast<std::int64_t>(triplets);
}

}  // namespace quillon
