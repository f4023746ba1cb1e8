/*
 * Checks designedPrimerEntries, which turns tab-separated design rows into primer entries. Each
 * complete row gives a forward entry, then a reverse one, and an imposed side is left out of every
 * row. Names join the gene with the position and the direction, and a row too short to read adds
 * nothing.
 */
#include "engine/design/designed_primer_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

// Two ten-field rows. Fields 1 and 5 are the forward and reverse sequences, and fields 2 and 6 (12
// and 212 in the first row) come back as the positions in the entry names.
const std::vector<std::string> kRows = {
    "ACGTACGTACGTACGTAC\t12\t60\t95\tTTGCATGCATGCATGCA\t212\t61\t93\t201\t94",
    "GGGTACGTACGTACGTAC\t30\t59\t92\tCCGCATGCATGCATGCA\t250\t60\t91\t221\t90"};

TEST(DesignedPrimerEntries, ImposedSidesAreLeftOutOfEveryRow) {
  struct Case {
    ImposedSides imposed;
    std::vector<std::string> sequences;
  };
  const Case cases[] = {
      {{false, false},
       {"ACGTACGTACGTACGTAC", "TTGCATGCATGCATGCA", "GGGTACGTACGTACGTAC", "CCGCATGCATGCATGCA"}},
      {{true, false}, {"TTGCATGCATGCATGCA", "CCGCATGCATGCATGCA"}},
      {{false, true}, {"ACGTACGTACGTACGTAC", "GGGTACGTACGTACGTAC"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> sequences;
    // Entries come out row by row, forward before reverse, so with nothing imposed row one's two
    // sequences precede row two's.
    for (const auto& entry : designedPrimerEntries(kRows, c.imposed, "Gene", "13/12/26", "1.0")) {
      sequences.push_back(entry.sequence);
    }
    EXPECT_EQ(sequences, c.sequences) << c.imposed.forward << c.imposed.reverse;
  }
}

TEST(DesignedPrimerEntries, NamesCarryPositionAndDirectionAndCommentTheOrigin) {
  const auto entries =
      designedPrimerEntries(std::span(kRows).first(1), {}, "Gene", "13/12/26", "2.1");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "Gene(12) Fwd");
  EXPECT_EQ(entries[1].name, "Gene(212) Rev");
  EXPECT_EQ(entries[0].comment, "13/12/26: Primer designed with Quillon version 2.1 against Gene");
}

TEST(DesignedPrimerEntries, ATruncatedRowAddsNothing) {
  const std::vector<std::string> rows = {"ACGT\t12\t60\t95\tTTGC"};
  EXPECT_TRUE(designedPrimerEntries(rows, {}, "Gene", "d", "v").empty());
}

}  // namespace
}  // namespace quillon
