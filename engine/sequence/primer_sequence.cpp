/*
 * Turns a primer's text from any source into the one letter sequence callers use, and records
 * whether anything other than blanks was changed. It also refuses sequences too long to be an
 * oligonucleotide, naming their length.
 */
#include "engine/sequence/primer_sequence.h"

#include <iterator>

#include "engine/sequence/sequence_ops.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isLowerCase(char c) { return c >= 'a' && c <= 'z'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

void checkOligoLength(std::string_view sequence) {
  // std::ssize gives a signed length to compare with the signed limit: 1000 bases pass and 1001
  // throw.
  if (std::ssize(sequence) > kLongestOligo) {
    throw UserError("A sequence of " + std::to_string(sequence.size()) +
                    " bases is longer than any oligonucleotide (at most " +
                    std::to_string(kLongestOligo) + " bases).");
  }
}

CleanedPrimerSequence cleanPrimerSequence(std::string_view text) {
  CleanedPrimerSequence cleaned;
  cleaned.sequence.reserve(text.size());
  for (const char c : text) {
    if (!isLetter(c)) {
      if (!isBlank(c)) cleaned.changed = true;
      continue;
    }
    char base = c;
    // U is tested before the alphabet lookup because it is not in kDegenerateAlphabet and would
    // otherwise become N. Trace: "ac gu1x" gives "acgtn", with changed set by the u, the 1 and the
    // x but not by the blank.
    if (c == 'U' || c == 'u') {
      base = c == 'U' ? 'T' : 't';
    } else if (kDegenerateAlphabet.find(c) == std::string_view::npos) {
      base = isLowerCase(c) ? 'n' : 'N';
    }
    if (base != c) cleaned.changed = true;
    cleaned.sequence += base;
  }
  return cleaned;
}

}  // namespace quillon
