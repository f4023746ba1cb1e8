#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/hybridisation/scoring_tables.h"

namespace quillon {

// The 0-based offset of the first place of `sequence` where every letter of the
// recognition sequence `site` (IUPAC letters) accepts the base; nothing when there is none.
// An occurrence at offset 0 is a real occurrence.
std::optional<std::int64_t> REcutFirstAt(std::string_view site, std::string_view sequence,
                                         const ScoringTables& tables);

// The nearest other sites of an enzyme around a site at `position` (1-based leftmost base)
// of the upper-case target. Downstream: the offset of the next site in the bases after
// `position`. Upstream: the offset, counted leftward from `position`, of the right end of
// the nearest site in the bases up to `position`. A site whose recognition sequence reads
// differently on the two strands is looked for in both orientations, as the enzyme cuts
// either.
struct NextSites {
  std::optional<std::int64_t> upstream;
  std::optional<std::int64_t> downstream;
};
NextSites nextEnzymeSites(std::string_view upperTarget, std::string_view site,
                          std::int64_t position, const ScoringTables& tables);

}  // namespace quillon
