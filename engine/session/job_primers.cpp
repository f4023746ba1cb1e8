#include "engine/session/job_primers.h"

#include <utility>

#include "engine/analysis/primer_rater.h"
#include "engine/io/input_stream.h"
#include "engine/user_error.h"

namespace quillon {

void refusePartialRead(const PrimerFileReading& reading, const std::filesystem::path& file) {
  if (reading.unread == 0) return;
  throw UserError(
      reading.damage + " Nothing was run: mend the file, or remove what cannot be read.",
      inputDisplayName(file));
}

JobPrimers readJobPrimers(const PrimerFileRequest& request, const QualitySettings& quality,
                          const ScoringTables& tables) {
  PrimerFileReading reading = readPrimerFile(request);
  refusePartialRead(reading, request.file);
  if (reading.store.primerCount() == 0) {
    throw UserError("the file holds no primer.", inputDisplayName(request.file));
  }
  const PrimerRater rater = makePrimerRater(quality, tables);
  for (PrimerRecord& record : reading.store.primers()) rater(record);
  return {std::move(reading.store), std::move(reading.notices)};
}

}  // namespace quillon
