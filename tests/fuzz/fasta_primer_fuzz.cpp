#include <cstdlib>

#include "engine/primers/fasta_primer_reader.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/user_error.h"
#include "tests/fuzz/fuzz_input.h"

// A FASTA file of primers read as a new list; the first byte sets how many primers the
// list may hold, so that the refusal of longer files is reached too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input = splitFuzzInput(data, size);
  try {
    const quillon::PrimerStore store = quillon::readFastaPrimers(input.bytes, input.choice + 1);
    for (const quillon::PrimerRecord& record : store.primers()) {
      // Sequences keep nucleotide letters only; IDs never hold a line end.
      if (record[quillon::kSequenceColumn].find_first_not_of(quillon::kDegenerateAlphabet) !=
              std::string::npos ||
          record[quillon::kIDColumn].find_first_of("\r\n") != std::string::npos) {
        std::abort();
      }
    }
  } catch (const quillon::UserError&) {
    // More primers than allowed: a normal refusal.
  }
  return 0;
}
