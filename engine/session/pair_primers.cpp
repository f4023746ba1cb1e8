/*
 * Turns each primer sequence of a PairRule into a record named by the rule, rates the records,
 * then stores each one under a new UID in the rule's order. The notices are left empty.
 */
#include "engine/session/pair_primers.h"

#include <vector>

namespace quillon {

JobPrimers pairPrimers(const PairRule& rule, const QualitySettings& quality,
                       const ScoringTables& tables, std::int64_t threads) {
  std::vector<PrimerRecord> records(rule.primers().size());
  for (std::size_t index = 0; index < records.size(); ++index) {
    records[index][kIDColumn] = rule.primerName(index);
    records[index][kSequenceColumn] = rule.primers()[index];
  }
  rateJobPrimers(records, quality, tables, threads);
  JobPrimers primers;
  for (PrimerRecord& record : records) primers.store.appendWithNewUID(std::move(record));
  return primers;
}

}  // namespace quillon
