#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

// One candidate marker site: an enzyme whose recognition sequence covers the SNP in one
// version of the target (wild type or mutant) and not in the other, either as it stands
// (CAPS) or once a primer ending just before the SNP brings in the missing bases (dCAPS).
struct dCAPS_result {
  std::string EnzName;
  // The recognition sequence reduced to its IUPAC letters (cut marks and cut pairs removed).
  std::string EnzSite;
  // The target stretch under the site, on the strand examined; the SNP keeps its lower case.
  std::string TargetSite;
  bool ForwardStrand = true;  // found on the target as written, else on its reverse complement
  bool WTversion = true;      // found in the wild type, else in the mutant
  // 0 for a site present as it stands; otherwise the truncated mismatch score, 1 to 5.
  std::int64_t Score = 0;
  std::int64_t SubstNumber = 0;  // bases the primer must change to complete the site
  std::int64_t position = 0;     // 1-based leftmost base of the site on the target as written
  // Cut place written in the recognition sequence: the place of "^", or the first number of
  // a cut pair such as (8/12); 0 when it gives neither.
  std::int64_t deltaCutPos = 0;
  std::int64_t deltaEditedNuclPos = 0;  // 1-based place of the SNP in the site, strand examined
  // 1-based places in the site (strand examined) of the bases the primer changes, highest first.
  std::vector<std::int64_t> deltaUnmatchingPos;
  std::string dTarget;  // left empty by the search

  friend bool operator==(const dCAPS_result&, const dCAPS_result&) = default;
};

}  // namespace quillon
