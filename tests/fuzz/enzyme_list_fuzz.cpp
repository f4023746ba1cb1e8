#include <cstdlib>

#include "engine/enzymes/enzyme_list_file.h"
#include "tests/fuzz/fuzz_input.h"

// Any bytes as an enzyme list; a list that loads must read back the same after a save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input = splitFuzzInput(data, size);
  const auto first = quillon::LoadRE_File(input.bytes, "fuzz.qrl");
  if (first.status != quillon::EnzymeListStatus::Loaded) return 0;
  const auto version = quillon::parseVersionNumber("1.9.0");
  const std::string saved = quillon::enzymeListText(first.database, version);
  const auto second = quillon::LoadRE_File(saved, "fuzz.qrl");
  if (second.status != quillon::EnzymeListStatus::Loaded ||
      quillon::enzymeListText(second.database, version) != saved) {
    std::abort();
  }
  return 0;
}
