#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/pcr/seed_index.h"

namespace quillon {

// Receives hits: 0-based target offsets. Returns false to stop.
using SeedHitVisitor = std::function<bool(std::span<const std::uint32_t> hits)>;

// Hands `visit` the target offsets where a plain variant of the degenerate `seed` occurs, in
// the order of a byte search for each variant in turn: the variants in the order
// ResolveDegeneratePrimer numbers them, each variant's offsets ascending. That order decides
// the order of the records, so it must not depend on how the hits are found.
//
// A seed standing for no more variants than the target has windows is looked up variant by
// variant, one variant written out at a time. A more degenerate one (a run of N, or a long
// seed of a custom preset) is answered by one pass over the target instead, its hits put in
// variant order afterwards, so that the work stays bounded by the target's length however
// many variants the seed stands for (a seed of 12 N stands for 16 million).
//
// A seed holding a letter that is no nucleotide code has no hits. Returns false when `visit`
// asked to stop.
bool forEachSeedHit(const SeedIndex& index, std::string_view seed, const SeedHitVisitor& visit);

}  // namespace quillon
