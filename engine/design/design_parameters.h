#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quillon {

// The criteria of one primer pair design, as the design window's fields hold them. Positions
// are 1-based target positions; a field left empty reads as 0, which the completion below
// fills from the others where it can. Defaults are those of a fresh design window.
struct DesignParameters {
  std::int64_t Lmin = 19;  // shortest and longest primer, in bases
  std::int64_t Lmax = 24;
  // A designed primer must rate strictly above this note (0-100).
  std::int64_t Qmin = 90;
  // The two primers' Tm must differ by strictly less than this (degrees Celsius).
  std::int64_t dTM = 3;
  // Forward zone: where a forward primer's 5' (first) base may lie.
  std::int64_t xFmin = 0;
  std::int64_t xFmax = 0;
  // Reverse zone: where a reverse primer's 5' base, its rightmost target position, may lie.
  std::int64_t xBmin = 0;
  std::int64_t xBmax = 0;
  // Amplicon length range, in bases.
  std::int64_t LAmpMin = 0;
  std::int64_t LAmpMax = 0;
  // How many of the best pairs are kept.
  std::int64_t Npairs = 100;
  // With N above 0, a pair is kept only when the 3' end of its forward primer lies at least N
  // bases from that of every better pair kept, and the same for its reverse primer: the pairs
  // are then real choices, not one-base shifts of the same few primers. 0 keeps every pair.
  std::int64_t minThreePrimeDistance = 0;
  // How many 3'-terminal bases must all be G or C; 0 for no clamp.
  std::int64_t GCclamp = 0;
  // Lower case in the target marks stretches to avoid (noLowerCaseOption) or to aim the
  // primers' 3' ends at (OnlyLowercaseAttheEndOption: the last LowerCaseAtEndXvalue bases of
  // a primer must face lower-case letters). The window lets only one be on.
  bool noLowerCaseOption = false;
  bool OnlyLowercaseAttheEndOption = false;
  std::int64_t LowerCaseAtEndXvalue = 2;
  // An imposed primer, 5' to 3', present when its box is ticked (even with an empty text).
  // Both may be present: the pair is then checked as it stands. The window builds these afresh from
  // its boxes for every search, so an imposed primer never outlives the search it was meant for.
  std::optional<std::string> imposedFprim;
  std::optional<std::string> imposedBprim;
};

// The amplicon length field accepts nothing shorter; its maximum is the target length.
inline constexpr std::int64_t kShortestAmpliconField = 20;

// Fills the zone bounds and amplicon lengths that the user left at 0 from those given, for
// a target of `LenSeq` bases. The first case that applies is used:
//  A. valid lengths (1 <= LAmpMin <= LAmpMax) and no zone: both zones span the target;
//  B. only the outer bounds xFmin and xBmax;
//  C. only the forward zone;
//  D. only the reverse zone;
//  E. anything else: each missing bound from the others, then lengths brought within the
//     zones.
// The result is what the window writes back into its fields. A bound may still be 0 or lie
// off the target after case E; the candidate scans never leave the target.
DesignParameters completeZonesAndLengths(DesignParameters parameters, std::int64_t LenSeq);

}  // namespace quillon
