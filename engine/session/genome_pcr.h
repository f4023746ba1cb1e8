#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/pcr/pcr_search.h"
#include "engine/session/pcr_run.h"
#include "engine/session/workspace.h"
#include "engine/targets/target_records.h"
#include "engine/tasks/task_outcome.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// A PCR over every record of a target file (the chromosomes of a genome), with the preset,
// tables and quality settings of `workspace`, which needs no target of its own. Throws
// UserError for settings that cannot be used, before any work.
PcrJob prepareGenomePcrRun(const Workspace& workspace, PcrRunSettings settings);

// Receives the result of each record as soon as it is searched; the record is dropped
// after, so that the memory follows the largest record and not the whole genome.
using RecordPcrSink = std::function<void(const TargetRecord& record, const PcrRunResult& result)>;

// Receives each product of a record as soon as it is scored, with the record and its letters
// as searched (upper case); the product lives for the call only.
using RecordProductSink = std::function<void(
    const TargetRecord& record, const IndexedTarget& searched, const PcrAmplicon& product)>;

struct GenomePcrSummary {
  // For the user, each in one line: the primer file's notices, the match-limit warning.
  std::vector<std::string> warnings;
  SearchStop stop = SearchStop::Finished;
  std::int64_t records = 0;
};

// Reads and rates the primers once, then searches them on each record of `records` in turn
// as runPcr does on one target: a product never spans two records. The match limit counts
// the matches of all records; once it is passed, the later records are not searched (a
// record that begins with the limit reached exactly stops one primer late, as each search
// needs a limit of at least one). Ends
// as done, as cancelled, or as failed with the UserError of a record or primer file that
// cannot be used (records before it have been handed to `onRecord` already). Given
// `onProduct`, the products go to it as they are scored, before their record reaches
// `onRecord` with no amplicons of its own, so that none is kept.
TaskOutcome<GenomePcrSummary> runGenomePcr(const PcrJob& job, TargetRecordReader& records,
                                           const RecordPcrSink& onRecord, TaskProgress& progress,
                                           const RecordProductSink& onProduct = {});

// The same with primers already read and rated (PcrPrimers of rows no file holds).
TaskOutcome<GenomePcrSummary> searchGenome(const PcrJob& job, const PcrPrimers& primers,
                                           TargetRecordReader& records,
                                           const RecordPcrSink& onRecord, TaskProgress& progress,
                                           const RecordProductSink& onProduct = {});

}  // namespace quillon
