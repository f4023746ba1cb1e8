#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/quality_settings.h"
#include "engine/hybridisation/scoring_tables.h"

namespace quillon::cli {

// Checks a primer given on the command line: not empty and only IUPAC letters (either
// case). `extraAllowed` lists further accepted characters, such as the space that stands
// for a site position outside the target. Bad input ends the run with status 2.
void requireSequence(std::string_view sequence, std::string_view what,
                     std::string_view extraAllowed = {});
void requireSequences(const std::vector<std::string>& sequences, std::string_view what);

}  // namespace quillon::cli
