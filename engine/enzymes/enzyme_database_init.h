#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/enzymes/enzyme_list_file.h"
#include "engine/enzymes/rebase_file.h"
#include "engine/enzymes/restriction_enzyme.h"

namespace quillon {

// The enzymes for the enzyme window and the CAPS/dCAPS search, with what the user must be
// told about how they were obtained.
struct EnzymeDatabaseLoad {
  EnzymeDatabase database;
  std::vector<std::string> messages;  // to show in this order; empty when all went well
  bool fromListFile = false;          // the user's list file was read
  // The list file is of another kind or too old: the document object lets go of it, so
  // that the next save asks for a new file instead of overwriting it.
  bool listFileRejected = false;
};

// Builds the enzymes from the user's enzyme list file when `listFile` is given and
// usable, otherwise from the REBASE data file. `notSupportedText` is the (localized)
// refusal text of an unsupported list, with "##FILE##" for its name. A list file larger
// than `maxListFileBytes` is unusable, like a missing one.
EnzymeDatabaseLoad InitREbase(const std::filesystem::path& listFile, x_REBase_MAIN& rebase,
                              std::string_view notSupportedText = kEnzymeListNotSupportedText,
                              std::int64_t maxListFileBytes = kMaxEnzymeFileBytes);

// The REBASE part alone: the enzymes sold by a supplier, with their defaults.
EnzymeDatabaseLoad enzymesFromRebase(x_REBase_MAIN& rebase);

}  // namespace quillon
