/*
 * Runs dCAPSAnalyse on a 3 kb target with a SNP at base 1500, against enzymes read from the
 * shipped REBASE file. The substitution is answered through a callback that the helper answer
 * builds. Refusals (a short target, a malformed answer) and cancellation (the callback returning
 * nullopt, or a cancelled TaskProgress) must leave no results. On a real run, rows must be
 * parallel to RSLT, ordered by score and numbered by index. Each site must tell wild type from
 * mutant: plain CAPS sites (score 0) by the template alone, the others through their suggested
 * primer.
 */
#include "engine/dcaps/dcaps_analysis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dcaps/dcaps_primer.h"
#include "engine/enzymes/enzyme_database_init.h"
#include "engine/enzymes/rebase_file.h"
#include "engine/hybridisation/match_preset.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/targets/target_file_reader.h"

namespace quillon {
namespace {

const ScoringTables& smart() {
  // A function-local static, so the scoring tables are fetched once and shared by every test.
  static const ScoringTables& tables = standardScoringTables();
  return tables;
}

const std::vector<RestrictionEnzyme>& shippedEnzymes() {
  // The REBASE file is parsed only once per test run, on first use, through the immediately
  // invoked lambda.
  static const std::vector<RestrictionEnzyme> enzymes = [] {
    x_REBase_MAIN rebase(std::filesystem::path(QUILLON_RESOURCES_DIR) / kRebaseFileName);
    return enzymesFromRebase(rebase).database.REArray;
  }();
  return enzymes;
}

std::string realTarget() {
  const TargetReading reading = readTargetFile(std::filesystem::path(QUILLON_TEST_DATA_DIR) /
                                               "dcaps" / "leptospira_3kb_snp.fasta");
  // Records a failure if the file is refused, but still returns whatever sequence was read.
  EXPECT_TRUE(reading.accepted());
  return reading.sequence;
}

// Builds a substitution callback that returns the fixed text each time it is asked, counting calls
// when asked is given. Returning nullopt is how the tests cancel.
AskSubstitution answer(std::optional<std::string> typed, int* asked = nullptr) {
  return [typed, asked](const dCAPSQuestion&) {
    if (asked) ++*asked;
    return typed;
  };
}

TEST(dCAPSAnalyse, RefusalsAndCancelLeaveNoResults) {
  int asked = 0;
  const dCAPSAnalysis tooShort =
      dCAPSAnalyse("ACGTa", answer("g", &asked), shippedEnzymes(), smart());
  EXPECT_EQ(tooShort.outcome, dCAPSOutcome::Refused);
  EXPECT_EQ(asked, 0);

  const std::string target = realTarget();
  const dCAPSAnalysis cancelled =
      dCAPSAnalyse(target, answer(std::nullopt), shippedEnzymes(), smart());
  EXPECT_EQ(cancelled.outcome, dCAPSOutcome::Cancelled);
  EXPECT_TRUE(cancelled.RSLT.empty());

  const dCAPSAnalysis wrong = dCAPSAnalyse(target, answer("c, t"), shippedEnzymes(), smart());
  EXPECT_EQ(wrong.outcome, dCAPSOutcome::Refused);
  // The answer must be a single letter among the offered choices. The expected text is compared
  // verbatim, quotes and double space included.
  EXPECT_EQ(wrong.message,
            "You typed: ' c, t ' but you can only choose a single nucleotide substitution with  "
            "a, c, g.");

  std::string question;
  dCAPSAnalyse(
      target,
      [&question](const dCAPSQuestion& q) {
        question = q.question;
        return std::optional<std::string>();
      },
      shippedEnzymes(), smart());
  EXPECT_EQ(question,
            "Put here what is the substittion (a, c, g) of t at position 1500  of the target "
            "sequence.");
}

// Whether the recognition sequence accepts the bases.
bool accepts(std::string_view site, std::string_view bases) {
  if (site.size() != bases.size()) return false;
  for (std::size_t i = 0; i < site.size(); ++i) {
    if (smart().StadhoudersMatchPairs(site[i], bases[i]) != 0) return false;
  }
  return true;
}

// The PCR product's strand that carries the primer, over the site, in one version.
std::string productSite(const dCAPS_result& site, const std::string& primer,
                        const std::string& version) {
  // c is the position of the edited base within the site.
  const auto c = static_cast<std::size_t>(site.deltaEditedNuclPos);
  const std::size_t length = site.EnzSite.size();
  const std::string strand =
      site.ForwardStrand ? upperCaseTarget(version) : complement(upperCaseTarget(version));
  // Base 1500 is at index 1499 on the forward strand, and at size − 1500 on the complement strand.
  const std::size_t snp = site.ForwardStrand ? 1499 : version.size() - 1500;
  // The primer supplies the site's first c − 1 letters from its 3' end; the template supplies the
  // rest from the SNP on. For a 5-letter site with c = 4, that is 3 primer bases plus 2 template
  // bases.
  return primer.substr(primer.size() - (c - 1)) + strand.substr(snp, length - c + 1);
}

TEST(dCAPSAnalyse, EveryRowOfARealTargetTellsTheVersionsApart) {
  const std::string target = realTarget();
  const dCAPSAnalysis analysis = dCAPSAnalyse(target, answer("G"), shippedEnzymes(), smart());
  ASSERT_EQ(analysis.outcome, dCAPSOutcome::Done);
  ASSERT_EQ(analysis.rows.size(), analysis.RSLT.size());
  ASSERT_GT(analysis.RSLT.size(), 50u);
  EXPECT_EQ(analysis.snp.position, 1500);
  std::string mutant = target;
  // The mutant carries the answered G at base 1500, in the target's lower case.
  mutant[1499] = 'g';

  std::int64_t previousScore = 0;
  int primers = 0;
  for (std::size_t i = 0; i < analysis.RSLT.size(); ++i) {
    const dCAPS_result& site = analysis.RSLT[i];
    const dCAPSRow& row = analysis.rows[i];
    // Rows must come in non-decreasing score order.
    EXPECT_GE(site.Score, previousScore);
    previousScore = site.Score;
    EXPECT_EQ(row[kdCAPSIndexColumn], std::to_string(i));
    const std::string& carrier = site.WTversion ? target : mutant;
    const std::string& other = site.WTversion ? mutant : target;
    const auto at = static_cast<std::size_t>(site.position - 1);
    const std::string stretch = carrier.substr(at, site.EnzSite.size());
    EXPECT_EQ(site.TargetSite, site.ForwardStrand ? stretch : complement(stretch)) << i;
    // Score 0 marks a site present in the carrying version's template itself. Neither the site nor
    // its complement may match the other version there.
    if (site.Score == 0) {
      EXPECT_TRUE(accepts(site.EnzSite, upperCaseTarget(site.TargetSite))) << i;
      EXPECT_FALSE(
          accepts(site.EnzSite, upperCaseTarget(other.substr(at, site.EnzSite.size()))) ||
          accepts(complement(site.EnzSite), upperCaseTarget(other.substr(at, site.EnzSite.size()))))
          << i;
      continue;
    }
    const std::string& primer = row[kdCAPSPrimerColumn];
    // Rows without a suggested primer are skipped, but more than 30 must carry one.
    if (primer.empty()) continue;
    ++primers;
    // The primer's bases complete the site in the version that carries it, not in the other.
    EXPECT_TRUE(accepts(site.EnzSite, productSite(site, primer, carrier))) << i;
    EXPECT_FALSE(accepts(site.EnzSite, productSite(site, primer, other))) << i;
  }
  EXPECT_GT(primers, 30);
}

TEST(dCAPSAnalyse, ACancelledSearchGivesNoResults) {
  TaskProgress progress;
  progress.requestCancel();
  // Cancelled before the search starts, through the progress object rather than the callback.
  const dCAPSAnalysis analysis = dCAPSAnalyse(realTarget(), answer("g"), shippedEnzymes(), smart(),
                                              LocalizedTexts::englishDefaults(), &progress);
  EXPECT_EQ(analysis.outcome, dCAPSOutcome::Cancelled);
  EXPECT_TRUE(analysis.rows.empty());
}

}  // namespace
}  // namespace quillon
