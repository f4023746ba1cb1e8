#pragma once

#include <cstdint>
#include <string_view>

namespace quillon {

// Letter case marks primer regions: a 5' tail (cloning site, sequencing tag) may be
// written in the other case than the annealing part. The 3' moiety is the part from
// the second case block to the 3' end when that part has at least 14 letters, otherwise
// the whole primer. The rule is about the second block, whichever its case.
std::string_view threePrimeMoiety(std::string_view primer);

// G and C among the last six letters: a 3' end that holds too few clamps weakly, one
// that holds too many primes anywhere.
std::int64_t endStability(std::string_view primer);

// Percentage of distinct triplets among the N - 2 triplets of the text, letter case
// ignored and truncated: 100 when all differ, 100 / (N - 2) for a run of one base.
// A text shorter than three letters has no triplet and scores 0.
std::int64_t tripletComplexity(std::string_view text);

}  // namespace quillon
