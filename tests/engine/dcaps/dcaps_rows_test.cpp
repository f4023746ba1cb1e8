/*
 * Checks that dCAPSResultRows turns dCAPS search results into ten-cell table rows, and that
 * dCAPSColumnHeadings names those cells. The target holds only the planted sites. The test
 * compares whole rows for a CAPS result and a forward dCAPS result. For a reverse result it checks
 * single cells through the named column constants. Each result gives one row, in the order the
 * results were given.
 */
#include "engine/dcaps/dcaps_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/hybridisation/match_preset.h"

namespace quillon {
namespace {

// Fetches the standard scoring tables once and hands the same reference to every call.
const ScoringTables& smart() {
  static const ScoringTables& tables = standardScoringTables();
  return tables;
}

// Builds a result from the fields the row builder reads. A nonzero score is taken as one
// substitution and zero as none.
dCAPS_result result(std::string name, std::string site, std::string targetSite, bool wildType,
                    bool forward, std::int64_t position, std::int64_t snpPlace,
                    std::int64_t score) {
  dCAPS_result r;
  r.EnzName = std::move(name);
  r.EnzSite = std::move(site);
  r.TargetSite = std::move(targetSite);
  r.WTversion = wildType;
  r.ForwardStrand = forward;
  r.position = position;
  r.deltaEditedNuclPos = snpPlace;
  r.Score = score;
  r.SubstNumber = score == 0 ? 0 : 1;
  return r;
}

TEST(dCAPSRows, FillTheTenCellsOfCapsAndDcapsRows) {
  std::mt19937 random(3);
  std::string target;
  for (int i = 0; i < 300; ++i) target += "AC"[random() % 2];  // no G or T: no other site
  // Offsets here are 0-based, so GAATTC covers 1-based bases 100 to 105, matching the position 100
  // given to both EcoRI results.
  target.replace(99, 6, "GAATTC");
  target.replace(199, 6, "GAATTC");
  // GTGCATGA covers 1-based bases 150 to 157, so the NsiI stretch GTGCAt starts at 150 with the
  // SNP on 155.
  target.replace(149, 8, "GTGCATGA");
  const std::vector<dCAPS_result> results = {
      result("EcoRI", "GAATTC", "GaATTC", true, true, 100, 2, 0),
      // ATGCAT over GTGCAt (SNP at 155): the primer brings an A in place of the G.
      result("NsiI", "ATGCAT", "GTGCAt", false, true, 150, 6, 1),
      result("EcoRI", "GAATTC", "GAAtTC", false, false, 100, 4, 2),
  };
  const std::vector<dCAPSRow> rows = dCAPSResultRows(results, target, smart());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0],
            (dCAPSRow{"EcoRI", "GAATTC", "GaATTC", "CAPS", "WT ", "Fwd", "", "None", "99", "0"}));
  // The expected primer is the 30 target bases before the site (1-based 120 to 149), followed by
  // ATGCA, which is the site without its last letter.
  const std::string nsiPrimer = target.substr(119, 30) + "ATGCA";
  EXPECT_EQ(rows[1], (dCAPSRow{"NsiI", "ATGCAT", "GTGCAt", "dCAPS", "MUT ", "Fwd", nsiPrimer, "NR",
                               "None", "1"}));
  EXPECT_EQ(rows[2][kdCAPSAnalysisColumn], "dCAPS");
  EXPECT_EQ(rows[2][kdCAPSStrandColumn], "Rev");
  EXPECT_EQ(rows[2][kdCAPSUpstreamColumn], "None");
  EXPECT_EQ(rows[2][kdCAPSDownstreamColumn], "NR");
  EXPECT_EQ(rows[2][kdCAPSIndexColumn], "2");

  const dCAPSRow headings = dCAPSColumnHeadings();
  EXPECT_EQ(headings[0], "Name");
  EXPECT_EQ(headings[6], "Suggested primer");
  EXPECT_EQ(headings[8], "Next Dwn");
  EXPECT_EQ(headings[9], "");
}

}  // namespace
}  // namespace quillon
