#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/analysis/quality_settings.h"
#include "engine/hybridisation/scoring_tables.h"

namespace quillon {

// The rating of one primer: the tagged text stored in the primer's details cell, the
// displayed Tm and the 0-100 global note.
struct PrimerQuality {
  // Per criterion (TM, GC, EndStability, Complexity, SelfEndDimer) its value and verbal
  // class, then the GlobalNote; for a degenerate primer every figure is Undefined.
  std::string taggedText;
  // Rounded Tm of the 3' moiety, followed by the rounded Tm of the whole primer in
  // brackets when the moiety is shorter, as in 58(64); empty for a degenerate primer.
  std::string tmText;
  // The note as text, or Undefined for a degenerate primer.
  std::string GlobalNote;
};

// Rates a primer. Tm, its class and GC come from the 3' moiety, so that a 5' tail does
// not flatter the annealing part; end stability, complexity and the self end-dimer use
// the whole primer. A degenerate moiety cannot be rated.
PrimerQuality NewPrimerQuality(std::string_view sequence, const QualitySettings& settings,
                               const ScoringTables& tables);

// The global note of a primer whose Tm the caller already knows (the design search),
// with the GC of the whole sequence and no text.
std::int64_t PassPrimerQuality(std::string_view sequence, float tm, const QualitySettings& settings,
                               const ScoringTables& tables);

// How far `value` lies outside [low, high], in half-widths of the range: 0 inside. Stored
// as a 32-bit float, so 0.3 reads 0.30000001 and costs one more point once truncated.
float rangeDeviation(double value, std::int64_t low, std::int64_t high);
// 0 ("Good") inside the range, 1 ("Bad") up to a half-width outside, 2 ("Very bad") beyond.
int deviationClass(float deviation);

// The cells of a primer record that the rating reads and writes (columns of the list).
inline constexpr std::size_t kPrimerCellCount = 13;
inline constexpr std::size_t kSequenceCell = 2;
inline constexpr std::size_t kLengthCell = 6;
inline constexpr std::size_t kNoteCell = 7;
inline constexpr std::size_t kTmCell = 8;
inline constexpr std::size_t kDetailsCell = 9;
using PrimerCells = std::array<std::string, kPrimerCellCount>;

// The four cells a re-rating writes.
struct RatedPrimerCells {
  std::string length;   // column 6: the sequence length
  std::string note;     // column 7: the global note
  std::string tmText;   // column 8: the displayed Tm
  std::string details;  // column 9: the quality tagged text, then the kept <COMMENT> element
};

// Re-rates a primer row from its sequence (column 2), keeping the user's comment found in
// its details (column 9).
RatedPrimerCells UpdateQuality(std::string_view sequence, std::string_view details,
                               const QualitySettings& settings, const ScoringTables& tables);
// A sequence longer than kLongestOligo is not rated: its note and Tm are Undefined and its
// details keep only the comment.
// The same on a whole record: returns it with columns 6 to 9 rewritten.
PrimerCells UpdateQuality(PrimerCells cells, const QualitySettings& settings,
                          const ScoringTables& tables);

}  // namespace quillon
