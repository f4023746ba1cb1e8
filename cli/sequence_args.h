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

// A primer given on the command line, cleaned as the primer files clean theirs (U read as T,
// other letters that are no code read as N, other characters removed), so that the same text
// gives the same primer. A change is told on standard error; nothing left ends the run with
// status 2.
std::string primerArgument(std::string_view text, std::string_view what);
std::vector<std::string> primerArguments(const std::vector<std::string>& texts,
                                         std::string_view what);

}  // namespace quillon::cli
