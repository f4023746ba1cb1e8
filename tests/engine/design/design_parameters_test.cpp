#include "engine/design/design_parameters.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace quillon {
namespace {

// The six values the completion writes back, in field order.
using Zones = std::array<std::int64_t, 6>;  // xFmin, xFmax, xBmin, xBmax, LAmpMin, LAmpMax

struct CompletionCase {
  std::string name;
  Zones given;
  Zones expected;
};

std::ostream& operator<<(std::ostream& out, const CompletionCase& c) { return out << c.name; }

class ZoneCompletion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(ZoneCompletion, FillsTheEmptyFieldsOfA1000BaseTarget) {
  const CompletionCase& c = GetParam();
  DesignParameters p;
  p.xFmin = c.given[0];
  p.xFmax = c.given[1];
  p.xBmin = c.given[2];
  p.xBmax = c.given[3];
  p.LAmpMin = c.given[4];
  p.LAmpMax = c.given[5];
  const DesignParameters done = completeZonesAndLengths(p, 1000);
  EXPECT_EQ((Zones{done.xFmin, done.xFmax, done.xBmin, done.xBmax, done.LAmpMin, done.LAmpMax}),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneCompletion,
    ::testing::Values(
        // A: lengths alone span the whole target.
        CompletionCase{"LengthsOnly", {0, 0, 0, 0, 100, 300}, {1, 901, 100, 1000, 100, 300}},
        // B: outer bounds; the lengths come from them and the field's minimum.
        CompletionCase{"OuterBounds", {50, 0, 0, 550, 0, 0}, {50, 531, 69, 550, 20, 501}},
        CompletionCase{"OuterBoundsShortMax", {50, 0, 0, 550, 0, 300}, {50, 531, 69, 550, 20, 300}},
        // C: reverse zone reaches as far as the longest amplicon, the last base included.
        CompletionCase{"ForwardZone", {100, 200, 0, 0, 0, 0}, {100, 200, 119, 1000, 20, 901}},
        CompletionCase{
            "ForwardZoneShortProducts", {100, 200, 0, 0, 0, 300}, {100, 200, 119, 499, 20, 300}},
        // D: forward zone from the start of the target to the last start of a shortest
        // product (581 to 600 is 20 bases).
        CompletionCase{"ReverseZone", {0, 0, 500, 600, 0, 0}, {1, 581, 500, 600, 20, 601}},
        // E with nothing at all: the reverse zone starts at 0, off the target.
        CompletionCase{"Nothing", {0, 0, 0, 0, 0, 0}, {1, 1000, 0, 999, 20, 999}},
        CompletionCase{
            "StartAndLengths", {100, 0, 0, 0, 200, 400}, {100, 800, 299, 1000, 200, 400}},
        // E with both zones: the lengths are made to fit between inner and outer bounds.
        CompletionCase{"BothZones", {100, 200, 300, 400, 0, 0}, {100, 200, 300, 400, 101, 301}},
        CompletionCase{"BothZonesLengthsTooWide",
                       {100, 200, 300, 400, 50, 900},
                       {100, 200, 300, 400, 101, 301}}));

}  // namespace
}  // namespace quillon
