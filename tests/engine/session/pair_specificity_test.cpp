#include "engine/session/pair_specificity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/file_io.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/session/design_run.h"
#include "engine/session/workspace.h"
#include "engine/user_error.h"
#include "tests/support/random_bases.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

using testing::randomBases;

// 4,000 bases: random sequence with two copies of one 500-base stretch, at 1001-1500 and
// 2501-3000.
const std::string& twoCopyTarget() {
  static const std::string target = [] {
    const std::string stretch = randomBases(500, 11);
    return randomBases(1000, 12) + stretch + randomBases(1000, 13) + stretch +
           randomBases(1000, 14);
  }();
  return target;
}

// The pair whose forward primer's 5' base is at `forwardPos` and reverse primer's at
// `reversePos`, 20 bases each, cut from `target` (1-based positions).
DesignedPair pairOn(const std::string& target, std::int64_t forwardPos, std::int64_t reversePos) {
  DesignedPair pair;
  pair.forward.seq = target.substr(static_cast<std::size_t>(forwardPos - 1), 20);
  pair.forward.pos = forwardPos;
  pair.reverse.seq = complement(target.substr(static_cast<std::size_t>(reversePos - 20), 20));
  pair.reverse.pos = reversePos;
  pair.length = reversePos - forwardPos + 1;
  return pair;
}

class PairSpecificityTest : public testing::TemporaryFolderTest {
 protected:
  PairSpecificityTest() { workspace_.setTarget("two copies", twoCopyTarget()); }

  std::vector<PairSpecificity> check(const std::vector<DesignedPair>& pairs,
                                     const SpecificitySettings& settings) {
    TaskProgress progress;
    auto checked = checkPairSpecificity(pairs, workspace_.jobInputs(), settings, 2, progress);
    EXPECT_TRUE(checked.has_value());
    return checked.value_or(std::vector<PairSpecificity>{});
  }

  std::filesystem::path genomeFile(const std::string& fasta) {
    const std::filesystem::path file = folder_ / "genome.fa";
    saveFileAtomically(file, fasta);
    return file;
  }

  SpecificitySettings onGenome(const std::filesystem::path& genome) {
    SpecificitySettings settings;
    settings.check = true;
    settings.genome = genome;
    return settings;
  }

  Workspace workspace_;
  const DesignedPair inCopy_ = pairOn(twoCopyTarget(), 1101, 1400);
  const DesignedPair outside_ = pairOn(twoCopyTarget(), 1601, 2000);
};

TEST_F(PairSpecificityTest, APairInsideARepeatIsUnspecificAndOneOutsideIsNot) {
  const auto checked = check({inCopy_, outside_}, onGenome({}));
  ASSERT_EQ(checked.size(), 2u);
  // The second copy gives the same product again, the forward primer in the first copy and
  // the reverse one in the second a 1,800-base one, and each primer a perfect site there.
  EXPECT_EQ(checked[0].offTargetProducts, 2);
  EXPECT_EQ(checked[0].bestOffTargetSite, 100);
  EXPECT_TRUE(checked[0].ownProductFound);
  EXPECT_FALSE(checked[0].specific);

  EXPECT_EQ(checked[1].offTargetProducts, 0);
  EXPECT_LE(checked[1].bestOffTargetSite.value_or(0), 80);
  EXPECT_TRUE(checked[1].ownProductFound);
  EXPECT_TRUE(checked[1].specific);
}

TEST_F(PairSpecificityTest, AGenomeIsSearchedRecordByRecordOnEitherStrand) {
  const std::string& target = twoCopyTarget();
  // The first copy and its surroundings in one record, the second copy turned round in
  // another: the pair's own product and its copy lie on different records and strands.
  const std::string genome = ">chr1 first\n" + target.substr(0, 2400) + "\n>chr2\n" +
                             complement(target.substr(2400)) + "\n";
  const auto checked = check({inCopy_, outside_}, onGenome(genomeFile(genome)));
  ASSERT_EQ(checked.size(), 2u);
  EXPECT_EQ(checked[0].offTargetProducts, 1);
  EXPECT_FALSE(checked[0].specific);
  EXPECT_TRUE(checked[1].ownProductFound);
  EXPECT_TRUE(checked[1].specific);
}

TEST_F(PairSpecificityTest, WithoutItsOwnProductAPrimersBestSiteIsTakenForItsOwn) {
  const std::string& target = twoCopyTarget();
  // The outside pair's primers 20 kb apart, as a transcript's primers lie in a genome across
  // an intron: no product, and the one perfect site of each primer is its own.
  const std::string genome = ">chr1\n" + target.substr(1580, 60) + randomBases(20'000, 21) +
                             target.substr(1960, 60) + "\n";
  const auto checked = check({outside_}, onGenome(genomeFile(genome)));
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_FALSE(checked[0].ownProductFound);
  EXPECT_EQ(checked[0].offTargetProducts, 0);
  EXPECT_LT(checked[0].bestOffTargetSite.value_or(0), 100);
  EXPECT_TRUE(checked[0].specific);
}

TEST_F(PairSpecificityTest, TheSiteScoreLimitDecidesWhetherAnotherSiteCounts) {
  // A genome holding the forward primer's site once more, with no partner near it.
  const std::string& target = twoCopyTarget();
  const std::string genome = ">chr1\n" + target.substr(0, 2400) + randomBases(8000, 22) +
                             outside_.forward.seq + randomBases(8000, 23) + "\n";
  SpecificitySettings settings = onGenome(genomeFile(genome));
  EXPECT_FALSE(check({outside_}, settings)[0].specific);
  settings.siteScoreLimit = 100;
  const auto checked = check({outside_}, settings);
  EXPECT_EQ(checked[0].bestOffTargetSite, 100);
  EXPECT_TRUE(checked[0].specific);
}

TEST_F(PairSpecificityTest, ADesignKeepsOnlySpecificPairsWhenAsked) {
  DesignRunSettings settings;
  // Forward primers just before the second copy or in it, reverse primers after it. Of pairs
  // of equal scores the later-found rank first: those in the copy.
  settings.parameters.xFmin = 2400;
  settings.parameters.xFmax = 2540;
  settings.parameters.xBmin = 3100;
  settings.parameters.xBmax = 3500;
  settings.parameters.Npairs = 10;
  settings.specificity.check = true;
  TaskProgress progress;
  const auto flagged = runDesign(prepareDesignRun(workspace_, settings), progress);
  ASSERT_EQ(flagged.end, TaskEnd::Done);
  ASSERT_EQ(flagged.value->specificity.size(), flagged.value->pairs.size());
  const auto unspecific = std::ranges::count_if(flagged.value->specificity,
                                                [](const auto& pair) { return !pair.specific; });
  ASSERT_GT(unspecific, 0) << "the forward primers in the copy bind the first copy too";

  settings.specificity.specificOnly = true;
  const auto kept = runDesign(prepareDesignRun(workspace_, settings), progress);
  ASSERT_EQ(kept.end, TaskEnd::Done);
  EXPECT_EQ(std::ssize(kept.value->pairs), 10);
  EXPECT_EQ(kept.value->completed.Npairs, 10);
  for (std::size_t i = 0; i < kept.value->pairs.size(); ++i) {
    EXPECT_TRUE(kept.value->specificity[i].specific);
    // No forward primer lies wholly in the copy.
    EXPECT_LT(kept.value->pairs[i].forward.pos, 2501);
    // The row ends with the number of other products and the best other site.
    EXPECT_NE(kept.value->rows[i].find("\t0\t"), std::string::npos) << kept.value->rows[i];
  }
  EXPECT_NE(kept.value->summary.find("Specificity on two copies: "), std::string::npos)
      << kept.value->summary;
  // A typed or pasted target, without a name.
  workspace_.setTarget("", twoCopyTarget());
  const auto unnamed = runDesign(prepareDesignRun(workspace_, settings), progress);
  ASSERT_EQ(unnamed.end, TaskEnd::Done);
  EXPECT_NE(unnamed.value->summary.find("Specificity on the target: "), std::string::npos)
      << unnamed.value->summary;
}

TEST_F(PairSpecificityTest, SettingsThatCannotBeUsedAreRefusedBeforeTheDesign) {
  DesignRunSettings settings;
  settings.specificity.check = true;
  settings.specificity.genome = folder_ / "missing.fa";
  try {
    prepareDesignRun(workspace_, settings);
    ADD_FAILURE() << "a missing genome was taken";
  } catch (const UserError& error) {
    EXPECT_NE(std::string(error.what()).find("missing.fa"), std::string::npos) << error.what();
  }
  settings.specificity.genome.clear();
  settings.specificity.siteScoreLimit = 101;
  EXPECT_THROW(prepareDesignRun(workspace_, settings), UserError);
}

}  // namespace
}  // namespace quillon
