#include <array>
#include <cstdlib>

#include "engine/targets/target_file_reader.h"
#include "engine/targets/target_letters.h"
#include "tests/fuzz/fuzz_input.h"

// Every target reader, reached the way a dropped file reaches them: by name and content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static constexpr std::array<std::string_view, 8> kNames = {
      "seq.fasta", "seq.gb", "seq.embl", "seq.gcg", "seq.txt", "seq.xdna", "seq.XDNA", "seq"};
  const FuzzInput input = splitFuzzInput(data, size);
  const auto reading = quillon::readTargetBytes(input.bytes, kNames[input.choice % kNames.size()]);
  // An accepted target holds only nucleotide codes, one per position.
  if (reading.accepted() &&
      reading.sequence.find_first_not_of(quillon::kTargetCodes) != std::string::npos) {
    std::abort();
  }
  return 0;
}
