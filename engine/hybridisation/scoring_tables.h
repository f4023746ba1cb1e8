#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/hybridisation/match_preset.h"

namespace quillon {

// The tables of the hybridisation score, built once from a match preset and read-only
// afterwards, so that the PCR and design workers can score sites concurrently. Rebuild
// them when the user picks another preset: the position weights follow its priming length.
//
// Mismatch classes come from the primer-template mismatch data of Stadhouders et al.
// (2010): 0 is a perfect pair, 1 to 5 are mismatches of growing weight.
class ScoringTables {
 public:
  // Class recorded for a primer base that faces no target base (a space, a letter
  // without an entry, or nothing at all).
  static constexpr int kUnpaired = 11;
  // Size of the weight tables: positions 0 to 30 from the 3' end.
  static constexpr std::size_t kWeightCount = 31;

  explicit ScoringTables(const MATCH_preset& preset);

  const MATCH_preset& preset() const { return preset_; }
  std::int64_t PrimingLength() const { return preset_.PrimingLength; }

  // Class of the primer letter facing the site letter, letter case ignored; kUnpaired
  // when the pair has no entry. Degenerate primer letters take the best class of the
  // bases they stand for; the site must hold a plain base.
  int StadhoudersMatchPairs(char primerLetter, char siteLetter) const;

  // Weight of a mismatch at position F from the 3' end (F = 1 is the 3'-terminal base).
  // Positions past the table keep the 0.3 of the priming window while inside it.
  // (Both are defined here so that the scoring of every candidate site inlines them.)
  float PenalityCoeff(std::int64_t position) const {
    if (position < 0) return 0.0f;
    if (position < std::ssize(penalityCoeff_))
      return penalityCoeff_[static_cast<std::size_t>(position)];
    return position <= preset_.PrimingLength ? 0.3f : 0.0f;
  }
  // Extra factor for a mismatch that follows the previous one at this distance.
  float DoublemismatchPenalityCoeff(std::int64_t distance) const {
    if (distance < 0) return 0.0f;
    if (distance < std::ssize(doublemismatch_))
      return doublemismatch_[static_cast<std::size_t>(distance)];
    return 1.0f;
  }
  // Alignment symbol of a class: "ǀ" pair, ":" or "." weak mismatch, "x" strong mismatch,
  // " " facing nothing.
  static std::string_view StadhoudersAlignmentRep(int matchClass);

  const std::array<float, kWeightCount>& penalityCoeffTable() const { return penalityCoeff_; }
  const std::array<float, kWeightCount>& doublemismatchTable() const { return doublemismatch_; }

 private:
  MATCH_preset preset_;
  std::array<float, kWeightCount> penalityCoeff_{};
  std::array<float, kWeightCount> doublemismatch_{};
};

// The tables of the standard "Smart" preset, which fresh preferences choose: built once and
// shared by every caller and thread.
const ScoringTables& standardScoringTables();

}  // namespace quillon
