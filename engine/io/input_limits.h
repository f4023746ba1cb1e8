#pragma once

#include <cstdint>
#include <string>

namespace quillon {

// How much each kind of file may hold. The limits lie far above anything real and keep a
// mistaken or damaged file (a whole genome assembly, a disk image, a runaway export) from
// exhausting the memory: the readers refuse beyond them with a message that says the limit.

// The longest real chromosomes hold about 250 million bases; GenBank and EMBL files spend
// about a third more bytes than bases on position numbers, blanks and line ends.
inline constexpr std::int64_t kMaxTargetBases = 300'000'000;
inline constexpr std::int64_t kMaxTargetFileBytes = 400'000'000;

// Lists kept by hand hold thousands of primers; a native list spends about a kilobyte on a
// primer with its quality ratings. Each primer in memory takes about as much again.
inline constexpr std::int64_t kMaxPrimersInList = 200'000;
inline constexpr std::int64_t kMaxPrimerFileBytes = 250'000'000;

// Enzyme list files and REBASE data files hold a few thousand enzymes in a few megabytes.
inline constexpr std::int64_t kMaxEnzymeFileBytes = 16'000'000;

// "1,234,567": counts and sizes in the messages about these limits.
std::string groupedDigits(std::int64_t count);

// "400 MB" for whole millions of bytes, "1,073,741,824 bytes" otherwise.
std::string byteCountText(std::int64_t bytes);

}  // namespace quillon
