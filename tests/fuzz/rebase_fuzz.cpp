/*
 * Passes every byte after the first to readRebase and discards the result.
 */
#include "engine/enzymes/rebase_reader.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input = splitFuzzInput(data, size);
  (void)quillon::readRebase(input.bytes);
  return 0;
}
