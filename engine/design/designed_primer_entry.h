#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texts/localized_texts.h"

namespace quillon {

// One designed primer as it enters the primer list: its sequence, its name (the target's
// name, the primer's position and its direction) and the comment that tells where it came
// from.
struct DesignedPrimerEntry {
  std::string sequence;
  std::string name;
  std::string comment;

  bool operator==(const DesignedPrimerEntry&) const = default;
};

// Which primers were imposed on the search that produced the rows: those are the user's own
// and are already in the list, so only the designed partner is added.
struct ImposedSides {
  bool forward = false;
  bool reverse = false;
};

// The primers to add for the chosen result rows (tab-joined: forward seq, pos, Tm, quality,
// reverse seq, pos, ...), row by row, forward before reverse, leaving out the imposed sides.
// The comment reads `date` + ": Primer designed with Quillon version " + `version` +
// " against " + the target's name. A row with too few fields adds nothing.
std::vector<DesignedPrimerEntry> designedPrimerEntries(
    std::span<const std::string> rows, ImposedSides imposed, std::string_view targetName,
    std::string_view date, std::string_view version,
    const LocalizedTexts& texts = LocalizedTexts::englishDefaults());

}  // namespace quillon
