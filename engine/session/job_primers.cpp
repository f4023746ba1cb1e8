/*
 * Reads a job's primer file, refuses it if any part went unread or it holds no primer, then rates
 * every primer in place across worker threads and returns the store with the reading's notices.
 */
#include "engine/session/job_primers.h"

#include <utility>

#include "engine/analysis/primer_rater.h"
#include "engine/io/input_stream.h"
#include "engine/tasks/worker_team.h"
#include "engine/user_error.h"

namespace quillon {

// Any unread part stops the job, so a run never works on half a file; the message starts with the
// reading's own damage text.
void refusePartialRead(const PrimerFileReading& reading, const std::filesystem::path& file) {
  if (reading.unread == 0) return;
  throw UserError(
      reading.damage + " Nothing was run: mend the file, or remove what cannot be read.",
      inputDisplayName(file));
}

void rateJobPrimers(std::span<PrimerRecord> records, const QualitySettings& quality,
                    const ScoringTables& tables, std::int64_t threads) {
  const PrimerRater rater = makePrimerRater(quality, tables);
  WorkerTeam team(workerThreadCount(threads));
  // Each index rates its own record in place, so no two workers touch the same record.
  forEachIndex(team, std::ssize(records),
               [&](std::int64_t r) { rater(records[static_cast<std::size_t>(r)]); });
}

JobPrimers readJobPrimers(const PrimerFileRequest& request, const QualitySettings& quality,
                          const ScoringTables& tables, std::int64_t threads) {
  PrimerFileReading reading = readPrimerFile(request);
  // Checked before the count, so a file whose primers all failed to read reports its damage rather
  // than "no primer".
  refusePartialRead(reading, request.file);
  if (reading.store.primerCount() == 0) {
    throw UserError("the file holds no primer.", inputDisplayName(request.file));
  }
  rateJobPrimers(reading.store.primers(), quality, tables, threads);
  return {std::move(reading.store), std::move(reading.notices)};
}

}  // namespace quillon
