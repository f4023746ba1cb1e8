/*
 * Tests PcrResults built from a queue of matches made by hand rather than by a search. The fixture
 * turns each Site into one queue record that matches the target exactly, then closes the queue and
 * builds PcrResults with a size limit given as text. From those matches the tests check several
 * things: which forward and reverse sites pair into amplicons, rebuilding under a new limit, the
 * bases copied for an amplicon, selection, hover and info texts, the suggested annealing
 * temperature, and a score that stays unknown until the target's profile is installed.
 */
#include "engine/session/pcr_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/analysis/target_profile.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/session/workspace.h"
#include "engine/tasks/task_progress.h"
#include "engine/texts/localized_texts.h"
#include "tests/engine/pseudo_random_bases.h"

namespace quillon {
namespace {

// The seed is fixed, so the same length always gives the same bases and expected substrings stay
// stable across runs.
std::string bases(std::size_t length) { return pseudoRandomBases(length, 12345U); }

// One primer site on the target; run treats direction "F" as forward and any other value, here
// "B", as reverse.
struct Site {
  std::string id;
  std::string direction;
  std::int64_t start;  // 1-based
  std::int64_t length = 20;
  // Copied into the record's TM; the annealing-temperature test sets 58 and 61 so the lower one
  // can be told apart.
  float tm = 58.0F;
};

// A run over `target` whose matches are the given sites, each matching the target exactly.
class PcrResultsTest : public ::testing::Test {
 protected:
  // Read only when run is called, so a test may assign another target first, as
  // SuggestedAnnealingTemperature does.
  std::string target = bases(1000);
  Workspace workspace;

  // Sets the workspace target again on every call, so each PcrResults is built against the current
  // target; the limit text is handed to PcrResults unparsed.
  PcrResults run(const std::vector<Site>& sites, std::string_view limit = "0",
                 bool withProfile = true) {
    if (withProfile) {
      workspace.setTarget("target", target);
    } else {
      // Without a profile the amplicon score cannot be computed yet, which
      // TheScoreWaitsForTheTargetsProfile relies on.
      workspace.setTargetWithoutProfile("target", target);
    }
    MatchQueue queue;
    for (const Site& site : sites) {
      PrimerMatchQueueElement record;
      record.PrimerID = site.id;
      record.direction = site.direction;
      record.targetStartMatch = site.start;
      // Site positions are 1-based, hence start - 1: start 101 with length 20 takes target indices
      // 100 to 119.
      const std::string stretch = target.substr(static_cast<std::size_t>(site.start - 1),
                                                static_cast<std::size_t>(site.length));
      // A forward record carries the target stretch itself, a reverse one its complement.
      record.sequence = site.direction == "F" ? stretch : complement(stretch);
      record.targetSequence = stretch;
      record.matchScore.ANS = 90;
      record.TM = site.tm;
      // The test expects matchColor to give red, the colour of families entry 1, for every record.
      record.MatchColorAsText = "1";
      queue.append(record);
    }
    queue.appendEndMarker();
    // Entry 0 is left blank.
    const std::vector<FamilyColor> families = {{"", ""}, {"255/0/0", "red"}};
    return PcrResults(queue, workspace.jobInputs(), families, limit);
  }
};

TEST_F(PcrResultsTest, PairsWithinTheLimitFieldAndRebuildsWithoutANewSearch) {
  struct Case {
    const char* what;
    std::vector<Site> sites;
    std::string limit;
    std::int64_t amplicons;
  };
  // The forward site starts at 101 and the reverse at 301, 200 apart, so a limit of 150 drops the
  // pair and 250 keeps it. Text that is no number yields no amplicon. A shared start, or a reverse
  // site before the forward one, gives none, while one primer ID in both directions still pairs.
  const std::vector<Case> cases = {
      {"no limit", {{"F1", "F", 101}, {"R1", "B", 301}}, "0", 1},
      {"200 apart, limit 150", {{"F1", "F", 101}, {"R1", "B", 301}}, "150", 0},
      {"200 apart, limit 250", {{"F1", "F", 101}, {"R1", "B", 301}}, "250", 1},
      {"a limit that is no number", {{"F1", "F", 101}, {"R1", "B", 301}}, "abc", 0},
      {"same start", {{"F1", "F", 101}, {"R1", "B", 101}}, "0", 0},
      {"reverse before forward", {{"F1", "F", 301}, {"R1", "B", 101}}, "0", 0},
      {"a primer with itself", {{"P", "F", 101}, {"P", "B", 301}}, "0", 1},
  };
  for (const Case& c : cases) {
    PcrResults results = run(c.sites, c.limit);
    // The limit only governs pairing: both matches are kept in every case.
    EXPECT_EQ(results.matchCount(), 2) << c.what;
    EXPECT_EQ(results.ampliconCount(), c.amplicons) << c.what;
  }

  PcrResults results = run({{"F1", "F", 101}, {"R1", "B", 301}}, "150");
  // Pairs again from the matches already held, with no new search: 150 gave none, 250 gives one.
  results.rebuildAmplicons("250");
  ASSERT_EQ(results.ampliconCount(), 1);
  EXPECT_EQ(results.amplicon(1).MatchStart, 101);
  // The size below is MatchEnd minus MatchStart, 321 - 101 = 220.
  EXPECT_EQ(results.amplicon(1).MatchEnd, 321);
  EXPECT_EQ(results.amplicon(1).size(), 220);
  results.rebuildAmplicons("150");
  EXPECT_EQ(results.ampliconCount(), 0);
}

TEST_F(PcrResultsTest, TheCopyIsTheAmpliconEvenWhenThePrimersOverlap) {
  struct Case {
    const char* what;
    Site reverse;
    std::int64_t size;
  };
  // With the forward site at 101, the size is reverse start + length - 101: 301+20-101 = 220,
  // 111+20-101 = 30, 105+5-101 = 9, 121+20-101 = 40.
  const std::vector<Case> cases = {
      {"apart", {"R1", "B", 301}, 220},
      {"overlapping by 10", {"R1", "B", 111}, 30},
      {"the reverse site inside the forward one", {"R1", "B", 105, 5}, 9},
      {"touching", {"R1", "B", 121}, 40},
  };
  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  for (const Case& c : cases) {
    PcrResults results = run({{"F1", "F", 101}, c.reverse});
    ASSERT_EQ(results.ampliconCount(), 1) << c.what;
    const AmplifiedSequence copy = results.amplifiedSequence(1);
    // Never more than the amplicon: a negative middle once took the rest of the target.
    EXPECT_EQ(copy.whole(), target.substr(100, static_cast<std::size_t>(c.size))) << c.what;
    // The clipboard line reports the amplicon size from each case.
    EXPECT_EQ(results.copiedLine(1, texts),
              std::to_string(c.size) + " nucleotides copied into the clipboard.")
        << c.what;
  }
  PcrResults apart = run({{"F1", "F", 101}, {"R1", "B", 301}});
  const AmplifiedSequence copy = apart.amplifiedSequence(1);
  // The three parts add up to the amplicon: 20 forward bases from index 100, 180 middle bases from
  // 120, and 20 reverse bases from 300, 220 in all.
  EXPECT_EQ(copy.forward, target.substr(100, 20));
  EXPECT_EQ(copy.middle, target.substr(120, 180));
  EXPECT_EQ(copy.reverse, target.substr(300, 20));
}

TEST_F(PcrResultsTest, SelectionHoldsOneMatchOrOneAmplicon) {
  PcrResults results = run({{"F1", "F", 101}, {"R1", "B", 301}});
  // Match 2 is the reverse site; selecting an amplicon afterwards replaces it, so only one match
  // or one amplicon is ever selected.
  results.selectMatch(2);
  EXPECT_TRUE(results.isSelectedMatch(2));
  results.selectAmplicon(1);
  EXPECT_EQ(results.selection(), (ResultSelection{ResultKind::Amplicon, 1}));
  EXPECT_FALSE(results.isSelectedMatch(2));
  results.selectAmplicon(1);  // a second click keeps it selected
  EXPECT_TRUE(results.isSelectedAmplicon(1));
  results.selectMatch(1);
  EXPECT_FALSE(results.isSelectedAmplicon(1));
  results.selectAmplicon(1);
  results.rebuildAmplicons("250");  // the old amplicon is gone
  EXPECT_EQ(results.selection().kind, ResultKind::None);
  results.selectMatch(3);  // no such match
  EXPECT_EQ(results.selection().kind, ResultKind::None);
  // Clearing drops the matches as well as the amplicons.
  results.clear();
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(results.ampliconCount(), 0);
}

TEST_F(PcrResultsTest, TextsOfMatchesAndAmplicons) {
  PcrResults results = run({{"F1", "F", 101}, {"R1", "B", 301, 20, 61.0F}});
  // The hover line gives the primer ID and its 1-based start.
  EXPECT_EQ(results.matchHoverLine(1), "F1 (101)");
  EXPECT_EQ(results.matchColor(1), (RGBColor{255, 0, 0}));
  EXPECT_FALSE(results.isWeak(1));
  // GC% is read back from the amplicon and rounded the same way the texts round it.
  const std::string gc = std::to_string(std::llround(results.amplicon(1).GCpercent));
  EXPECT_EQ(results.ampliconHoverLine(1), "F1+R1 (220 nucl., " + gc + "%GC)");
  EXPECT_EQ(results.ampliconToolTip(1), "220 bp");

  // The info text is empty until matchInfo is first asked for, then stored on the match.
  EXPECT_TRUE(results.match(1).PrimerGeneralInfo.empty());
  const std::string forwardInfo = results.matchInfo(1);
  EXPECT_NE(forwardInfo.find("F1"), std::string::npos);
  EXPECT_EQ(results.match(1).PrimerGeneralInfo, forwardInfo);  // built once, kept

  const LocalizedTexts& texts = LocalizedTexts::englishDefaults();
  const std::string info = results.ampliconInfo(1, texts);
  const std::string ta = std::to_string(std::llround(results.annealingTemperature(1)));
  // ampliconInfo opens with size, GC%, temperature and primer names, then a blank line and each
  // primer's info; the score line follows directly.
  const std::string head = "Amplified fragment size: 220 nucl.\nGC%: " + gc +
                           "%\nSuggested annealing temperature: " + ta +
                           "\u00B0C\nForward primer: F1\nReverse primer: R1\n\n" + forwardInfo +
                           "\n" + results.matchInfo(2);
  EXPECT_EQ(info.substr(0, head.size()), head);
  const std::string score = "Amplicon score: " + std::to_string(*results.ampliconScore(1)) + "\n";
  EXPECT_EQ(info.substr(head.size(), score.size()), score);
  EXPECT_EQ(results.ampliconInfo(1, texts), info);  // the dimer text is kept, not appended
}

TEST_F(PcrResultsTest, SuggestedAnnealingTemperature) {
  // 200 bases with 136 G or C: the product's Tm is 84.4, the lower primer Tm 58.
  target = "AAAAA" + std::string(136, 'G') + std::string(64, 'T') + "AAAAA";
  // Reverse start 186 + 20 - forward start 6 = 200 bases, the whole target except five A at each
  // end.
  PcrResults results = run({{"F1", "F", 6, 20, 58.0F}, {"R1", "B", 186, 20, 61.0F}});
  ASSERT_EQ(results.ampliconCount(), 1);
  EXPECT_EQ(results.amplicon(1).size(), 200);
  EXPECT_EQ(results.annealingTemperature(1), 58.0F);
}

TEST_F(PcrResultsTest, TheScoreWaitsForTheTargetsProfile) {
  // Built without a profile, so the score has to wait.
  PcrResults results = run({{"F1", "F", 101}, {"R1", "B", 301}}, "0", false);
  EXPECT_EQ(results.ampliconScore(1), std::nullopt);
  EXPECT_EQ(results.amplicon(1).AmpliconScore, -1);  // not kept as computed
  // The info text shows ND where the score would be.
  EXPECT_NE(results.ampliconInfo(1, LocalizedTexts::englishDefaults()).find("Amplicon score: ND"),
            std::string::npos);

  // A profile for other bases is refused.
  Workspace other;
  // A 900-base target's profile does not belong to these results, so it is refused and the score
  // stays unknown.
  other.setTarget("other", bases(900));
  EXPECT_FALSE(results.profileArrived(other.target()));
  EXPECT_EQ(results.ampliconScore(1), std::nullopt);

  TaskProgress progress;
  // Builds the profile for the workspace's own indexed target and installs it there, after which
  // profileArrived accepts it.
  const auto built = workspace.target()->indexed;
  ASSERT_TRUE(
      workspace.installProfile(built, *buildTargetCompositionProfile(built->sequence(), progress)));
  EXPECT_TRUE(results.profileArrived(workspace.target()));
  const std::optional<std::int64_t> score = results.ampliconScore(1);
  ASSERT_TRUE(score.has_value());

  // The same as a run made with the profile ready.
  PcrResults ready = run({{"F1", "F", 101}, {"R1", "B", 301}});
  EXPECT_EQ(ready.ampliconScore(1), score);
}

}  // namespace
}  // namespace quillon
