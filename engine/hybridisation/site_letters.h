#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Target letters read eight at a time, one byte each, in a 64-bit word: what the match search
// does for each of its millions of candidate sites, kept inline so that the per-site checks
// cost no call.
namespace quillon::site_letters {

// Eight target letters, the first in the lowest byte, with lower case folded to upper case.
// Only a lower-case letter folds onto a letter: any other byte that changes lands on no base.
inline std::uint64_t eightBytes(const char* at) {
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, at, sizeof bytes);
  if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
  return bytes & 0xDFDFDFDFDFDFDFDFULL;
}

// The high bit of each byte of `bytes` that differs from the one of `letters` where `cared` has
// its high bit, and of each byte where `always` has it.
inline std::uint64_t differences(std::uint64_t bytes, std::uint64_t letters, std::uint64_t cared,
                                 std::uint64_t always) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t x = bytes ^ letters;
  return ((((x & kLow7) + kLow7) | x) & cared) | always;
}

// The high bit of each byte that is zero.
inline std::uint64_t zeroBytes(std::uint64_t bytes) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  return ~(((bytes & kLow7) + kLow7) | bytes | kLow7);
}

// The high bit of each byte that is A, C, G or T.
inline std::uint64_t plainBases(std::uint64_t bytes) {
  constexpr std::uint64_t kEach = 0x0101010101010101ULL;
  return zeroBytes(bytes ^ ('A' * kEach)) | zeroBytes(bytes ^ ('C' * kEach)) |
         zeroBytes(bytes ^ ('G' * kEach)) | zeroBytes(bytes ^ ('T' * kEach));
}

// The number of bytes with their high bit set, when no other bit is: a multiplication sums the
// eight bits into the top byte, without relying on a population-count instruction.
inline std::uint64_t highBitCount(std::uint64_t highBits) {
  return ((highBits >> 7) * 0x0101010101010101ULL) >> 56;
}

}  // namespace quillon::site_letters
