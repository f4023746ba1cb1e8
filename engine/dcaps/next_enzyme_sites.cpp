/*
 * Finds where an enzyme's recognition sequence next occurs around a base of the target.
 * REcutFirstAt slides the site along the sequence and accepts the first offset where the scoring
 * tables report a match (0) for every letter. nextEnzymeSites splits the target at `position`: the
 * bases after it are searched directly, and the bases up to it are searched after `complement`.
 * Each side is searched with both the site and its complement, keeping the smaller offset.
 */
#include "engine/dcaps/next_enzyme_sites.h"

#include <algorithm>
#include <string>

#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

std::optional<std::int64_t> nearer(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
  // An orientation with no occurrence leaves the other's result, which may itself be nothing.
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// The first occurrence of the site in either orientation.
std::optional<std::int64_t> firstInEitherOrientation(std::string_view site,
                                                     std::string_view sequence,
                                                     const ScoringTables& tables) {
  const std::optional<std::int64_t> direct = REcutFirstAt(site, sequence, tables);
  const std::string otherOrientation = complement(site);
  // A site equal to its own complement would find the same occurrence twice, so one search is
  // enough.
  if (otherOrientation == site) return direct;
  return nearer(direct, REcutFirstAt(otherOrientation, sequence, tables));
}

}  // namespace

std::optional<std::int64_t> REcutFirstAt(std::string_view site, std::string_view sequence,
                                         const ScoringTables& tables) {
  // This also keeps `lastStart` below from wrapping around when the site is longer than the
  // sequence.
  if (site.empty() || site.size() > sequence.size()) return std::nullopt;
  const std::size_t lastStart = sequence.size() - site.size();
  for (std::size_t start = 0; start <= lastStart; ++start) {
    std::size_t i = 0;
    while (i < site.size() && tables.StadhoudersMatchPairs(site[i], sequence[start + i]) == 0) ++i;
    // The inner loop reached the end of the site only if every letter matched.
    if (i == site.size()) return static_cast<std::int64_t>(start);
  }
  return std::nullopt;
}

NextSites nextEnzymeSites(std::string_view upperTarget, std::string_view site,
                          std::int64_t position, const ScoringTables& tables) {
  NextSites sites;
  const auto length = static_cast<std::int64_t>(upperTarget.size());
  // A position off the target gives neither an upstream nor a downstream site.
  if (position < 1 || position > length) return sites;
  // For position 5 of a 10-base target, downstream reads bases 6 to 10 and upstream bases 1 to 5.
  const auto upTo = static_cast<std::size_t>(position);
  sites.downstream = firstInEitherOrientation(site, upperTarget.substr(upTo), tables);
  // Read leftward from the site, on the other strand, so that the offset grows with the
  // distance.
  sites.upstream = firstInEitherOrientation(site, complement(upperTarget.substr(0, upTo)), tables);
  return sites;
}

}  // namespace quillon
