/*
 * Checks the sequence helpers against literal inputs and hand-worked results: trimming pasted
 * text, complementing, counting and expanding degenerate codes, GC content, case segments, exact
 * search, base-pair formatting, slice averages and colour drawing. The expected values also pin
 * down the conventions the helpers share, such as one-based positions, 0 for "not found" and an
 * empty first entry in every resolved primer list shown here.
 */
#include "engine/sequence/sequence_ops.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "engine/sequence/color.h"
#include "engine/sequence/iupac.h"

namespace quillon {
namespace {

TEST(TrimTarget, KeepsTheAlphabetAndReadsRnaAsDna) {
  const std::string pasted = "acgu NNN\n12";
  // With false only A, C, G and T survive, U turning into T and letter case kept; true also keeps
  // N, while spaces, newlines and digits go either way.
  EXPECT_EQ(trimTarget(pasted, false), "acgt");
  EXPECT_EQ(trimTarget(pasted, true), "acgtNNN");
  EXPECT_EQ(trimTarget(std::string_view("AIiU"), true), "AIT");  // I is a code, i is not
  // The two bytes of é are dropped whole and are never read as bases.
  EXPECT_EQ(trimTarget(std::string_view("\xC3\xA9GATC"), false), "GATC");
}

TEST(Complement, ReversesAndComplementsDroppingUnknownCharacters) {
  struct Case {
    const char* in;
    const char* out;
  };
  // AACG reversed is GCAA and complemented CGTT; R and Y swap with each other, while X, U, dash,
  // digits and spaces are dropped, so AU-1 T gives AT.
  for (const Case& c : {Case{"AACG", "CGTT"}, Case{"acgR", "Ycgt"}, Case{"AXT", "AT"},
                        Case{"MKBVDHWSNI", "INSWDHBVMK"}, Case{"AU-1 T", "AT"}, Case{"", ""}}) {
    EXPECT_EQ(complement(c.in), c.out) << c.in;
  }
}

TEST(SequenceOps, ReverseAndInvertCase) {
  EXPECT_EQ(reverse("ACGTt"), "tTGCA");
  EXPECT_EQ(invertcase("AcGt-1n"), "aCgT-1N");
}

TEST(Degeneracy, CountsVariantsCappedAtTheLimit) {
  EXPECT_EQ(getdegeneracy("NNNN", 256), 256);
  // Four Ns give exactly 4^4 = 256; five would give 1024, and the count stops at one past the
  // limit, so 257 means "over".
  EXPECT_EQ(getdegeneracy("NNNNN", 256), 257);
  EXPECT_EQ(getdegeneracy("acgt", 256), 1);
  EXPECT_EQ(getdegeneracy("rY", 256), 4);
  // Letters outside the codes (as a loaded list may hold) count once and read nothing out of range.
  EXPECT_EQ(getdegeneracy("AU -X", 256), 1);
  // The dash counts once, so R-R is 2 × 1 × 2 = 4.
  EXPECT_EQ(getdegeneracy("R-R", 256), 4);
}

TEST(Degeneracy, ResolvesEveryVariantOnceInTableOrder) {
  const auto ry = ResolveDegeneratePrimer("RY", 256);
  // Index 0 is empty and the variants follow from index 1 in the table's order, not sorted;
  // lowercase input comes back in capitals and a dash is carried through.
  EXPECT_EQ(ry, (std::vector<std::string>{"", "GT", "AC", "GC", "AT"}));
  EXPECT_EQ(ResolveDegeneratePrimer("ACR", 256), (std::vector<std::string>{"", "ACG", "ACA"}));
  EXPECT_EQ(ResolveDegeneratePrimer("acgt", 256), (std::vector<std::string>{"", "ACGT"}));
  EXPECT_EQ(ResolveDegeneratePrimer("R-", 256), (std::vector<std::string>{"", "G-", "A-"}));

  const auto all = ResolveDegeneratePrimer("NBDHV", 1000);
  // N has four choices and B, D, H and V three each: 4×3×3×3×3 = 324 variants plus the empty
  // entry, all under the limit of 1000.
  ASSERT_EQ(all.size(), 4u * 3 * 3 * 3 * 3 + 1);
  // The set built from index 1 has the same size as that range, so no variant appears twice.
  EXPECT_EQ(std::set<std::string>(all.begin() + 1, all.end()).size(), all.size() - 1);
}

TEST(GCContent, CountsOnlyCAndG) {
  EXPECT_FLOAT_EQ(GCcomposition("ACGT"), 50.0f);
  // Only c, g, C and G count, S does not, so ccSS is 2 of 4, or 50%; GCnumber likewise counts 4 in
  // GgCcATS.
  EXPECT_FLOAT_EQ(GCcomposition("ccSS"), 50.0f);
  EXPECT_FLOAT_EQ(GCcomposition(""), 0.0f);  // a just-emptied primer row is re-rated
  EXPECT_EQ(GCnumber("GgCcATS"), 4);
}

TEST(CaseBoundaries, IndexesTheCaseSegments) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The letter gives the case of the first segment, then the one-based start of each later
  // segment, then length + 1: ACGTacgtAC switches at 5 and 9 and ends at 11, and R and Y count as
  // uppercase.
  for (const Case& c : {Case{"ACGTacgtAC", "U,5,9,11"}, Case{"acgt", "L,5"}, Case{"", "U,1"},
                        Case{"ACGTRYacgt", "U,7,11"}, Case{"rrACGt", "L,3,6,7"}}) {
    EXPECT_EQ(FindUpperAndLowercasesBoundaries(c.in), c.out) << c.in;
  }
  EXPECT_EQ(SearchNextLowerAndUppercaseBoundary("ACGTrya", false, 1), 7);
  // With no boundary ahead the answer is length + 1, here 5.
  EXPECT_EQ(SearchNextLowerAndUppercaseBoundary("ACGT", false, 3), 5);
}

TEST(PerfectMatch, FindsTheFirstExactOccurrenceFromStart) {
  const QKFastDNA target("GGATCCGGATCC");
  // Positions are one-based: the sites start at 2 and 8, a start of 9 finds none and gives 0, and
  // lowercase gatc does not match.
  EXPECT_EQ(perfect_match(target, 1, "GATC"), 2);
  EXPECT_EQ(perfect_match(target, 3, "GATC"), 8);
  EXPECT_EQ(perfect_match(target, 9, "GATC"), 0);
  EXPECT_EQ(perfect_match(target, 1, "gatc"), 0);
}

TEST(FormatBasePairNumber, ChoosesTheUnit) {
  struct Case {
    std::int64_t n;
    const char* text;
  };
  // Below 1000 the count stays in bp; above, it is rounded to kb with halves going up (2500 gives
  // 3), large values take the E form (4600 kb gives 5E3), and 1000000000 or more gives empty text.
  for (const Case& c : {Case{750, "750 bp"}, Case{999, "999 bp"}, Case{1000, "1 kb"},
                        Case{2600, "3 kb"}, Case{2500, "3 kb"}, Case{48502, "49 kb"},
                        Case{4600000, "5E3 kb"}, Case{999999999, "1E6 kb"}, Case{1000000000, ""}}) {
    EXPECT_EQ(FormatBasePairNumber(c.n), c.text) << c.n;
  }
}

TEST(Average, MeansASliceAndStaysInsideTheArray) {
  const std::vector<int> values = {2, 4, 6, 8};
  // An end of -1 takes the whole array, (2+4+6+8)/4 = 5; otherwise both ends are zero-based and
  // inclusive, so 1..2 gives (4+6)/2.
  EXPECT_FLOAT_EQ(avg(values, 0, -1), 5.0f);
  EXPECT_FLOAT_EQ(avg(values, 1, 2), 5.0f);
  // The map may ask for a window running past the last entry.
  EXPECT_FLOAT_EQ(avg(values, 2, 9), 7.0f);
  // A window starting past the last entry averages to 0.
  EXPECT_FLOAT_EQ(avg(values, 7, 9), 0.0f);
  EXPECT_FLOAT_EQ(avg(std::vector<int>{}, 0, -1), 0.0f);
  // Here an empty array and a slice of only zeros and a negative both give 0.
  EXPECT_FLOAT_EQ(avg(std::vector<int>{0, 0, -3}, 0, -1), 0.0f);
}

TEST(RandomColor, DrawsRedGreenBlueInOrder) {
  // Both engines share seed 7, so b replays the draws RandomColor took from a, one 0..255 value
  // per channel in red, green, blue order.
  std::mt19937 a(7), b(7);
  const RGBColor color = RandomColor(a);
  std::uniform_int_distribution<int> channel(0, 255);
  EXPECT_EQ(color.red, channel(b));
  EXPECT_EQ(color.green, channel(b));
  EXPECT_EQ(color.blue, channel(b));
}

}  // namespace
}  // namespace quillon
