/*
 * Builds the one-line summary of a selection in a target: the selection is first clamped to the
 * target, an empty result gives the no-selection text, and otherwise the range text is followed by
 * a GC percentage for a selection longer than kLongestRatedSelection, by a primer rating of both
 * strands from kShortestRatedSelection up to kLongestRatedSelection, and by nothing for a shorter
 * one.
 */
#include "engine/display/selection_summary.h"

#include <algorithm>
#include <cmath>

#include "engine/analysis/primer_quality.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

// The part of the selection that lies within the target.
TargetSelection withinTarget(std::string_view target, const TargetSelection& selection) {
  const auto length = static_cast<std::int64_t>(target.size());
  TargetSelection clamped;
  // The start is clamped first so that the length's upper bound, length minus start, is never
  // negative: with a 100-base target, start 95 and length 20 become 95 and 5, and start 150
  // becomes 100 with length 0.
  clamped.start = std::clamp<std::int64_t>(selection.start, 0, length);
  clamped.length = std::clamp<std::int64_t>(selection.length, 0, length - clamped.start);
  return clamped;
}

std::string rangeText(const TargetSelection& selection, const LocalizedTexts& texts) {
  const std::string what = selection.length == 1
                               ? texts.Mulltilinguisme("TSinglenucleotideSelectione")
                               : texts.Mulltilinguisme("TnucleotidesSelectiones");
  // Positions are shown counting from one: start 100 and length 25 read as from 101 to 125.
  return std::to_string(selection.length) + " " + what + " " + texts.Mulltilinguisme("TFrom") +
         " " + std::to_string(selection.start + 1) + " " + texts.Mulltilinguisme("TTo") + " " +
         std::to_string(selection.start + selection.length) + ")";
}

std::string primerRatingText(std::string_view bases, const QualitySettings& settings,
                             const ScoringTables& tables) {
  const PrimerQuality forward = NewPrimerQuality(bases, settings, tables);
  // The second rating is of the same bases passed through complement, with the same settings and
  // tables.
  const PrimerQuality reverse = NewPrimerQuality(complement(bases), settings, tables);
  return " TM: " + forward.tmText + " Quality: Forward=" + forward.GlobalNote +
         " - Reverse=" + reverse.GlobalNote;
}

std::string gcText(std::string_view bases) {
  // GCcomposition is rounded to the nearest whole number, halves away from zero.
  return " GC%=" + std::to_string(std::lround(GCcomposition(bases)));
}

}  // namespace

std::string selectionSummary(std::string_view target, const TargetSelection& selection,
                             const LocalizedTexts& texts, const QualitySettings& settings,
                             const ScoringTables& tables) {
  const TargetSelection selected = withinTarget(target, selection);
  if (selected.length == 0) return texts.Mulltilinguisme("TNoSelection");
  const std::string_view bases = target.substr(static_cast<std::size_t>(selected.start),
                                               static_cast<std::size_t>(selected.length));
  std::string summary = rangeText(selected, texts);
  // A 59-base selection is rated as a primer, 60 bases show GC content, and 1 or 2 bases show only
  // the range.
  if (selected.length > kLongestRatedSelection) {
    summary += gcText(bases);
  } else if (selected.length >= kShortestRatedSelection) {
    summary += primerRatingText(bases, settings, tables);
  }
  return summary;
}

}  // namespace quillon
