#include "engine/pcr/checked_primers.h"

#include <algorithm>

#include "engine/sequence/iupac.h"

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

CheckedPrimers tooDegeneratePrimers(const CheckedPrimers& primers, std::int64_t degAnalysisLimit) {
  CheckedPrimers skipped;
  for (const CheckedPrimer& primer : primers) {
    // The same test as the search's, so that the list names exactly the primers it skips.
    if (getdegeneracy(primer.sequence, degAnalysisLimit) > degAnalysisLimit) {
      skipped.push_back(primer);
    }
  }
  return skipped;
}

std::string tooDegenerateNotice(const CheckedPrimers& skipped, std::int64_t degAnalysisLimit) {
  if (skipped.empty()) return {};
  std::string notice = std::to_string(skipped.size()) + " primer(s) with more than " +
                       std::to_string(degAnalysisLimit) + " variants were not searched:";
  // A list of many thousand degenerate primers would fill the screen: the first ones are
  // named, the others counted.
  constexpr std::size_t kMaxNamed = 20;
  for (std::size_t k = 0; k < std::min(skipped.size(), kMaxNamed); ++k) {
    notice += " \"" + skipped[k].ID + "\"";
  }
  if (skipped.size() > kMaxNamed) {
    notice += " and " + std::to_string(skipped.size() - kMaxNamed) + " more";
  }
  return notice + ".";
}

}  // namespace quillon
