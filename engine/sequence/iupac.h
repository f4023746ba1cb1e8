#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The IUPAC nucleotide codes. The letters of each equivalence are in the order that
// the expansion of degenerate sequences depends on.
inline constexpr std::array<char, 16> IUPAC_codes = {'A', 'T', 'C', 'G', 'M', 'R', 'W', 'S',
                                                     'Y', 'K', 'V', 'H', 'D', 'B', 'N', 'I'};
inline constexpr std::array<int, 16> IUPAC_degeneracy = {1, 1, 1, 1, 2, 2, 2, 2,
                                                         2, 2, 3, 3, 3, 3, 4, 4};
inline constexpr std::array<std::string_view, 16> IUPAC_equiv = {
    "A",  "T",  "C",   "G",   "AC",  "AG",  "AT",   "GC",
    "TC", "GT", "ACG", "ACT", "AGT", "GCT", "ATCG", "ATCG"};

// Index of `letter` in IUPAC_codes, ignoring case; -1 for a letter outside the codes.
int iupacIndex(char letter);

// Whether every character of `text` is one of the codes, in either case: only such a text
// has a reverse complement worth searching (a digit or a U has no partner, and dropping it
// would leave a shorter text that matches where the user's text does not). False when empty.
bool isIupacText(std::string_view text);

// Variant counts saturate below the largest 64-bit integer: a limit above this reads as it.
inline constexpr std::int64_t kLargestVariantCount = std::int64_t{1} << 62;

// Number of plain variants of `sequence`, or degAnalysisLimit + 1 as soon as the
// product passes the limit (at most kLargestVariantCount, so no limit overflows). A letter
// outside the codes counts as one variant of itself.
std::int64_t getdegeneracy(std::string_view sequence, std::int64_t degAnalysisLimit);

// The plain variants at indexes 1..getdegeneracy (index 0 stays empty), upper case.
// A letter outside the codes is kept as it is in every variant.
std::vector<std::string> ResolveDegeneratePrimer(std::string_view sequence,
                                                 std::int64_t degAnalysisLimit);

}  // namespace quillon
