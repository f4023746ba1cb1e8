#include "engine/session/genome_pcr.h"

#include <algorithm>
#include <future>
#include <memory>
#include <utility>

#include "engine/analysis/quality_settings.h"

namespace quillon {
namespace {

// The record as a target of its own; its composition profile is built when the amplicons
// are scored, from the record alone.
TargetSnapshot snapshotOf(TargetRecord& record, const std::string& file) {
  TargetSnapshot snapshot;
  snapshot.name = record.name;
  snapshot.file = file;
  // The search reads the upper-case letters only: they are not kept twice.
  snapshot.indexed = std::make_shared<IndexedTarget>(std::move(record.sequence));
  record.sequence.clear();
  return snapshot;
}

// A record read, with the target the search reads made of its letters.
struct ReadRecord {
  TargetRecord record;
  TargetSnapshot target;
};

std::optional<ReadRecord> readRecord(TargetRecordReader& records) {
  std::optional<TargetRecord> record = records.next();
  if (!record) return std::nullopt;
  TargetSnapshot target = snapshotOf(*record, records.displayName());
  return ReadRecord{std::move(*record), std::move(target)};
}

}  // namespace

PcrJob prepareGenomePcrRun(const Workspace& workspace, PcrRunSettings settings) {
  checkPcrRun(settings);
  PcrJob job{
      JobInputs{nullptr, workspace.preset(), workspace.tables(), workspace.qualitySettings()},
      std::move(settings)};
  checkQualitySettings(job.quality);
  return job;
}

namespace {

// The search of every record from `readAhead` (the first record, when it was read already) on.
TaskOutcome<GenomePcrSummary> searchRecords(const PcrJob& job, const PcrPrimers& primers,
                                            TargetRecordReader& records,
                                            std::optional<ReadRecord> readAhead,
                                            const RecordPcrSink& onRecord, TaskProgress& progress,
                                            const RecordProductSink& onProduct) {
  GenomePcrSummary summary;
  summary.warnings = primers.notices;
  std::int64_t matchesFound = 0;
  while (!progress.cancelled()) {
    progress.startPhase("Reading the target", 1);
    std::optional<ReadRecord> read = std::exchange(readAhead, std::nullopt);
    if (!read) read = readRecord(records);
    if (!read) return TaskOutcome<GenomePcrSummary>::done(std::move(summary));
    const TargetRecord* record = &read->record;
    const TargetSnapshot& target = read->target;
    const std::int64_t limit = job.settings.maxMatches;
    const std::int64_t left = limit == 0 ? 0 : std::max<std::int64_t>(1, limit - matchesFound);
    PcrProductSink products;
    if (onProduct) {
      products = [&](const PcrAmplicon& product) { onProduct(*record, *target.indexed, product); };
    }
    std::optional<PcrRunResult> result = runPcrOn(job, target, primers, left, progress, products);
    if (!result) break;
    ++summary.records;
    matchesFound += std::ssize(result->matches());
    onRecord(*record, *result);
    // Said once for the whole run: a notice about the search (the seeds used) comes back
    // with every record.
    for (const std::string& warning : result->warnings) {
      if (std::ranges::find(summary.warnings, warning) == summary.warnings.end()) {
        summary.warnings.push_back(warning);
      }
    }
    if (result->stop == SearchStop::MatchLimit) {
      summary.stop = SearchStop::MatchLimit;
      return TaskOutcome<GenomePcrSummary>::done(std::move(summary));
    }
    // The record's own search could not stop at the limit when the records before had
    // reached it exactly; the later records, if any, are skipped all the same.
    if (limit != 0 && matchesFound > limit && records.next()) {
      summary.stop = SearchStop::MatchLimit;
      summary.warnings.push_back("Too much matches ! The records after \"" + record->name +
                                 "\" were not searched.");
      return TaskOutcome<GenomePcrSummary>::done(std::move(summary));
    }
  }
  return TaskOutcome<GenomePcrSummary>::cancelled();
}

}  // namespace

TaskOutcome<GenomePcrSummary> runGenomePcr(const PcrJob& job, TargetRecordReader& records,
                                           const RecordPcrSink& onRecord, TaskProgress& progress,
                                           const RecordProductSink& onProduct) {
  progress.startPhase("Reading the primers", 1);
  // The first record is read (and upper-cased for the search) while the primers are read and
  // rated: neither needs the other, and on a genome of one large record they take about as
  // long. A primer file that cannot be used is still told first (the future waits for the
  // record before the error leaves); standard input is read after, as it may wait on a user
  // who would wait for that error.
  if (records.readsStandardInput()) {
    const PcrPrimers primers = readPcrPrimers(job);
    return searchRecords(job, primers, records, std::nullopt, onRecord, progress, onProduct);
  }
  std::future<std::optional<ReadRecord>> first =
      std::async(std::launch::async, [&records] { return readRecord(records); });
  const PcrPrimers primers = readPcrPrimers(job);
  return searchRecords(job, primers, records, first.get(), onRecord, progress, onProduct);
}

TaskOutcome<GenomePcrSummary> searchGenome(const PcrJob& job, const PcrPrimers& primers,
                                           TargetRecordReader& records,
                                           const RecordPcrSink& onRecord, TaskProgress& progress,
                                           const RecordProductSink& onProduct) {
  return searchRecords(job, primers, records, std::nullopt, onRecord, progress, onProduct);
}

}  // namespace quillon
