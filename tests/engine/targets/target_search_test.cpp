/*
 * Checks two things. FindTextInTarget is a case-insensitive search giving the 1-based position of
 * the first hit at or after a start, and it can also match the text's reverse complement.
 * TargetSearch keeps the last match: a new Find searches from the beginning, and Find next from
 * after that match. Its messages come from the English defaults of LocalizedTexts. They tell
 * "nothing found at all" apart from "no further hit".
 */
#include "engine/targets/target_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillon {
namespace {

// One search case: target, text, 1-based start, whether to match the reverse complement, and the
// expected position or none.
struct FindCase {
  const char* what;
  std::string target;
  std::string text;
  std::int64_t start;
  bool withComplement;
  std::optional<std::int64_t> expected;
};

class FindTextInTargetCases : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindTextInTargetCases, FindsTheFirstOccurrenceAtOrAfterStart) {
  const FindCase& c = GetParam();
  EXPECT_EQ(FindTextInTarget(c.target, c.text, c.start, c.withComplement), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    TargetSearch, FindTextInTargetCases,
    ::testing::Values(FindCase{"plain hit", "ttACGtt", "ACG", 1, false, 3},
                      FindCase{"case is ignored both ways", "ttacgTT", "AcG", 1, false, 3},
                      FindCase{"start is inclusive", "ACGACG", "ACG", 4, false, 4},
                      FindCase{"start after the last hit", "ACGACG", "ACG", 5, false, std::nullopt},
                      FindCase{"start before 1 reads as 1", "ACG", "acg", -4, false, 1},
                      FindCase{"start past the end", "ACG", "A", 9, false, std::nullopt},
                      FindCase{"complement off ignores CGT", "ttCGTtACG", "ACG", 1, false, 7},
                      FindCase{"complement before the text wins", "ttCGTtACG", "ACG", 1, true, 3},
                      FindCase{"text before the complement wins", "ACGaaCGT", "ACG", 1, true, 1},
                      FindCase{"complement hit after start", "aaCGTaACGcgt", "ACG", 4, true, 7},
                      FindCase{"complement of lower case text", "gggcgt", "acg", 1, true, 4},
                      FindCase{"degenerate codes have complements", "aaaNYttt", "RN", 1, true, 4},
                      // A digit or U has no partner: their complement would be empty or shorter and
                      // would match everywhere or where the text does not.
                      FindCase{"digits are not complemented", "ACGT", "12", 1, true, std::nullopt},
                      FindCase{"U is not complemented", "ACGT", "U", 1, true, std::nullopt},
                      FindCase{"partly complementable text", "aaCGTaa", "ACG1", 1, true,
                               std::nullopt},
                      FindCase{"digits found as text", "ab12cd", "12", 1, true, 3},
                      FindCase{"empty text finds nothing", "ACGT", "", 1, true, std::nullopt},
                      FindCase{"empty target", "", "A", 1, true, std::nullopt},
                      FindCase{"text longer than target", "AC", "ACGT", 1, true, std::nullopt}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TargetSearch, FindNextStepsThroughMatchesThenSaysNoMore) {
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  // CGT at 3, ACG at 8 and 13; no other CGT.
  const std::string target = "ttCGTttACGaaACGaa";
  TargetSearch search;

  // The third argument starts a new Find and the fourth turns on the complement.
  auto outcome = search.FindinTarget(target, "ACG", true, true, texts);
  ASSERT_TRUE(outcome.selection);
  // The selection start is 0-based (3 - 1 = 2), while lastMatch stays 1-based.
  EXPECT_EQ(outcome.selection->start, 2);  // the complement CGT comes first
  EXPECT_EQ(outcome.selection->length, 3);
  EXPECT_TRUE(outcome.message.empty());
  EXPECT_EQ(search.lastMatch(), 3);

  // Find next continues after the last match: after 3 it finds ACG at 8, then at 13.
  outcome = search.FindinTarget(target, "ACG", false, true, texts);
  ASSERT_TRUE(outcome.selection);
  EXPECT_EQ(outcome.selection->start, 7);
  outcome = search.FindinTarget(target, "ACG", false, true, texts);
  ASSERT_TRUE(outcome.selection);
  EXPECT_EQ(outcome.selection->start, 12);

  outcome = search.FindinTarget(target, "ACG", false, true, texts);
  EXPECT_FALSE(outcome.selection);
  EXPECT_EQ(outcome.message, "No more found occurence");
  EXPECT_EQ(search.lastMatch(), 13) << "a failed search keeps the last match";

  // A new Find starts again from the beginning.
  outcome = search.FindinTarget(target, "ACG", true, false, texts);
  ASSERT_TRUE(outcome.selection);
  EXPECT_EQ(outcome.selection->start, 7);
}

TEST(TargetSearch, NothingFoundNamesTheTextUntilSomethingWasFound) {
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  TargetSearch search;
  auto outcome = search.FindinTarget("ACGT", "GGG", true, true, texts);
  EXPECT_FALSE(outcome.selection);
  EXPECT_EQ(outcome.message, "\"GGG\" was not found!");
  // lastMatch stays empty until something has been found.
  EXPECT_FALSE(search.lastMatch());

  // Find next without a match yet searches from the start and still names the text.
  outcome = search.FindinTarget("ACGT", "GGG", false, true, texts);
  EXPECT_EQ(outcome.message, "\"GGG\" was not found!");

  // A match at the very first base is a match, not "nothing yet".
  outcome = search.FindinTarget("ACGT", "A", true, false, texts);
  ASSERT_TRUE(outcome.selection);
  // A hit at base 1 is recorded as match 1. The next Find next then reports no more hits rather
  // than naming the text.
  EXPECT_EQ(search.lastMatch(), 1);
  outcome = search.FindinTarget("ACGT", "A", false, false, texts);
  EXPECT_EQ(outcome.message, "No more found occurence");

  // A new Find forgets the match, so its failure names the text again.
  outcome = search.FindinTarget("ACGT", "GGG", true, false, texts);
  EXPECT_EQ(outcome.message, "\"GGG\" was not found!");
}

}  // namespace
}  // namespace quillon
