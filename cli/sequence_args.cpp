#include "cli/sequence_args.h"

#include "cli/cli_error.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon::cli {

void requireSequence(std::string_view sequence, std::string_view what,
                     std::string_view extraAllowed) {
  if (sequence.empty())
    failWith(std::string(what) + " is empty: give a sequence of IUPAC letters.");
  for (char c : sequence) {
    if (kDegenerateAlphabet.find(c) == std::string_view::npos &&
        extraAllowed.find(c) == std::string_view::npos) {
      failWith(std::string(what) + " \"" + std::string(sequence) + "\" holds '" +
               std::string(1, c) + "', which is not an IUPAC nucleotide letter.");
    }
  }
}

void requireSequences(const std::vector<std::string>& sequences, std::string_view what) {
  if (sequences.empty()) failWith("no sequence given.");
  for (const std::string& sequence : sequences) requireSequence(sequence, what);
}

}  // namespace quillon::cli
