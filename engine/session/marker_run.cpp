/*
 * Splits a marker run in two steps. prepareMarkerRun checks the workspace's target and the
 * substitution on the caller's side and builds a MarkerJob. runMarkers then works only from that
 * job: it reads the enzymes, searches the restriction sites and packs the results. Checks made
 * before any work throw UserError, and cancellation is tested after each phase.
 */
#include "engine/session/marker_run.h"

#include <utility>

#include "engine/dcaps/dcaps_analysis.h"
#include "engine/enzymes/enzyme_file_reader.h"
#include "engine/user_error.h"

namespace quillon {

MarkerJob prepareMarkerRun(const Workspace& workspace, MarkerRunSettings settings) {
  std::shared_ptr<const TargetSnapshot> target = workspace.requireTarget();
  const dCAPSQuestion question = preparedCAPSQuestion(target->text);
  // A refusal of the target carries its file, while the refusal of the substitution below carries
  // none.
  if (question.refused()) throw UserError(question.refusal, target->file);
  const SubstitutionAnswer answer = checkSubstitution(settings.substitution, question);
  if (!answer.accepted()) throw UserError(answer.refusal);
  // The job holds its own shared references to the target snapshot and the tables, so it does not
  // reach back into the workspace once it is built.
  return {std::move(settings), std::move(target), workspace.tables(), question.snp,
          answer.substitution};
}

TaskOutcome<MarkerRunResult> runMarkers(const MarkerJob& job, TaskProgress& progress) {
  progress.startPhase("Reading the enzymes", 1);
  // Enzymes given in the settings are used as they are, with no notices; otherwise enzymesForJob
  // reads the file named in the settings.
  EnzymeFileReading enzymes = job.settings.enzymes ? EnzymeFileReading{*job.settings.enzymes, {}}
                                                   : enzymesForJob(job.settings.enzymeFile);
  if (progress.cancelled()) return TaskOutcome<MarkerRunResult>::cancelled();
  progress.startPhase("Searching restriction sites", 0);
  dCAPSAnalysis analysis = rundCAPSSearch(job.target->text, job.snp, job.substitution,
                                          enzymes.database.REArray, *job.tables, &progress);
  // Cancellation is caught both through the progress object and through the search's own outcome.
  if (progress.cancelled() || analysis.outcome == dCAPSOutcome::Cancelled) {
    return TaskOutcome<MarkerRunResult>::cancelled();
  }
  // A refusal from the search becomes a UserError, so the task ends as failed rather than done.
  if (analysis.outcome == dCAPSOutcome::Refused) throw UserError(analysis.message);
  MarkerRunResult result;
  result.snp = job.snp;
  result.substitution = job.substitution;
  result.RSLT = std::move(analysis.RSLT);
  result.rows = std::move(analysis.rows);
  // Only the notices from reading the enzymes reach the result.
  result.notices = std::move(enzymes.notices);
  return TaskOutcome<MarkerRunResult>::done(std::move(result));
}

}  // namespace quillon
