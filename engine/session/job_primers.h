#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/analysis/quality_settings.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/primers/primer_file_reader.h"
#include "engine/primers/primer_store.h"

namespace quillon {

// The primers of a file as every job takes them, rated afresh with the job's quality
// settings and tables (whatever ratings a list file holds), with the notices to pass on.
struct JobPrimers {
  PrimerStore store;
  std::vector<std::string> notices;
};

// One rule for a file read only in part, whichever command or window reads it for a job: the
// job is refused, naming the file and what was lost. A search or a listing that went on
// with the primers read would look complete while it misses primers the user expects
// (a list cut short may lose all but its first primer), and nothing in its output would
// say which. Notices that lose nothing (identifiers renumbered, sequences cleaned) let the
// job run; the caller shows them. A file holding no primer is refused too.
// The primers are rated on `threads` threads (0: every core).
JobPrimers readJobPrimers(const PrimerFileRequest& request, const QualitySettings& quality,
                          const ScoringTables& tables, std::int64_t threads = 1);

// Rates every record with the job's quality settings and tables, on `threads` threads (0:
// every core): each record's rating is its own.
void rateJobPrimers(std::span<PrimerRecord> records, const QualitySettings& quality,
                    const ScoringTables& tables, std::int64_t threads);

// The refusal of a file read in part, or nothing when `reading` lost nothing.
void refusePartialRead(const PrimerFileReading& reading, const std::filesystem::path& file);

}  // namespace quillon
