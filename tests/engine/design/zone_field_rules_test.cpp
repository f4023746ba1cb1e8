/*
 * Checks the zone field rules. zoneFieldMarks takes the field just changed, the six zone values
 * and the target length, and returns the fields that now conflict (marked) and the fields whose
 * checks it re-runs (cleared). zonesFromTickedSelection and zonesFromEditedMargin derive the six
 * values from a selection and a margin, held inside the target.
 */
#include "engine/design/zone_field_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon {
namespace {

using enum ZoneField;

TEST(ZoneFieldMarks, ConflictingFieldsAreMarked) {
  constexpr std::int64_t kLength = 1000;
  struct Case {
    const char* what;
    ZoneField changed;
    // Given in the order xFmin, xFmax, xBmin, xBmax, LAmpMin, LAmpMax; in these cases a field left
    // at 0 draws no mark.
    ZoneFieldValues values;
    std::vector<ZoneField> marked;
  };
  // Worked cases: xFmin 100 with xBmax 600 spans about 500 bases, too few for LAmpMax 600. From
  // xFmin 100 the end of a 1,000-base target is about 900 bases away, too few for 950. xFmax 900
  // plus LAmpMin 150 runs past base 1,000.
  const Case cases[] = {
      {"consistent zones", xFmin, {100, 200, 500, 600, 300, 500}, {}},
      {"forward zone reversed", xFmin, {300, 200, 0, 0, 0, 0}, {xFmax}},
      {"reverse zone before the forward one", xFmin, {700, 0, 500, 600, 0, 0}, {xBmin, xBmax}},
      // A reverse-zone conflict says it all: the amplicon is not checked as well.
      {"amplicon not checked past a reverse conflict", xFmin, {700, 0, 0, 600, 0, 900}, {xBmax}},
      {"amplicon longer than the zones allow", xFmin, {100, 0, 0, 600, 0, 600}, {LAmpMax}},
      {"amplicon longer than the target allows", xFmin, {100, 0, 0, 0, 0, 950}, {LAmpMax}},
      {"zones further apart than the shortest amplicon",
       xFmax,
       {0, 200, 500, 0, 250, 0},
       {LAmpMin}},
      {"shortest amplicon past the target's end", xFmax, {0, 900, 0, 0, 150, 0}, {LAmpMin}},
      {"reverse zone reversed", xBmin, {0, 0, 600, 500, 0, 0}, {xBmax}},
      {"forward zone past the reverse one", xBmin, {400, 450, 300, 0, 0, 0}, {xFmin, xFmax}},
      {"forward end past the reverse start", xBmax, {0, 500, 300, 600, 0, 900}, {xFmax}},
      {"longest amplicon past the outer bounds", xBmax, {100, 0, 0, 600, 0, 900}, {LAmpMax}},
      {"lengths reversed", LAmpMin, {0, 0, 0, 0, 300, 200}, {LAmpMax}},
      {"shortest amplicon shorter than the zones' gap",
       LAmpMin,
       {0, 200, 500, 0, 100, 0},
       {xFmax, xBmin}},
      {"shortest amplicon longer than the outer bounds",
       LAmpMin,
       {100, 0, 0, 300, 250, 0},
       {xBmax, xFmin}},
      {"lengths reversed from the maximum", LAmpMax, {0, 0, 0, 0, 300, 200}, {LAmpMin}},
      {"longest amplicon wider than the outer bounds",
       LAmpMax,
       {100, 0, 0, 300, 0, 250},
       {xFmin, xBmax}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zoneFieldMarks(c.changed, c.values, kLength).marked, c.marked) << c.what;
  }
}

TEST(ZoneFieldMarks, AChangeClearsTheFieldsItChecks) {
  // Values are empty here. The cleared list follows from the changed field alone and names, in a
  // fixed order, the fields that field is checked against.
  EXPECT_EQ(zoneFieldMarks(LAmpMax, {}, 1000).cleared,
            (std::vector<ZoneField>{LAmpMin, xFmin, xBmax}));
  EXPECT_EQ(zoneFieldMarks(xFmin, {}, 1000).cleared,
            (std::vector<ZoneField>{xFmax, xBmin, xBmax, LAmpMax}));
}

TEST(SelectionZones, TheSelectionWithItsMarginsGivesZonesAndLengths) {
  // Bases 401-500 of 1,000 selected, 50 bases of margin.
  const ZoneFieldValues ticked = zonesFromTickedSelection(400, 100, 50, 1000);
  // Ticked: bases 401 to 500 give xFmin 401 - 50 = 351, xFmax 401, xBmin 500 and xBmax 500 + 50 =
  // 550. LAmpMin is the selection's 100 and LAmpMax is 100 + 2 × 50 = 200. The edited margin puts
  // both forward values one lower, at 350 and 400.
  EXPECT_EQ((std::vector{ticked.xFmin, ticked.xFmax, ticked.xBmin, ticked.xBmax, ticked.LAmpMin,
                         ticked.LAmpMax}),
            (std::vector<std::int64_t>{351, 401, 500, 550, 100, 200}));
  const ZoneFieldValues edited = zonesFromEditedMargin(400, 100, 50, 1000);
  EXPECT_EQ((std::vector{edited.xFmin, edited.xFmax, edited.xBmin, edited.xBmax, edited.LAmpMin,
                         edited.LAmpMax}),
            (std::vector<std::int64_t>{350, 400, 500, 550, 100, 200}));
}

TEST(SelectionZones, MarginsStopAtTheTargetsEnds) {
  // Base 11 minus 50 would fall below 1, and base 990 plus 50 would pass 1,000, so each margin
  // stops at the end it meets.
  const ZoneFieldValues zones = zonesFromTickedSelection(10, 980, 50, 1000);
  EXPECT_EQ(zones.xFmin, 1);
  EXPECT_EQ(zones.xBmax, 1000);
}

}  // namespace
}  // namespace quillon
