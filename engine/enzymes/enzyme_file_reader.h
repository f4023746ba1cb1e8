#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/enzymes/restriction_enzyme.h"

namespace quillon {

// The enzymes a job works with, and what the user should hear about how they were read.
struct EnzymeFileReading {
  EnzymeDatabase database;
  std::vector<std::string> notices;
};

// The enzymes of a file chosen by the user: an enzyme list file (its title line) or a REBASE
// data file in the withrefm layout (its supplier section). A file of another kind, a list
// too old to read, and a file damaged part way are refused with a UserError naming the file:
// a marker search on part of the enzymes would miss markers without a word.
EnzymeFileReading readEnzymeFile(const std::filesystem::path& file);

// The REBASE data file shipped with the application. Throws UserError when it is missing
// or damaged.
EnzymeFileReading shippedEnzymes();

// The enzymes of `file` when one is given, else the shipped ones.
EnzymeFileReading enzymesForJob(const std::optional<std::filesystem::path>& file);

}  // namespace quillon
