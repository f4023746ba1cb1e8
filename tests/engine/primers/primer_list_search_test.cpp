/*
 * Tests the primer list search at three levels. PrimerMatchesSearch tells whether one record holds
 * a text. FindPrimerRows scans a view from a start row for the first matching row or for every
 * one. PrimerListSearch::FindinPrimerList adds the Find and Find next state and the message shown
 * to the user. The stateful tests call one PrimerListSearch object in sequence, because each
 * outcome depends on whether the previous search matched and on the view's current row.
 */
#include "engine/primers/primer_list_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/primers/primer_comment.h"

namespace quillon {
namespace {

// The comment goes into the details cell beside a "<Q>80</Q>" quality tag, so the "<Q>" case
// proves that only the comment part of the details is searched.
PrimerRecord primer(std::string sequence, std::string id, std::string name = {},
                    std::string owner = {}, std::string comment = {}) {
  PrimerRecord record;
  record[kSequenceColumn] = std::move(sequence);
  record[kIDColumn] = std::move(id);
  record[kNameColumn] = std::move(name);
  record[kOwnerColumn] = std::move(owner);
  record[kDetailsColumn] = DetailsWithComment("<Q>80</Q>", comment);
  return record;
}

// what labels the failure output, text is looked for, withComplement also asks for the text's
// reverse complement, and expected is the verdict.
struct MatchCase {
  const char* what;
  std::string text;
  bool withComplement;
  bool expected;
};

class PrimerMatchesSearchCases : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PrimerMatchesSearchCases, SearchesEveryFieldIgnoringCase) {
  // The mixed case lets "gacg" match only across the aag/ACG boundary. The reverse complement of
  // "CGTCT" is "AGACG", found in AAGACG, so the complement case matches.
  const PrimerRecord record =
      primer("aagACGTTC", "Pr0042", "Actin fwd", "Marie", "binds exon 2\nsee gel 12");
  const MatchCase& c = GetParam();
  EXPECT_EQ(PrimerMatchesSearch(record, c.text, c.withComplement), c.expected) << c.what;
}

// Cases are named "Case" and their index because gtest names may hold only letters, digits and
// underscores, and the labels break that.
INSTANTIATE_TEST_SUITE_P(
    PrimerListSearch, PrimerMatchesSearchCases,
    ::testing::Values(MatchCase{"sequence", "gacg", false, true},
                      MatchCase{"ID", "pr0042", false, true},
                      MatchCase{"name", "ACTIN", false, true},
                      MatchCase{"owner", "marie", false, true},
                      MatchCase{"comment, second line", "GEL 12", false, true},
                      MatchCase{"not the quality text", "<Q>", false, false},
                      MatchCase{"sequence, other case", "cgttc", false, true},
                      MatchCase{"complement wanted", "CGTCT", true, true},
                      MatchCase{"complement not wanted", "CGTCT", false, false},
                      // 0 and 4 have no partner: complementing "CGTCT0" would drop the
                      // digit and find CGTCT where the user's text is not.
                      MatchCase{"text with a digit has no complement", "CGTCT0", true, false},
                      MatchCase{"U has no complement", "U", true, false},
                      MatchCase{"digits still found as text", "0042", true, true},
                      MatchCase{"empty text matches nothing", "", true, false},
                      MatchCase{"absent text", "zebra", true, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// "acg" occurs in the sequences of rows 0 and 2 and in the name of row 3; row 4's AAAAAA is the
// reverse complement of any run of T.
std::vector<PrimerRecord> sampleView() {
  return {primer("ACGTACGT", "P1", "alpha"), primer("TTTTTT", "P2", "beta"),
          primer("GGGACG", "P3", "gamma"), primer("CCCCCC", "P4", "acgt box"),
          primer("AAAAAA", "P5", "delta")};
}

// The arguments are the text, whether every match is wanted, whether the reverse complement is
// sought, and the start row; the result lists 0-based view rows.
TEST(PrimerListSearch, FindsFirstOrAllRowsFromTheStartRow) {
  const auto view = sampleView();
  EXPECT_EQ(FindPrimerRows(view, "acg", false, false, 0), (std::vector<std::int64_t>{0}));
  EXPECT_EQ(FindPrimerRows(view, "acg", true, false, 0), (std::vector<std::int64_t>{0, 2, 3}));
  EXPECT_EQ(FindPrimerRows(view, "acg", true, false, 1), (std::vector<std::int64_t>{2, 3}));
  EXPECT_EQ(FindPrimerRows(view, "acg", false, false, 4), (std::vector<std::int64_t>{}));
  // A start row past the end finds nothing, while a negative one is read as the top.
  EXPECT_EQ(FindPrimerRows(view, "acg", false, false, 99), (std::vector<std::int64_t>{}));
  EXPECT_EQ(FindPrimerRows(view, "acg", false, false, -3), (std::vector<std::int64_t>{0}));
  // With the complement, TTT also finds the AAA of row 4.
  EXPECT_EQ(FindPrimerRows(view, "ttt", true, true, 0), (std::vector<std::int64_t>{1, 4}));
}

TEST(PrimerListSearch, OnlyTheFirstRowMatchesThenFindNextSaysNoMore) {
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  const auto view = sampleView();
  PrimerListSearch search;
  // The first bool asks for a new Find rather than Find next, the next two ask for every
  // occurrence and for the complement, and the optional is the view's current row.
  auto outcome = search.FindinPrimerList(view, "alpha", true, false, false, std::nullopt, texts);
  EXPECT_EQ(outcome.rows, (std::vector<std::int64_t>{0}));
  EXPECT_TRUE(outcome.message.empty());
  EXPECT_TRUE(search.hasMatch());

  outcome = search.FindinPrimerList(view, "alpha", false, false, false, 0, texts);
  EXPECT_TRUE(outcome.rows.empty());
  EXPECT_EQ(outcome.message, "No more found occurence");
  EXPECT_TRUE(search.hasMatch()) << "a failed Find next keeps Find next available";

  // A failed new Find names the text and clears the match, so Find next is no longer offered.
  outcome = search.FindinPrimerList(view, "omega", true, false, false, 0, texts);
  EXPECT_EQ(outcome.message, "\"omega\" was not found!");
  EXPECT_FALSE(search.hasMatch());
}

TEST(PrimerListSearch, FindNextGoesOnFromTheViewsCurrentRow) {
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  auto view = sampleView();
  PrimerListSearch search;
  auto outcome = search.FindinPrimerList(view, "acg", true, false, false, std::nullopt, texts);
  ASSERT_EQ(outcome.rows, (std::vector<std::int64_t>{0}));

  // The list is re-sorted: the matched primer P1 now sits in row 3. Find next goes on after
  // the row the view shows it in, not after the row it had when it was found.
  std::swap(view[0], view[3]);  // P4, P2, P3, P1, P5
  // After the swap only P5 lies after row 3, and it holds no "acg".
  outcome = search.FindinPrimerList(view, "acg", false, false, false, 3, texts);
  EXPECT_TRUE(outcome.rows.empty());
  EXPECT_EQ(outcome.message, "No more found occurence");

  // The user clicked row 1: Find next goes on from there.
  outcome = search.FindinPrimerList(view, "acg", false, false, false, 1, texts);
  // The next match after row 1 is P3's GGGACG; P4 in row 0 lies before the current row and is
  // passed over.
  EXPECT_EQ(outcome.rows, (std::vector<std::int64_t>{2}));
  // No current row at all: from the top.
  outcome = search.FindinPrimerList(view, "acg", false, false, false, std::nullopt, texts);
  // Row 0 now holds P4, matched through its name "acgt box".
  EXPECT_EQ(outcome.rows, (std::vector<std::int64_t>{0}));
}

TEST(PrimerListSearch, AllOccurrencesSelectsEveryMatchingRowInOneSearch) {
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  const auto view = sampleView();
  PrimerListSearch search;
  // The reverse complement of ACG is CGT, which occurs only in rows already matching ACG, so the
  // complement adds no row.
  const auto outcome = search.FindinPrimerList(view, "ACG", true, true, true, std::nullopt, texts);
  EXPECT_EQ(outcome.rows, (std::vector<std::int64_t>{0, 2, 3}));
  EXPECT_TRUE(outcome.message.empty());
}

}  // namespace
}  // namespace quillon
