/*
 * Tests the session jobs: PCR, primer design and marker search. Each is first prepared from a
 * Workspace and its settings, which checks the settings and captures the target, then run with a
 * TaskProgress directly or through a BackgroundTask, giving a TaskOutcome that ends Done,
 * Cancelled or Failed. The tests cover the product and its figures, rows handed over with their
 * UIDs, settings refused before any work, cancellation, and files that fail a job naming them.
 * They also check that a running job keeps its captured target, that results are the same for any
 * thread count, and how marker results and enzyme lists are used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/enzymes/enzyme_file_reader.h"
#include "engine/io/file_io.h"
#include "engine/primers/primer_file_reader.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/session/design_run.h"
#include "engine/session/job_primers.h"
#include "engine/session/marker_run.h"
#include "engine/session/pcr_report.h"
#include "engine/session/pcr_run.h"
#include "engine/session/workspace.h"
#include "engine/tasks/background_task.h"
#include "engine/user_error.h"
#include "tests/support/random_bases.h"
#include "tests/support/temporary_folder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

using testing::randomBases;

const std::string kForward = "GAGTCGCCCTCCAAGTCACT";
const std::string kReverse = "TGCCGATAACGGTCAGTTCA";

// 3 kb with one product of kForward and kReverse at 401 to 900.
std::string targetWithProduct(std::uint32_t seed) {
  // kForward fills indices 400 to 419 and kReverse's complement indices 880 to 899, so the product
  // runs from base 401 to base 900, 500 bases.
  std::string target = randomBases(3000, seed);
  target.replace(400, kForward.size(), kForward);
  target.replace(900 - kReverse.size(), kReverse.size(), complement(kReverse));
  return target;
}

class SessionJobs : public testing::TemporaryFolderTest {
 protected:
  // Returns the path so a test can hand the file to a job or compare it with an error's file.
  fs::path write(const std::string& name, const std::string& text) const {
    saveFileAtomically(folder_ / name, text);
    return folder_ / name;
  }
  PcrRunSettings pcrSettings() const {
    PcrRunSettings settings;
    // One tab-delimited line per primer: sequence, then ID.
    settings.primers.file = write("pair.txt", kForward + "\tF\n" + kReverse + "\tR\n");
    return settings;
  }
};

TEST_F(SessionJobs, PcrRunGivesTheProductWithItsFigures) {
  Workspace workspace;
  workspace.setTarget("synthetic", targetWithProduct(7));
  TaskProgress progress;
  const TaskOutcome<PcrRunResult> outcome =
      runPcr(preparePcrRun(workspace, pcrSettings()), progress);
  ASSERT_EQ(outcome.end, TaskEnd::Done);
  ASSERT_EQ(outcome.value->amplicons.size(), 1u);
  const PcrAmplicon& amplicon = outcome.value->amplicons.front();
  EXPECT_EQ(amplicon.forwardId, "F");
  EXPECT_EQ(amplicon.reverseId, "R");
  EXPECT_EQ(amplicon.start, 401);
  EXPECT_EQ(amplicon.end, 900);
  EXPECT_EQ(amplicon.size, 500);
  EXPECT_GT(amplicon.annealingTm, 0);
  EXPECT_GT(amplicon.score, 0);
}

// The window hands over its ticked rows: no file is read, and the matches keep the rows' UIDs,
// by which a match finds its primer in the list.
TEST_F(SessionJobs, PcrRunTakesTheTickedRowsWithTheirUids) {
  Workspace workspace;
  workspace.setTarget("synthetic", targetWithProduct(7));
  PcrRunSettings settings;
  // Rows handed over by the window; the UIDs 41 and 57 come back on the matches.
  for (const auto& [uid, id, sequence] :
       {std::tuple{"41", "F", kForward}, std::tuple{"57", "R", kReverse}}) {
    PrimerRecord row;
    row[kUIDColumn] = uid;
    row[kIDColumn] = id;
    row[kSequenceColumn] = sequence;
    settings.checkedRows.push_back(row);
  }
  TaskProgress progress;
  const TaskOutcome<PcrRunResult> outcome = runPcr(preparePcrRun(workspace, settings), progress);
  ASSERT_EQ(outcome.end, TaskEnd::Done);
  ASSERT_EQ(outcome.value->amplicons.size(), 1u);
  std::vector<std::string> uids;
  for (const PrimerMatchQueueElement& match : outcome.value->matches())
    uids.push_back(match.PrimerUID);
  EXPECT_EQ(uids, (std::vector<std::string>{"41", "57"}));

  // The report gives the pair, its span, its size and the number of primer sites.
  const std::string report = PcrRunReport(*outcome.value);
  EXPECT_NE(report.find("F / R: 401..900, 500 bp"), std::string::npos) << report;
  EXPECT_NE(report.find("Primer sites: 2"), std::string::npos) << report;
}

// A bad setting is refused by the check, before any file is read or any search starts.
TEST_F(SessionJobs, BadSettingsAreRefusedBeforeAnyWork) {
  Workspace workspace;
  // Preparing needs a target in the workspace.
  EXPECT_THROW(preparePcrRun(workspace, pcrSettings()), UserError);  // no target yet
  workspace.setTarget("synthetic", targetWithProduct(7));

  PcrRunSettings pcr = pcrSettings();
  // A negative thread count is refused.
  pcr.threads = -1;
  EXPECT_THROW(preparePcrRun(workspace, pcr), UserError);
  pcr = pcrSettings();
  // With neither a file nor ticked rows there are no primers to search.
  pcr.primers.file.clear();
  EXPECT_THROW(preparePcrRun(workspace, pcr), UserError);

  // The design checks the quality settings as the rating does: a Tm range of one degree
  // leaves no candidate any room.
  QualitySettings oneDegree;
  oneDegree.TMmin = 60;
  oneDegree.TMmax = 60;
  EXPECT_THROW(checkDesignRun(DesignRunSettings{}, oneDegree, 3000), UserError);
  // Refused settings leave the workspace's previous ones in place.
  EXPECT_THROW(workspace.setQualitySettings(oneDegree), UserError);
  EXPECT_EQ(workspace.qualitySettings().TMmin, QualitySettings{}.TMmin);

  DesignRunSettings design;
  // The minimum length exceeds the maximum.
  design.parameters.Lmin = 30;
  design.parameters.Lmax = 20;
  EXPECT_THROW(prepareDesignRun(workspace, design), UserError);
  design = DesignRunSettings{};
  // Position 3001 lies one past the end of the 3000-base target.
  design.parameters.xFmin = 2000;
  design.parameters.xFmax = 3001;
  try {
    prepareDesignRun(workspace, design);
    FAIL() << "a zone past the target was accepted";
  } catch (const UserError& error) {
    EXPECT_EQ(error.message(),
              "The forward zone: position 3001 is past the end of the 3000-base target.");
  }
  design = DesignRunSettings{};
  // X is not a base, so the imposed forward primer is refused.
  design.parameters.imposedFprim = "ACGTXACGT";
  EXPECT_THROW(prepareDesignRun(workspace, design), UserError);

  MarkerRunSettings marker;
  marker.substitution = "g";
  // The third argument records the target's file; the marker error names that file.
  workspace.setTarget("no SNP", targetWithProduct(7), "/data/no_snp.fasta");
  try {
    prepareMarkerRun(workspace, marker);
    FAIL() << "a target without a marked base was accepted";
  } catch (const UserError& error) {
    EXPECT_EQ(error.file(), "/data/no_snp.fasta");
  }
}

TEST_F(SessionJobs, CancelledJobsEndAsCancelled) {
  Workspace workspace;
  workspace.setTarget("synthetic", targetWithProduct(7));
  TaskProgress cancelled;
  // Cancelled before the start, every job ends Cancelled instead of Done.
  cancelled.requestCancel();
  EXPECT_EQ(runPcr(preparePcrRun(workspace, pcrSettings()), cancelled).end, TaskEnd::Cancelled);
  EXPECT_EQ(runDesign(prepareDesignRun(workspace, {}), cancelled).end, TaskEnd::Cancelled);

  // Through the background task the window and the command line use.
  const PcrJob job = preparePcrRun(workspace, pcrSettings());
  // The task cancels its own progress before running, then take hands back the outcome.
  BackgroundTask<PcrRunResult> task([&job](TaskProgress& progress) {
    progress.requestCancel();
    return runPcr(job, progress);
  });
  EXPECT_EQ(task.take().end, TaskEnd::Cancelled);
}

TEST_F(SessionJobs, AFileThatCannotBeUsedFailsTheJobNamingIt) {
  Workspace workspace;
  workspace.setTarget("synthetic", targetWithProduct(7));
  PcrRunSettings settings = pcrSettings();
  // A primer-list header with nothing after it: preparing succeeds, since the file is read only
  // when the job runs, and the run then fails.
  settings.primers.file = write("cut.qpl", "// Quillon Primer list\nnothing else\n");
  const PcrJob job = preparePcrRun(workspace, settings);
  BackgroundTask<PcrRunResult> task(
      [&job](TaskProgress& progress) { return runPcr(job, progress); });
  const TaskOutcome<PcrRunResult> outcome = task.take();
  ASSERT_EQ(outcome.end, TaskEnd::Failed);
  EXPECT_EQ(outcome.error->file(), settings.primers.file.string());
  const std::string text = outcome.error->what();
  // The path opens the message and appears nowhere else in it; searching from index 1 skips the
  // copy at the start.
  EXPECT_EQ(text.find(settings.primers.file.string()), 0u) << text;
  EXPECT_EQ(text.find(settings.primers.file.string(), 1), std::string::npos) << text;
}

// A list cut short keeps only the primers before the cut: a job refuses it rather than
// search a fraction of the primers without a word.
TEST_F(SessionJobs, APrimerFileReadInPartIsRefusedForEveryJob) {
  const fs::path cut = fs::path(QUILLON_TEST_DATA_DIR) / "primers" / "cut_short.qpl";
  const PrimerFileReading reading = readPrimerFile({cut});
  // The reader alone accepts the list in part, keeping the primers before the cut and counting
  // those it could not read.
  EXPECT_GT(reading.unread, 0);
  EXPECT_GT(reading.store.primerCount(), 0);
  try {
    // readJobPrimers refuses the same file rather than search with only part of the list.
    readJobPrimers({cut}, QualitySettings{}, standardScoringTables());
    FAIL() << "a damaged list was used";
  } catch (const UserError& error) {
    EXPECT_EQ(error.file(), cut.string());
    EXPECT_NE(error.message().find("could not be read"), std::string::npos) << error.message();
    // The message tells what failed without suggesting that the list be saved.
    EXPECT_EQ(error.message().find("Save"), std::string::npos) << error.message();
  }
  // A delimited line with another number of columns is a primer lost too.
  const fs::path skipped = write("skipped.txt", kForward + "\tF\n" + kReverse + "\tR\textra\n");
  EXPECT_THROW(readJobPrimers({skipped}, QualitySettings{}, standardScoringTables()), UserError);
}

// The window opens another target while a search runs: the search finishes on the target it
// started with.
TEST_F(SessionJobs, ARunningJobKeepsItsTargetWhenTheWorkspaceGetsANewOne) {
  Workspace workspace;
  workspace.setTarget("with product", targetWithProduct(7));
  const PcrJob job = preparePcrRun(workspace, pcrSettings());
  // A weak pointer watches the snapshot without keeping it alive itself.
  const std::weak_ptr<const TargetSnapshot> started = workspace.target();
  workspace.setTarget("without product", randomBases(3000, 8));
  EXPECT_NE(workspace.target(), started.lock());
  // The job's own reference keeps the first snapshot alive after the workspace has moved on.
  ASSERT_FALSE(started.expired());

  TaskProgress progress;
  const TaskOutcome<PcrRunResult> outcome = runPcr(job, progress);
  ASSERT_EQ(outcome.end, TaskEnd::Done);
  ASSERT_EQ(outcome.value->amplicons.size(), 1u);
  EXPECT_EQ(outcome.value->amplicons.front().start, 401);
  EXPECT_EQ(job.target->name, "with product");
}

TEST_F(SessionJobs, ResultsAreTheSameForAnyThreadCount) {
  Workspace workspace;
  std::string target = targetWithProduct(9);
  // Two copies of the 3 kb target, with products at 401-900 and 3401-3900.
  target += targetWithProduct(10);
  workspace.setTarget("two products", target);
  std::vector<std::vector<std::string>> designRows;
  std::vector<std::vector<std::int64_t>> ampliconFigures;
  // One, two and seven threads must give identical amplicons and design rows.
  for (const std::int64_t threads : {1, 2, 7}) {
    PcrRunSettings pcr = pcrSettings();
    pcr.threads = threads;
    TaskProgress progress;
    const auto found = runPcr(preparePcrRun(workspace, pcr), progress);
    ASSERT_EQ(found.end, TaskEnd::Done);
    std::vector<std::int64_t> figures;
    for (const PcrAmplicon& amplicon : found.value->amplicons) {
      figures.insert(figures.end(),
                     {amplicon.start, amplicon.end, amplicon.score, amplicon.annealingTm});
    }
    ampliconFigures.push_back(figures);

    DesignRunSettings design;
    design.threads = threads;
    // A design zone that covers the first product only.
    design.parameters.xFmin = 300;
    design.parameters.xBmax = 1200;
    design.parameters.Npairs = 20;
    const auto designed = runDesign(prepareDesignRun(workspace, design), progress);
    ASSERT_EQ(designed.end, TaskEnd::Done);
    designRows.push_back(designed.value->rows);
  }
  // Each forward primer pairs with every reverse primer after it: 401-900, 401-3900,
  // 3401-3900.
  EXPECT_EQ(ampliconFigures[0].size(), 3u * 4u);
  for (std::size_t i = 1; i < designRows.size(); ++i) {
    EXPECT_EQ(ampliconFigures[i], ampliconFigures[0]);
    EXPECT_EQ(designRows[i], designRows[0]);
  }
  EXPECT_FALSE(designRows[0].empty());
}

TEST_F(SessionJobs, AMarkerRunHandsBackEachResultBesideItsRow) {
  Workspace workspace;
  std::string target = randomBases(600, 5);
  // The lowercase a at index 300 marks the base that the substitution g replaces.
  target.replace(298, 6, "GAaTTC");
  workspace.setTarget("snp", target);
  MarkerRunSettings settings;
  settings.substitution = "g";
  TaskProgress progress;
  const TaskOutcome<MarkerRunResult> outcome =
      runMarkers(prepareMarkerRun(workspace, settings), progress);
  ASSERT_EQ(outcome.end, TaskEnd::Done);
  const MarkerRunResult& result = *outcome.value;
  ASSERT_FALSE(result.RSLT.empty());
  ASSERT_EQ(result.rows.size(), result.RSLT.size());
  for (std::size_t i = 0; i < result.rows.size(); ++i) {
    // Each row carries its index and the enzyme name and target site of the result at that index.
    EXPECT_EQ(result.rows[i][kdCAPSIndexColumn], std::to_string(i));
    EXPECT_EQ(result.rows[i][kdCAPSNameColumn], result.RSLT[i].EnzName);
    EXPECT_EQ(result.rows[i][kdCAPSTargetColumn], result.RSLT[i].TargetSite);
  }
}

TEST_F(SessionJobs, AnEnzymeFileOfAnotherKindIsRefusedNamingItOnce) {
  Workspace workspace;
  std::string target = randomBases(1000, 3);
  // The lowercase base marks the site to search; without one, preparation is refused.
  target[500] = 'a';
  workspace.setTarget("snp", target);
  MarkerRunSettings settings;
  settings.substitution = "g";
  settings.enzymeFile = write("notes.txt", "nothing to see\n");
  // Preparing does not read the enzyme file, so the refusal comes from the run.
  const MarkerJob job = prepareMarkerRun(workspace, settings);
  TaskProgress progress;
  try {
    runMarkers(job, progress);
    FAIL() << "notes read as enzymes";
  } catch (const UserError& error) {
    EXPECT_EQ(error.file(), settings.enzymeFile->string());
    EXPECT_EQ(error.message(), "the file is neither an enzyme list file nor a REBASE data file.");
  }
}

// The enzyme window's list, ticks unsaved, is what the search uses when it is given: no file
// is read and an enzyme the user unticked finds no marker.
TEST_F(SessionJobs, GivenEnzymesAreSearchedAsTickedWithoutReadingAFile) {
  Workspace workspace;
  std::string target = randomBases(1000, 3);
  target[500] = 'a';
  workspace.setTarget("snp", target);
  MarkerRunSettings settings;
  settings.substitution = "g";
  settings.enzymeFile = write("notes.txt", "nothing to see\n");  // would be refused if read
  // The enzyme database enzymesForJob gives when no file is named.
  settings.enzymes = enzymesForJob(std::nullopt).database;
  TaskProgress progress;
  const auto all = runMarkers(prepareMarkerRun(workspace, settings), progress);
  ASSERT_EQ(all.end, TaskEnd::Done);
  EXPECT_FALSE(all.value->rows.empty());

  // With every enzyme unticked, no row is found.
  for (RestrictionEnzyme& enzyme : settings.enzymes->REArray) enzyme.UseIt = false;
  const auto none = runMarkers(prepareMarkerRun(workspace, settings), progress);
  ASSERT_EQ(none.end, TaskEnd::Done);
  EXPECT_TRUE(none.value->rows.empty());
}

}  // namespace
}  // namespace quillon
