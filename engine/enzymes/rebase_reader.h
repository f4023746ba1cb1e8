#pragma once

#include <string>
#include <string_view>

#include "engine/enzymes/restriction_enzyme.h"

namespace quillon {

// The enzymes of a REBASE data file in the withrefm layout: the supplier section that
// follows the line "REBASE codes for commercial sources of enzymes", then seven-line
// records (<1> name, <2> isoschizomers, <3> site, <4> methylation, <5> supplier codes,
// <6> references, a blank line). Enzymes without a supplier are left out; the others keep
// the defaults (not in stock, used, not validated).
struct RebaseReading {
  EnzymeDatabase database;  // on failure, what was read before it
  bool corrupted = false;
  std::string message;  // kRebaseCorruptedMessage when corrupted
};
RebaseReading readRebase(std::string_view text);

// One supplier line ("   N        New England Biolabs (6/23)"): the code and the name up to
// the first character that is neither a letter, a digit, "_" nor a blank (trailing blanks
// kept: "New England Biolabs "). Empty when the line is no supplier line.
struct SupplierLine {
  std::string code;
  std::string name;
};
std::optional<SupplierLine> parseSupplierLine(std::string_view line);

}  // namespace quillon
