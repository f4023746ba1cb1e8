/*
 * Checks a typed sequence: empty input fails first, then the first character found in neither
 * kDegenerateAlphabet nor extraAllowed ends the check with a UserError that quotes the whole
 * sequence and that character.
 */
#include "engine/session/sequence_input.h"

#include <string>

#include "engine/sequence/sequence_ops.h"
#include "engine/user_error.h"

namespace quillon {

void requireSequence(std::string_view sequence, std::string_view what,
                     std::string_view extraAllowed) {
  if (sequence.empty()) {
    throw UserError(std::string(what) + " is empty: give a sequence of IUPAC letters.");
  }
  for (const char c : sequence) {
    if (kDegenerateAlphabet.find(c) == std::string_view::npos &&
        extraAllowed.find(c) == std::string_view::npos) {
      throw UserError(std::string(what) + " \"" + std::string(sequence) + "\" holds '" +
                      std::string(1, c) + "', which is not an IUPAC nucleotide letter.");
    }
  }
}

}  // namespace quillon
