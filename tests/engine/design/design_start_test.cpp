#include "engine/design/design_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/design/design_search.h"
#include "engine/sequence/sequence_ops.h"
#include "tests/engine/design/design_test_target.h"

namespace quillon {
namespace {

using testing::DesignTestTarget;

const DesignTestTarget& mitochondrion() {
  static const DesignTestTarget target(DesignTestTarget::mitochondrion().substr(0, 1200));
  return target;
}

// A match search that answers with fixed sites and remembers what it was asked.
struct FakeMatchSearch {
  std::vector<ImposedMatch> sites;
  std::vector<std::string> asked;
  // The answer for a reverse primer, when it differs from `sites`.
  std::optional<std::vector<ImposedMatch>> reverseSites;

  ImposedPrimerMatchFinder function() {
    return [this](std::string_view primer, bool forward) {
      asked.emplace_back(primer);
      return !forward && reverseSites ? *reverseSites : sites;
    };
  }
};

// Answers every question the same way and remembers them.
struct FakeDialog {
  bool answer = true;
  std::vector<std::string> questions;

  ShowCustomDialog function() {
    return [this](std::string_view message) {
      questions.emplace_back(message);
      return answer;
    };
  }
};

// A 20-mer of the target at 141 (Tm within 50-68) and its reverse-strand partner at 900.
std::string forwardAt141() { return mitochondrion().text().substr(140, 20); }
std::string reverseEndingAt900() { return complement(mitochondrion().text().substr(880, 20)); }

TEST(ImposedPrimer, MustMatchExactlyOnceOnItsOwnStrand) {
  struct Case {
    std::vector<ImposedMatch> sites;
    std::string message;
  };
  const Case cases[] = {
      {{},
       "Caution : the given primer doesn't match to the target. (At least wth the choosen "
       "parameters.)"},
      {{{101, 100, 'F'}, {500, 100, 'F'}}, std::string(kImposedPrimerOnSeveralSites)},
      {{{101, 100, 'B'}}, std::string(kImposedPrimerOnOtherStrand)},
  };
  for (const Case& c : cases) {
    FakeMatchSearch matches{c.sites, {}, {}};
    FakeDialog dialog;
    DesignParameters p;
    p.imposedFprim = forwardAt141();
    const DesignSearchPlan plan =
        prepareDesignSearch(p, mitochondrion().context(), matches.function(), dialog.function());
    EXPECT_EQ(plan.outcome, DesignStartOutcome::Refused);
    EXPECT_EQ(plan.message, c.message);
    EXPECT_TRUE(dialog.questions.empty());
  }
}

TEST(ImposedPrimer, AnEmptyTickedFieldMatchesNothing) {
  FakeMatchSearch matches{{{1, 100, 'F'}}, {}, {}};
  DesignParameters p;
  p.imposedBprim = "";
  const DesignSearchPlan plan =
      prepareDesignSearch(p, mitochondrion().context(), matches.function(), {});
  EXPECT_EQ(plan.outcome, DesignStartOutcome::Refused);
  EXPECT_TRUE(matches.asked.empty());
}

// The Tm is the primer's own, not that of whatever primer a previous run left behind: a
// primer within the range raises no question, whatever else was searched before.
TEST(ImposedPrimer, TakesItsOwnTmAndTheMatchScoreAsQuality) {
  FakeMatchSearch matches{{{141, 90, 'F'}}, {}, {}};
  FakeDialog dialog;
  DesignParameters p;
  p.Qmin = 90;  // equal to the match score: no caution
  p.imposedFprim = forwardAt141();
  const DesignSearchPlan plan =
      prepareDesignSearch(p, mitochondrion().context(), matches.function(), dialog.function());
  ASSERT_EQ(plan.outcome, DesignStartOutcome::Ready);
  EXPECT_TRUE(dialog.questions.empty());
  EXPECT_EQ(matches.asked, std::vector<std::string>{forwardAt141()});
  ASSERT_TRUE(plan.imposedForward.has_value());
  EXPECT_FALSE(plan.imposedReverse.has_value());
  EXPECT_EQ(plan.imposedForward->pos, 141);
  EXPECT_EQ(plan.imposedForward->Quality, 90);
  EXPECT_EQ(plan.imposedForward->TM, imposedPrimerTm(forwardAt141(), QualitySettings{}));
  EXPECT_GE(plan.imposedForward->TM, 50);
  // The forward zone is the primer's position; case C completes the rest.
  EXPECT_EQ(plan.parameters.xFmin, 141);
  EXPECT_EQ(plan.parameters.xFmax, 141);
  EXPECT_EQ(plan.parameters.xBmin, 141 + kShortestAmpliconField - 1);
  EXPECT_EQ(plan.parameters.xBmax, mitochondrion().length());
}

TEST(ImposedPrimer, TmAndScoreCautionsAskAndStopOrStayInTheSummary) {
  // An AT-rich primer: Tm far below 50.
  const std::string cold = "TTATATTATTTATAATATTA";
  FakeMatchSearch matches{{{40, 60, 'B'}}, {}, {}};
  DesignParameters p;
  p.Qmin = 61;
  p.imposedBprim = cold;

  FakeDialog stop{false, {}};
  EXPECT_EQ(prepareDesignSearch(p, mitochondrion().context(), matches.function(), stop.function())
                .outcome,
            DesignStartOutcome::Stopped);
  EXPECT_EQ(stop.questions,
            std::vector<std::string>{"Caution : the given primer doesn't respect the TM criteria"});

  FakeDialog carryOn;
  const DesignSearchPlan plan =
      prepareDesignSearch(p, mitochondrion().context(), matches.function(), carryOn.function());
  ASSERT_EQ(plan.outcome, DesignStartOutcome::Ready);
  ASSERT_EQ(carryOn.questions.size(), 2u);
  EXPECT_EQ(carryOn.questions[1],
            "Caution : the given primer has a quality score lower than the specified cut-off.");
  EXPECT_EQ(plan.cautions, carryOn.questions[0] + "\n" + carryOn.questions[1] + "\n");
  // A reverse primer's 5' base is the right end of its site.
  ASSERT_TRUE(plan.imposedReverse.has_value());
  EXPECT_EQ(plan.imposedReverse->pos, 40 + 20 - 1);
  EXPECT_FALSE(plan.imposedForward.has_value());
  EXPECT_EQ(plan.parameters.xBmin, 59);
  EXPECT_EQ(plan.parameters.xBmax, 59);

  TaskProgress progress;
  const auto result = runDesignSearch(plan, mitochondrion().context(), progress);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->SearchPrimersInfosContent.starts_with(plan.cautions + "Found "));
}

TEST(ImposedPrimer, PairsWithTheCandidatesOfTheOtherStrand) {
  const std::string reverse = reverseEndingAt900();
  FakeMatchSearch matches{{{881, 100, 'B'}}, {}, {}};
  DesignParameters p;
  p.Qmin = 80;
  p.dTM = 5;
  p.Npairs = 10;
  p.imposedBprim = reverse;
  const DesignSearchPlan plan =
      prepareDesignSearch(p, mitochondrion().context(), matches.function(), {});
  ASSERT_EQ(plan.outcome, DesignStartOutcome::Ready);
  TaskProgress progress;
  const auto result = runDesignSearch(plan, mitochondrion().context(), progress);
  ASSERT_TRUE(result.has_value());
  ASSERT_EQ(result->PrimerB.size(), 1u);
  ASSERT_FALSE(result->pairs.empty());
  for (const DesignedPair& pair : result->pairs) {
    EXPECT_EQ(pair.reverse.seq, reverse);
    EXPECT_EQ(pair.reverse.pos, 900);
    EXPECT_EQ(pair.length, 900 - pair.forward.pos + 1);
  }
  // Only the forward search ran.
  EXPECT_EQ(result->SearchPrimersInfosContent.find("Reverse primer"), std::string::npos);

  // The next search, with no box ticked, knows nothing of the imposed primer.
  DesignParameters fresh = p;
  fresh.imposedBprim.reset();
  const DesignSearchPlan free =
      prepareDesignSearch(fresh, mitochondrion().context(), matches.function(), {});
  EXPECT_FALSE(free.imposedReverse.has_value());
  EXPECT_EQ(matches.asked.size(), 1u);
  const auto unconstrained = runDesignSearch(free, mitochondrion().context(), progress);
  ASSERT_TRUE(unconstrained.has_value());
  EXPECT_GT(unconstrained->PrimerB.size(), 1u);
}

// Both primers imposed: the pair is checked as it stands, with the figures of a designed pair
// (the same as the search gives it among others), and each pair rule it breaks is a caution.
TEST(ImposedPrimer, BothImposedGiveThePairAsItStands) {
  const std::vector<ImposedMatch> reverseAt881 = {{881, 100, 'B'}};
  FakeMatchSearch matches{{{141, 100, 'F'}}, {}, reverseAt881};
  DesignParameters p;
  p.Qmin = 80;
  p.dTM = 20;
  p.Npairs = 10;
  p.imposedFprim = forwardAt141();
  p.imposedBprim = reverseEndingAt900();
  const DesignSearchPlan plan =
      prepareDesignSearch(p, mitochondrion().context(), matches.function(), {});
  ASSERT_EQ(plan.outcome, DesignStartOutcome::Ready);
  EXPECT_EQ(matches.asked, (std::vector<std::string>{forwardAt141(), reverseEndingAt900()}));
  ASSERT_TRUE(plan.imposedForward && plan.imposedReverse);
  TaskProgress progress;
  const auto pair = runDesignSearch(plan, mitochondrion().context(), progress);
  ASSERT_TRUE(pair.has_value());
  ASSERT_EQ(pair->pairs.size(), 1u) << pair->SearchPrimersInfosContent;
  EXPECT_EQ(pair->pairs[0].length, 900 - 141 + 1);
  EXPECT_EQ(pair->SearchPrimersInfosContent, "Found 1  primer pairs\n");

  // Its row has the figures of any designed pair: each primer's sequence, position, Tm and
  // quality (the match score, as for one imposed primer), the length and the pair's score.
  const DesignedPair& checked = pair->pairs[0];
  EXPECT_EQ(pair->FoundPrimers[0], forwardAt141() + "\t141\t" + std::to_string(checked.forward.TM) +
                                       "\t100\t" + reverseEndingAt900() + "\t900\t" +
                                       std::to_string(checked.reverse.TM) + "\t100\t760\t" +
                                       std::to_string(checked.score));
  EXPECT_GT(checked.score, 0);
  EXPECT_LE(checked.score, 100);

  // Rules the pair breaks ask whether to continue, and stay in the summary; primers that do
  // not face each other are refused.
  struct Case {
    std::int64_t forwardAt;
    std::int64_t lengthMax;
    std::int64_t dTM;
    DesignStartOutcome outcome;
    std::string question;
  };
  const std::vector<Case> cases = {
      {141, 500, 20, DesignStartOutcome::Ready, "outside the amplicon length range"},
      {141, 3000, 0, DesignStartOutcome::Ready, "differ by more than the allowed difference"},
      {890, 3000, 20, DesignStartOutcome::Refused, ""},
  };
  for (const Case& c : cases) {
    FakeMatchSearch placed{{{c.forwardAt, 100, 'F'}}, {}, reverseAt881};
    FakeDialog dialog;
    DesignParameters q = p;
    q.LAmpMax = c.lengthMax;
    q.dTM = c.dTM;
    const DesignSearchPlan checked =
        prepareDesignSearch(q, mitochondrion().context(), placed.function(), dialog.function());
    EXPECT_EQ(checked.outcome, c.outcome) << c.forwardAt;
    if (c.outcome == DesignStartOutcome::Refused) {
      EXPECT_EQ(checked.message,
                "Caution : the imposed primers do not face each other across "
                "the target: they make no product.");
      continue;
    }
    ASSERT_EQ(dialog.questions.size(), 1u) << c.question;
    EXPECT_NE(dialog.questions[0].find(c.question), std::string::npos) << dialog.questions[0];
    const auto result = runDesignSearch(checked, mitochondrion().context(), progress);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->pairs.size(), 1u);
    EXPECT_TRUE(result->SearchPrimersInfosContent.starts_with(dialog.questions[0] + "\n"));
  }
}

}  // namespace
}  // namespace quillon
