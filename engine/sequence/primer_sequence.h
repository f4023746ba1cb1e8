#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// Oligonucleotides are synthesised up to a few hundred bases; a longer "primer" is a gene or
// a genome pasted into the wrong file. Rating and end-dimer checks take time in the square
// of the length, so longer sequences are not rated and are refused where a figure is asked.
inline constexpr std::int64_t kLongestOligo = 1000;

struct CleanedPrimerSequence {
  std::string sequence;
  // A letter was replaced or a character other than a blank removed: the user's text was
  // changed and must be told so. Blanks and line ends are formatting and change nothing.
  bool changed = false;
};

// The one cleaning of a primer's text, whatever file or argument it comes from, so that the
// same text always gives the same primer:
// - U and u (RNA) read as T and t;
// - IUPAC nucleotide codes stay as they are, with their case (lower case marks a 5' tail);
// - characters other than letters (blanks, digits, punctuation) go;
// - any other letter becomes N (n in lower case), so that the primer keeps its length and
//   its 3' end stays where the user wrote it.
CleanedPrimerSequence cleanPrimerSequence(std::string_view text);

// Throws UserError when `sequence` is longer than kLongestOligo, naming its length: where a
// figure of one sequence is asked for (Tm, rating, end dimers), a refusal says more than a
// wait of minutes.
void checkOligoLength(std::string_view sequence);

}  // namespace quillon
