/*
 * Basic sequence operations shared across the engine: cleaning text to an alphabet, reverse
 * complement, case inversion, GC counts, the case-segment index, length formatting and a clamped
 * mean. The per-character work uses 256-entry byte tables indexed by unsigned char, so cleaning,
 * complementing and GC counting cost one lookup per byte even over a whole genome.
 */
#include "engine/sequence/sequence_ops.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace quillon {
namespace {

// Complement of each letter, 0 for characters that have none.
constexpr std::array<char, 256> makeComplementTable() {
  std::array<char, 256> table{};
  constexpr std::string_view from = "ATCGMKRYBVDHWSNI";
  constexpr std::string_view to = "TAGCKMYRVBHDWSNI";
  for (std::size_t i = 0; i < from.size(); ++i) {
    table[static_cast<unsigned char>(from[i])] = to[i];
    // Each lower-case letter maps to the lower case of its partner, so complementing keeps case:
    // "aC" reversed is "Ca", which complements to "Gt".
    table[static_cast<unsigned char>(from[i] - 'A' + 'a')] = static_cast<char>(to[i] - 'A' + 'a');
  }
  return table;
}
constexpr auto kComplement = makeComplementTable();

constexpr bool isGC(char c) { return c == 'C' || c == 'G' || c == 'c' || c == 'g'; }

bool isBoundaryLetter(char c, bool upper) {
  constexpr std::string_view kUpper = "ATCGN";
  constexpr std::string_view kLower = "atcgn";
  // Only the four bases and N in the asked case end a segment; searching "acMgt" for upper case
  // finds none and returns 6, because M is a degenerate code.
  return (upper ? kUpper : kLower).find(c) != std::string_view::npos;
}

// Rounds half away from zero, as number patterns do.
std::int64_t roundHalfAway(double value) { return static_cast<std::int64_t>(std::llround(value)); }

std::string scientificWholeMantissa(double value) {
  // Trace 1500 kb: the exponent is 3 and 1.5 rounds to 2, giving "2E3". Trace 9960 kb: 9.96 rounds
  // to 10, which the step below turns into "1E4".
  int exponent = static_cast<int>(std::floor(std::log10(value)));
  std::int64_t mantissa = roundHalfAway(value / std::pow(10.0, exponent));
  // Rounding can carry the mantissa to 10; this keeps it to a single digit by moving the carry
  // into the exponent.
  if (mantissa >= 10) {
    mantissa /= 10;
    ++exponent;
  }
  return std::to_string(mantissa) + "E" + std::to_string(exponent);
}

}  // namespace

std::string trimTarget(QKFastString buffer, bool degenerateAllowed) {
  return trimTarget(std::string_view(buffer.GetString()), degenerateAllowed);
}

// One pass that counts and one that copies into a result of the exact size: a chromosome's
// text then needs no more memory than its cleaned bases beside it.
std::string trimTarget(std::string_view text, bool degenerateAllowed) {
  std::array<char, 256> kept{};  // what each byte becomes; 0 drops it
  for (const char c : degenerateAllowed ? kDegenerateAlphabet : kPlainAlphabet) {
    kept[static_cast<unsigned char>(c)] = c;
  }
  // u and U take the entries of t and T, which both alphabets hold, so RNA reads as DNA and keeps
  // its case.
  kept['u'] = kept['t'];
  kept['U'] = kept['T'];
  const auto isKept = [&kept](char c) { return kept[static_cast<unsigned char>(c)] != 0; };
  std::string cleaned;
  // The first pass only counts kept bytes, so the result is reserved at its exact final size.
  cleaned.reserve(static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isKept)));
  for (const char c : text) {
    if (isKept(c)) cleaned += kept[static_cast<unsigned char>(c)];
  }
  return cleaned;
}

std::string complement(std::string_view sequence) {
  std::string result;
  result.reserve(sequence.size());
  for (auto it = sequence.rbegin(); it != sequence.rend(); ++it) {
    const char paired = kComplement[static_cast<unsigned char>(*it)];
    // Bytes with a zero table entry are dropped, so the result can be shorter than the input:
    // "AC-G" read backwards is G, -, C, A, giving "CGT".
    if (paired != 0) result += paired;
  }
  return result;
}

std::string reverse(std::string_view sequence) {
  return std::string(sequence.rbegin(), sequence.rend());
}

std::string invertcase(std::string_view sequence) {
  std::string result(sequence);
  for (char& c : result) {
    const auto byte = static_cast<unsigned char>(c);
    // Codes above 91 are upper-cased, the others lower-cased: letters swap case.
    c = static_cast<char>(byte > 91 ? std::toupper(byte) : std::tolower(byte));
  }
  return result;
}

float GCcomposition(const QKFastString& buffer) {
  return GCpercentOf(buffer.CharSetCount("cgCG"), buffer.Length());
}

float GCpercentOf(std::int64_t gcCount, std::int64_t length) {
  // An empty sequence gives 0 rather than a division by zero. Otherwise the division is in float:
  // 3 of 8 gives 37.5.
  if (length == 0) return 0.0f;
  return static_cast<float>(gcCount) * 100.0f / static_cast<float>(length);
}

float GCcomposition(std::string_view sequence) { return GCcomposition(QKFastDNA(sequence)); }

std::int64_t GCnumber(std::string_view sequence) {
  // By table rather than by comparisons: whole genomes are counted at start.
  static constexpr std::array<std::uint8_t, 256> kIsGC = [] {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = isGC(static_cast<char>(c));
    return table;
  }();
  std::int64_t count = 0;
  // Each table entry is 0 or 1, so adding the entries counts C and G in either case.
  for (const char c : sequence) count += kIsGC[static_cast<unsigned char>(c)];
  return count;
}

std::int64_t SearchNextLowerAndUppercaseBoundary(std::string_view sequence, bool upper,
                                                 std::int64_t start) {
  const auto size = static_cast<std::int64_t>(sequence.size());
  // Positions are 1-based, so position i looks at sequence[i - 1]. A start below 1 is read as 1.
  for (std::int64_t i = std::max<std::int64_t>(start, 1); i <= size; ++i) {
    if (isBoundaryLetter(sequence[static_cast<std::size_t>(i - 1)], upper)) return i;
  }
  return size + 1;
}

std::string FindUpperAndLowercasesBoundaries(std::string_view sequence) {
  const auto end = static_cast<std::int64_t>(sequence.size()) + 1;
  // The sequence starts as "U" when it is empty or its first character equals its own upper case,
  // which holds for a digit as well as an upper-case letter.
  const bool startsUpper =
      sequence.empty() || std::toupper(static_cast<unsigned char>(sequence[0])) ==
                              static_cast<unsigned char>(sequence[0]);
  std::string result = startsUpper ? "U" : "L";
  bool upper = startsUpper;
  std::int64_t position = 1;
  // Each search looks for the opposite case from the last boundary. Trace "ACGTacgtAC": the first
  // lower-case base is at 5, the next upper-case one at 9, and there is no lower-case base after
  // that, so the search returns 11, giving "U,5,9,11". An empty sequence gives "U,1".
  do {
    position = SearchNextLowerAndUppercaseBoundary(sequence, !upper, position);
    result += "," + std::to_string(position);
    upper = !upper;
  } while (position != end);
  return result;
}

std::int64_t perfect_match(const QKFastDNA& target, std::int64_t start, std::string_view primer) {
  return target.inStr(start, primer);
}

std::string FormatBasePairNumber(std::int64_t bases) {
  if (bases < 1000) return std::to_string(bases) + " bp";
  const double kilobases = static_cast<double>(bases) / 1000.0;
  // Rounding is half away from zero: 1500 bp is 1.5 kb and gives "2 kb"; 999499 bp gives "999 kb".
  if (bases < 1000000) return std::to_string(roundHalfAway(kilobases)) + " kb";
  if (bases < 1000000000) return scientificWholeMantissa(kilobases) + " kb";
  return {};
}

float avg(std::span<const int> values, std::int64_t first, std::int64_t last) {
  const auto size = static_cast<std::int64_t>(values.size());
  // Trace: for values {2, 4, 6} with first 1 and last -1, last becomes 2, the sum is 10, and the
  // mean is 5. A first of -3 is clamped to 0, and a last of 10 is clamped to 2.
  if (last == -1) last = size - 1;
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, size - 1);
  if (last < first) return 0.0f;
  std::int64_t sum = 0;
  for (std::int64_t i = first; i <= last; ++i) sum += values[static_cast<std::size_t>(i)];
  if (sum < 1) return 0.0f;
  return static_cast<float>(sum) / static_cast<float>(last - first + 1);
}

}  // namespace quillon
