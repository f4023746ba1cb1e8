/*
 * Fuzzes the delimited primer import. The first byte picks one of four column layouts and whether
 * a title line is skipped; the remaining bytes are parsed and imported into a fresh store.
 */
#include <random>

#include "engine/primers/delimited_import.h"
#include "engine/user_error.h"
#include "tests/fuzz/fuzz_input.h"

// A spreadsheet export with one of a few column choices, imported into a new list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input = splitFuzzInput(data, size);
  quillon::DelimitedImportOptions options;
  switch (input.choice % 4) {
    case 0:
      options.ChoosenColumn = {quillon::kSequenceColumn};
      break;
    case 1:
      options.ChoosenColumn = {quillon::kIDColumn, quillon::kSequenceColumn};
      break;
    case 2:
      options.ChoosenColumn = {2, 3, 4, 5, 9, 11};
      break;
    default:
      options.ChoosenColumn = {3, 2, 5};
      break;
  }
  // Bit 7 is apart from the two low bits read by % 4, so each layout is tried with and without a
  // title line.
  options.skipTitleLine = (input.choice & 0x80) != 0;
  try {
    const auto file = quillon::readDelimitedPrimerFile(input.bytes, options);
    quillon::PrimerStore store;
    // A fixed seed keeps each run repeatable.
    std::mt19937 random(1);
    quillon::ImportPrimerList(file, options, store, random);
  } catch (const quillon::UserError&) {
  }
  return 0;
}
