#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/pcr/seed_index.h"

namespace quillon {

// Where a search finds the hits of its seeds: in an index of the target, or, when a scan of
// the whole target will try every window anyway (TargetScan), nowhere yet: the seeds are then
// only named. Not explicit from an index: wherever one is at hand, it is the source.
struct SeedSource {
  SeedSource(const SeedIndex& seeds)
      : target(seeds.target()), seedSize(seeds.seedSize()), index(&seeds) {}
  SeedSource(std::string_view upperTarget, int size) : target(upperTarget), seedSize(size) {}

  std::string_view target;  // upper case, as the index reads it
  int seedSize = 0;
  const SeedIndex* index = nullptr;
};

// Receives the hits of a seed, 0-based target offsets, and returns false to stop: one plain
// variant's with its `code` (its bases as 2-bit codes for A, C, G, T, the first base highest;
// none for a variant longer than 16 bases), or every variant's after a pass over the target,
// without a code.
using SeedHitVisitor =
    std::function<bool(std::span<const std::uint32_t> hits, std::optional<std::uint32_t> code)>;

// Hands `visit` the target offsets where a plain variant of the degenerate `seed` occurs, in
// the order of a byte search for each variant in turn: the variants in the order
// ResolveDegeneratePrimer numbers them, each variant's offsets ascending. That order decides
// the order of the records, so it must not depend on how the hits are found.
//
// A seed standing for no more variants than the target has windows is looked up variant by
// variant, one variant written out at a time; from a source without an index each variant is
// handed with no hits, only its code, for the scan to find. A more degenerate one (a run of N,
// or a long seed of a custom preset) is answered by one pass over the target instead, its hits
// put in variant order afterwards, so that the work stays bounded by the target's length
// however many variants the seed stands for (a seed of 12 N stands for 16 million).
//
// A seed holding a letter that is no nucleotide code has no hits. Returns false when `visit`
// asked to stop.
bool forEachSeedHit(const SeedSource& source, std::string_view seed, const SeedHitVisitor& visit);

}  // namespace quillon
