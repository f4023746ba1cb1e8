/*
 * Tests the match queue's records and layout. NewMatchQueue builds a site record with its
 * description left empty, and ConstructPrimerGeneralInfo later fills in the five aligned lines:
 * primer, identity marks, target, score and TM. The queue keeps an empty slot zero and ends with a
 * marker, and appendPrimerSites gives each primer's sites one shared range of brothers. The
 * helpers count UTF-8 letters rather than bytes, so that columns are checked correctly when
 * multi-byte labels and symbols are present.
 */
#include "engine/pcr/match_queue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quillon {
namespace {

// A two-byte UTF-8 symbol used for the identity marks, so byte offsets and letter columns differ
// wherever it appears.
const std::string kBar = "\u01C0";

std::string repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Column (in letters) where `part` starts on `line`.
std::int64_t columnOf(const std::string& line, const std::string& part) {
  const auto at = line.find(part);
  if (at == std::string::npos) return -1;
  std::int64_t letters = 0;
  for (std::size_t i = 0; i < at; ++i) {
    // Bytes of the form 10xxxxxx are UTF-8 continuation bytes; counting only the others counts
    // letters, so "é" (two bytes) adds one.
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++letters;
  }
  return letters;
}

// The TM text is read up to its first number, so "58(64)" gives 58.0 and "" gives 0.0; the UID and
// colour come back on the record as given.
CheckedPrimer row(std::string tm) { return CheckedPrimer{"", "", std::move(tm), "0000007", "3"}; }

// The record as a view shows it, its description built.
PrimerMatchQueueElement described(PrimerMatchQueueElement record,
                                  const MatchQueueTexts& texts = {}) {
  record.ConstructPrimerGeneralInfo(texts);
  return record;
}

TEST(MatchQueue, DescribesAForwardSiteInFiveAlignedLines) {
  const PrimerMatchQueueElement found = NewMatchQueue(
      "F", "P1", "ACGTACGTAC", "ACGTACGTAC", ScoreClass{100, repeat(kBar, 10)}, 101, row("58(64)"));
  // The search leaves the description to the view.
  EXPECT_EQ(found.PrimerGeneralInfo, "");
  const PrimerMatchQueueElement record = described(found);
  // The 21 spaces are "Primer:" padded to ten letters plus a space, then "P1 ", "(1) " and "5' ",
  // which puts the bars under the primer's bases. The target runs from 101 to 110: the start plus
  // the length minus one.
  EXPECT_EQ(record.PrimerGeneralInfo,
            "Primer:    P1 (1) 5' ACGTACGTAC 3' (10)\n" + std::string(21, ' ') + repeat(kBar, 10) +
                "\nCible :     (101) 5' ACGTACGTAC 3' (110)\nScore: 100\nTM: 58.0\n\n");
  EXPECT_EQ(record.TM, 58.0f);
  EXPECT_EQ(record.PrimerUID, "0000007");
  EXPECT_EQ(record.MatchColorAsText, "3");
  EXPECT_TRUE(record.brothers.empty());
}

TEST(MatchQueue, DescribesABackwardSiteWithTheReverseComplementAndAReversedLine) {
  const PrimerMatchQueueElement record =
      described(NewMatchQueue("B", "P2", "AACCGGTTAC", "GTAACCGGTT",
                              ScoreClass{90, "//" + repeat(kBar, 7) + ":"}, 5, row("61")));
  // The line reads along the displayed strand: the primer's 3' end comes first.
  EXPECT_EQ(record.matchScore.identitySequence, ":" + repeat(kBar, 7) + "//");
  // The primer is shown as its reverse complement, read 3' to 5' with positions counting down from
  // its length, while the target still runs 5' to 3', here from 5 to 14.
  EXPECT_EQ(record.PrimerGeneralInfo, "Primer:    P2[compl.] (10) 3' GTAACCGGTT 5' (1)\n" +
                                          std::string(30, ' ') + ":" + repeat(kBar, 7) +
                                          "//\nCible :                " +
                                          "(5) 5' GTAACCGGTT 3' (14)\nScore: 90\nTM: 61.0\n\n");
}

TEST(MatchQueue, LinesUpPrimerAlignmentAndSiteWhateverTheIDAndPosition) {
  struct Case {
    std::string direction;
    std::string ID;
    std::int64_t start;
  };
  // Empty, multi-byte and long IDs, and negative and ten-digit starts, each change the width
  // before the sequences, and the layout must absorb that.
  const std::vector<Case> cases = {{"F", "", 123456},    {"F", "Amorce-\u00E9t\u00E9", -2},
                                   {"F", "X", 5},        {"B", "", 1234567890},
                                   {"B", "\u00E9", -15}, {"B", "A-long-primer-name", 7}};
  for (const Case& c : cases) {
    // The site is as long as the primer, with its first three positions as spaces; it is found
    // with those spaces, so it must start exactly at the primer's column.
    const std::string site = "   ACGTACGTACGTACGTA";
    PrimerMatchQueueElement record =
        described(NewMatchQueue(c.direction, c.ID, "TTTTTTTTTTTTTTTTTTTTTT", site,
                                ScoreClass{75, "@" + repeat(kBar, 21)}, c.start, row("58")));
    const std::vector<std::string> lines = linesOf(record.PrimerGeneralInfo);
    ASSERT_EQ(lines.size(), 6u) << c.ID;  // five lines, then an empty one
    EXPECT_EQ(lines[5], "");
    // A backward site shows the primer's reverse complement, which is all A for an all-T primer.
    const std::string primerShown =
        c.direction == "F" ? "TTTTTTTTTTTTTTTTTTTTTT" : "AAAAAAAAAAAAAAAAAAAAAA";
    const std::int64_t column = columnOf(lines[0], primerShown);
    // The B line is reversed: its last symbol is the "@" the score put first.
    EXPECT_EQ(columnOf(lines[1], c.direction == "F" ? "@" : kBar), column) << c.ID << c.start;
    EXPECT_EQ(columnOf(lines[2], site), column) << c.ID << c.start;
  }
}

TEST(MatchQueue, CutsOrPadsTheLabelsToTenLetters) {
  MatchQueueTexts texts;
  // The cut is by letters: "Amorceéééé" keeps ten letters, which is fourteen bytes.
  texts.TShortLabelPrimer = "Amorce\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9";  // 12 letters
  texts.TShortTarget = "Cible";
  texts.TColon = " : ";
  const PrimerMatchQueueElement record = described(
      NewMatchQueue("F", "P", "ACGT", "ACGT", ScoreClass{100, repeat(kBar, 4)}, 1, row("")), texts);
  const std::vector<std::string> lines = linesOf(record.PrimerGeneralInfo);
  EXPECT_TRUE(lines[0].starts_with("Amorce\u00E9\u00E9\u00E9\u00E9 P "));
  EXPECT_TRUE(lines[2].starts_with("Cible      "));
  EXPECT_EQ(lines[3], "Score : 100");
  EXPECT_EQ(lines[4], "TM : 0.0");
}

TEST(MatchQueue, KeepsSlotZeroEmptyAndEndsWithTheMarker) {
  MatchQueue queue;
  // Slot zero exists from the start and holds no record, so record indexes start at 1.
  EXPECT_EQ(queue.elements().size(), 1u);
  EXPECT_EQ(queue.recordCount(), 0);
  EXPECT_FALSE(queue.complete());
  queue.append(NewMatchQueue("F", "P", "ACGT", "ACGT", ScoreClass{100, ""}, 1, row("")));
  queue.appendEndMarker();
  EXPECT_TRUE(queue.complete());
  EXPECT_EQ(queue.recordCount(), 1);
  // The marker sits right after the last record, and recordCount leaves it out just as it leaves
  // out slot zero.
  EXPECT_EQ(queue[2].PrimerGeneralInfo, "##END_OF_QUEUE##");
  EXPECT_EQ(queue[2].PrimerID, "");
  // clear goes back to the single empty slot, not to an empty vector.
  queue.clear();
  EXPECT_EQ(queue.elements().size(), 1u);
}

TEST(MatchQueue, APrimersSitesJoinTogetherAndKnowTheirBrothersByRange) {
  const auto site = [](std::string ID, std::int64_t start) {
    return NewMatchQueue("F", ID, "ACGT", "ACGT", ScoreClass{100, ""}, start, row(""));
  };
  MatchQueue queue;
  // Ranges are inclusive, 1-based queue indexes: a lone site gives {1, 1}.
  EXPECT_EQ(queue.appendPrimerSites({site("P1", 5)}), (BrotherRange{1, 1}));
  // An empty list appends nothing and returns an empty range, so P2's sites start at index 2.
  EXPECT_TRUE(queue.appendPrimerSites({}).empty());
  EXPECT_EQ(queue.appendPrimerSites({site("P2", 1), site("P2", 9), site("P2", 30)}),
            (BrotherRange{2, 4}));
  queue.appendEndMarker();

  EXPECT_EQ(queue[1].brothers, (BrotherRange{1, 1}));
  for (std::int64_t index = 2; index <= 4; ++index) {
    EXPECT_EQ(queue[index].brothers, (BrotherRange{2, 4}));
    // brothersOf returns the records themselves in queue order, so the first and last brothers
    // have starts 1 and 30.
    const auto brothers = queue.brothersOf(index);
    ASSERT_EQ(brothers.size(), 3u);
    EXPECT_EQ(brothers[0].targetStartMatch, 1);
    EXPECT_EQ(brothers[2].targetStartMatch, 30);
  }
  std::vector<std::int64_t> indexes;
  for (const std::int64_t index : queue[3].brothers.indexes()) indexes.push_back(index);
  EXPECT_EQ(indexes, (std::vector<std::int64_t>{2, 3, 4}));
  EXPECT_TRUE(queue[3].brothers.contains(4));
  EXPECT_FALSE(queue[3].brothers.contains(1));
  // The end marker belongs to no primer.
  EXPECT_TRUE(queue.brothersOf(5).empty());
}

TEST(MatchQueue, FormatsTheTmWithOneDecimalAndReversesLettersWhole) {
  PrimerMatchQueueElement record;
  record.TM = 58.0f;
  EXPECT_EQ(record.GetTMasString(), "58.0");
  record.TM = 61.25f;
  // 61.25 is exact in a float, so this tie comes out rounded up.
  EXPECT_EQ(record.GetTMasString(), "61.3");
  // The two bytes of kBar stay in order; reversing byte by byte would split the symbol.
  EXPECT_EQ(reverseLetters("ab" + kBar + "x "), " x" + kBar + "ba");
  EXPECT_EQ(reverseLetters(""), "");
}

}  // namespace
}  // namespace quillon
