#include "engine/pcr/checked_primers.h"

namespace quillon {

CheckedPrimer checkedPrimerOf(const PrimerRecord& record) {
  return CheckedPrimer{record[kSequenceColumn], record[kIDColumn], record[kTMColumn],
                       record[kUIDColumn], record[kFamilyColumn]};
}

CheckedPrimers checkedPrimersOf(std::span<const PrimerRecord> records) {
  CheckedPrimers primers;
  primers.reserve(records.size());
  for (const PrimerRecord& record : records) primers.push_back(checkedPrimerOf(record));
  return primers;
}

}  // namespace quillon
