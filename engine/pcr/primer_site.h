#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// The target stretch that a primer of `length` bases placed at the 1-based `start` covers on
// the displayed strand, as a match shows it: a space for each position before the start of
// the target, then the target's letters up to its end at the latest.
std::string displayedSite(std::string_view target, std::int64_t start, std::int64_t length);

// The same stretch written as the primer reads when it matches, so that letter i faces
// primer base i: the stretch itself for a forward primer, its reverse complement for a
// backward one. Positions outside the target are spaces on either side, so that a primer
// end hanging off the target faces nothing and is scored as unpaired. Written into `site`
// (reused between candidates to spare an allocation per seed hit).
void scoredSiteInto(std::string_view target, std::int64_t start, std::int64_t length, bool backward,
                    std::string& site);

}  // namespace quillon
