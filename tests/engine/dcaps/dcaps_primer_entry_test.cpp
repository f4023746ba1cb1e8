/*
 * Checks the name and comment given to dCAPS primers, and how addSuggesteddCAPSPrimers copies
 * suggested primers from result rows into a PrimerStore. Only dCAPS rows with a non-empty primer
 * are added. The rater runs on each added primer in row order, and the dated comment is appended
 * after the details the rater wrote. The function returns the store rows of the new primers, which
 * get fresh UIDs.
 */
#include "engine/dcaps/dcaps_primer_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/primers/primer_comment.h"

namespace quillon {
namespace {

// A FokI result row whose analysis kind and suggested primer (column 6) vary between calls, with
// the other columns fixed.
dCAPSRow row(std::string analysis, std::string primer) {
  return {"FokI", "GGATG", "AGaTG", std::move(analysis), "WT ", "Rev", std::move(primer),
          "873",  "NR",    "0"};
}

TEST(dCAPSPrimerEntry, NameAndCommentTellWhatThePrimerWasDesignedFor) {
  const std::string name = dCAPSPrimerName(row("dCAPS", "ACGT"), "pWM5");
  // The double spaces come from the template and the row's trailing space after WT; they are
  // compared exactly.
  EXPECT_EQ(name, "dCAPS primer designed against  pWM5 Rev WT  Restriction Enz. FokI (GGATG)");
  EXPECT_EQ(dCAPSPrimerComment("12/03/26", name, "pWM5", "1.9.0"),
            "12/03/26: Primer designed with Quillon version 1.9.0 against pWM5\n" + name);
}

TEST(dCAPSPrimerEntry, AddsTheSuggestedPrimersOfTheRowsRatedNamedAndCommented) {
  PrimerStore store;
  // With row 1 taken by this primer, the new primers must start at row 2.
  store.NewPrimerMethod();  // a primer already in the list
  const std::vector<dCAPSRow> rows = {row("dCAPS", "TCCTGGAGTATCGATTATAATAAAATCATAATGGG"),
                                      row("CAPS", ""), row("dCAPS", ""),
                                      row("dCAPS", "CCTTAATTCAAAGACTGAAGAGAGTATTAAGGGCG")};
  std::vector<std::string> rated;
  const PrimerRater rate = [&rated](PrimerRecord& primer) {
    rated.push_back(primer[kSequenceColumn]);
    primer[kDetailsColumn] = "<GlobalNote>88</GlobalNote>";
  };
  const std::vector<std::int64_t> added =
      addSuggesteddCAPSPrimers(store, rows, "lepto", "12/03/26", rate, "1.9.0");
  // Only rows 0 and 3 qualify; the CAPS row and the dCAPS row without a primer are skipped.
  ASSERT_EQ(added, (std::vector<std::int64_t>{2, 3}));
  EXPECT_EQ(rated, (std::vector<std::string>{rows[0][6], rows[3][6]}));
  const PrimerRecord& first = store.row(2);
  EXPECT_EQ(first[kSequenceColumn], rows[0][6]);
  const std::string name = dCAPSPrimerName(rows[0], "lepto");
  EXPECT_EQ(first[kNameColumn], name);
  // The rater's details come first, and the comment is appended after them rather than replacing
  // them.
  EXPECT_TRUE(first[kDetailsColumn].starts_with("<GlobalNote>88</GlobalNote><COMMENT>"));
  EXPECT_EQ(PrimerCommentForDisplay(first[kDetailsColumn]),
            dCAPSPrimerComment("12/03/26", name, "lepto", "1.9.0"));
  // An added primer must not reuse the UID of the primer already in the store.
  EXPECT_NE(first[kUIDColumn], store.row(1)[kUIDColumn]);
}

}  // namespace
}  // namespace quillon
