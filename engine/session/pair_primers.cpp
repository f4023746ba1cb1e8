#include "engine/session/pair_primers.h"

#include "engine/analysis/primer_rater.h"

namespace quillon {

JobPrimers pairPrimers(const PairRule& rule, const QualitySettings& quality,
                       const ScoringTables& tables) {
  JobPrimers primers;
  const PrimerRater rater = makePrimerRater(quality, tables);
  for (std::size_t index = 0; index < rule.primers().size(); ++index) {
    PrimerRecord record;
    record[kIDColumn] = rule.primerName(index);
    record[kSequenceColumn] = rule.primers()[index];
    rater(record);
    primers.store.appendWithNewUID(std::move(record));
  }
  return primers;
}

}  // namespace quillon
