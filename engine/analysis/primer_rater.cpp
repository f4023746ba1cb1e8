#include "engine/analysis/primer_rater.h"

#include <memory>
#include <utility>

#include "engine/analysis/primer_quality.h"

namespace quillon {
namespace {

// The rating names the cells it reads and writes by its own numbers; they must be the
// list's columns.
constexpr bool sameCell(std::size_t cell, int column) {
  return cell == static_cast<std::size_t>(column);
}
static_assert(sameCell(kPrimerCellCount, kPrimerColumnCount));
static_assert(sameCell(kSequenceCell, kSequenceColumn) && sameCell(kLengthCell, kLengthColumn) &&
              sameCell(kNoteCell, kQualityColumn) && sameCell(kTmCell, kTMColumn) &&
              sameCell(kDetailsCell, kDetailsColumn));

}  // namespace

PrimerRater makePrimerRater(QualitySettings settings, ScoringTables tables) {
  // Shared rather than copied into every copy of the function object: the tables are a few
  // hundred bytes and a rater is passed around by value.
  auto shared = std::make_shared<const std::pair<QualitySettings, ScoringTables>>(
      std::move(settings), std::move(tables));
  return [shared](PrimerRecord& record) {
    record.cells = UpdateQuality(std::move(record.cells), shared->first, shared->second);
  };
}

}  // namespace quillon
