#include <cstdlib>

#include "engine/primers/primer_list_file.h"
#include "engine/user_error.h"
#include "tests/fuzz/fuzz_input.h"

// Reads any bytes as a list file. What a load gives must survive a save and a load
// unchanged: writing it, reading that back and writing again gives the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input = splitFuzzInput(data, size);
  quillon::PrimerListLoadOptions options;
  options.fileName = "fuzz.qpl";
  try {
    const auto first = quillon::LoadPrimerList(input.bytes, options);
    const std::string saved = quillon::PrimerListFileText(first.store, first.qualityParameters);
    const auto second = quillon::LoadPrimerList(saved, options);
    if (quillon::PrimerListFileText(second.store, second.qualityParameters) != saved) std::abort();
  } catch (const quillon::UserError&) {
    // A refused file is a normal outcome.
  }
  return 0;
}
