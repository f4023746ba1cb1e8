#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/sequence/fast_string.h"

namespace quillon {

inline constexpr std::string_view kPlainAlphabet = "aAcCgGtT";
// Upper-case I (inosine) is a code; lower-case i is not.
inline constexpr std::string_view kDegenerateAlphabet = "ACGTMRWSYKVHDBNIacgtmrwsykvhdbn";

// Normalises pasted or loaded text: RNA reads as DNA, then everything outside the
// alphabet (spaces, digits, line ends, other letters) goes. Case is kept.
std::string trimTarget(QKFastString buffer, bool degenerateAllowed);
std::string trimTarget(std::string_view text, bool degenerateAllowed);

// Reverse complement; characters without a complement (U, digits, "-") are dropped.
std::string complement(std::string_view sequence);
std::string reverse(std::string_view sequence);
// Letters swap case; other characters stay as they are.
std::string invertcase(std::string_view sequence);

// Percentage of C and G (S does not count); 0 for an empty sequence.
float GCcomposition(const QKFastString& buffer);
// The same from a count: `gcCount` G or C among `length` letters, in the 32-bit arithmetic of
// every GC percent; 0 for length 0.
float GCpercentOf(std::int64_t gcCount, std::int64_t length);
float GCcomposition(std::string_view sequence);
std::int64_t GCnumber(std::string_view sequence);

// Case-segment index: "U" or "L" for the first base, then the 1-based positions where
// the case changes, ending with length + 1 (ACGTacgtAC gives U,5,9,11).
std::string FindUpperAndLowercasesBoundaries(std::string_view sequence);

// First position at or after `start` holding one of ATCGN in the given case;
// length + 1 when there is none. Degenerate codes never make a boundary.
std::int64_t SearchNextLowerAndUppercaseBoundary(std::string_view sequence, bool upper,
                                                 std::int64_t start);

// Position of the first exact occurrence of the upper-case `primer` in `target` at or
// after `start`; 0 when none.
std::int64_t perfect_match(const QKFastDNA& target, std::int64_t start, std::string_view primer);

// A length with its unit: 750 bp, 3 kb.
std::string FormatBasePairNumber(std::int64_t bases);

// Mean of values[first..last] (last = -1 means the last entry), 0 when the sum is below 1.
// The range is clamped to the array, so a caller's window past the end reads what exists.
float avg(std::span<const int> values, std::int64_t first, std::int64_t last);

}  // namespace quillon
