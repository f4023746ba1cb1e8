#include "cli/sequence_args.h"

#include "cli/cli_error.h"
#include "engine/session/sequence_input.h"
#include "engine/user_error.h"

namespace quillon::cli {

void requireSequence(std::string_view sequence, std::string_view what,
                     std::string_view extraAllowed) {
  try {
    quillon::requireSequence(sequence, what, extraAllowed);
  } catch (const UserError& error) {
    failWith(error.what());
  }
}

void requireSequences(const std::vector<std::string>& sequences, std::string_view what) {
  if (sequences.empty()) failWith("no sequence given.");
  for (const std::string& sequence : sequences) requireSequence(sequence, what);
}

}  // namespace quillon::cli
