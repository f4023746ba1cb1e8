#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dcaps/dcaps_result.h"
#include "engine/dcaps/dcaps_snp.h"
#include "engine/enzymes/restriction_enzyme.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// Windows scoring above this need too many or too awkward primer mismatches.
inline constexpr float kdCAPSScoreLimit = 5.0f;

// How a target window compares with a recognition sequence that covers the SNP.
struct SiteWindowScore {
  float score = 0.0f;                        // 0 for a perfect site, else at least 1
  std::int64_t mismatches = 0;               // bases the primer must change
  std::vector<std::int64_t> mismatchPlaces;  // 1-based places in the site, highest first
};

// Scores the window `window` (the target under the site, strand examined) against the
// recognition sequence `site`, with the SNP at 1-based place `snpPlace`. Only bases before
// the SNP can be changed, by a primer whose 3' end lies just before it: a mismatch at the
// SNP or beyond it rejects the window. Each mismatch weighs its class times the weight of
// its distance from the SNP; the sum is multiplied by the number of mismatches, plus the
// square of those within two bases of the SNP, which a primer's 3' end tolerates worst.
// Nothing when the window is rejected, scores above kdCAPSScoreLimit, or pairs letters the
// mismatch classes do not know (a base other than A, C, G, T cannot be judged).
std::optional<SiteWindowScore> scoreSiteWindow(std::string_view site, std::string_view window,
                                               std::int64_t snpPlace, const ScoringTables& tables);

// The cut place written in a recognition sequence: the larger of the place of "^" and the
// first number of a cut pair such as (8/12); 0 when it gives neither.
std::int64_t recognitionCutPosition(std::string_view recognitionSequence);

// Every accepted window over the SNP, in the order: wild type then mutant, forward strand
// then reverse, the enzymes in use in their order, window starts from left to right.
// Windows that would run past an end of the target are not examined. Stops early, with
// what it found so far, when `progress` asks to cancel.
std::vector<dCAPS_result> enumeratedCAPSSites(std::string_view targetText, const MarkedSnp& snp,
                                              char substitution,
                                              std::span<const RestrictionEnzyme> enzymes,
                                              const ScoringTables& tables,
                                              TaskProgress* progress = nullptr);

// Removes each site that both versions carry (same enzyme, strand and position), which
// cannot tell them apart; the first wild-type result pairs with the first such mutant one.
void removeNonDiscriminatingSites(std::vector<dCAPS_result>& results);

// A site read the same on both strands (EcoRI's GAATTC) is found once per strand at the
// same place; keeps the forward-strand result alone.
void removeRepeatedPalindromicSites(std::vector<dCAPS_result>& results);

// -1, 0 or 1 comparing the scores, lowest first.
int dCAPSResultSort(const dCAPS_result& a, const dCAPS_result& b);

// Sorts by score; equal scores keep their order.
void sortdCAPSResults(std::vector<dCAPS_result>& results);

// The results of a search: the enumeration, less the second strand of palindromic sites and
// the sites that do not discriminate, sorted by score.
std::vector<dCAPS_result> finddCAPSSites(std::string_view targetText, const MarkedSnp& snp,
                                         char substitution,
                                         std::span<const RestrictionEnzyme> enzymes,
                                         const ScoringTables& tables,
                                         TaskProgress* progress = nullptr);

}  // namespace quillon
