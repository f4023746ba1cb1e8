#pragma once

#include <algorithm>
#include <string_view>

namespace quillon {

// True for A, C, G and T in either case: a base known for certain, as opposed to an ambiguity
// code or the N of an unknown base.
constexpr bool isPlainBase(char letter) {
  switch (letter) {
    case 'A':
    case 'C':
    case 'G':
    case 'T':
    case 'a':
    case 'c':
    case 'g':
    case 't':
      return true;
    default:
      return false;
  }
}

// True when every letter is a plain base. A primer copied from a stretch of the target must
// be: over an unknown base or an ambiguity code there is nothing certain to copy.
constexpr bool isPlainDNA(std::string_view sequence) {
  return std::all_of(sequence.begin(), sequence.end(), isPlainBase);
}

}  // namespace quillon
