/*
 * Rates a primer out of 100 by deducting points for a Tm or GC outside the settings' ranges, a
 * weak or over-strong 3' clamp, low triplet complexity and a self end-dimer above the cut-off. It
 * writes each figure with its verbal class as tagged text. NewPrimerQuality takes Tm and GC from
 * the 3' moiety, while rate reads the other criteria on the whole primer. A degenerate moiety gets
 * Undefined figures instead of a rating. PassPrimerQuality rates with a Tm the caller supplies.
 * UpdateQuality fills a primer row's length, note, Tm and details cells, keeps its COMMENT, and
 * skips rating beyond kLongestOligo.
 */
#include "engine/analysis/primer_quality.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "engine/analysis/end_dimers.h"
#include "engine/analysis/melting_temperature.h"
#include "engine/analysis/primer_composition.h"
#include "engine/sequence/iupac.h"
#include "engine/sequence/primer_sequence.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/sequence/tagged_text.h"

namespace quillon {
namespace {

constexpr std::int64_t kFullNote = 100;
// Points deducted for each half-width of the range by which a Tm or GC lies outside it.
constexpr double kRangePointsPerHalfWidth = 30.0;
constexpr std::int64_t kPointsPerClass = 10;
// Complexity below these percentages is Bad, then Very bad.
constexpr std::int64_t kGoodComplexity = 80;
constexpr std::int64_t kPoorComplexity = 60;
// Two to four G/C among the last six bases clamp the 3' end well.
constexpr std::int64_t kIdealEndGC = 3;
// A degenerate moiety this long is flagged "?" instead of "deg".
constexpr std::size_t kLongestDegenerateMoiety = 35;

// Truncation toward zero that stays defined for a deviation from an empty range.
std::int64_t truncateNote(double value) {
  // When low equals high, a value outside the range gives an infinite deviation and so an infinite
  // deduction. Casting infinity to an integer is undefined, hence the clamp. A NaN also fails the
  // first test and lands on the lower bound.
  constexpr double kBound = 1e15;
  if (!(value > -kBound)) return static_cast<std::int64_t>(-kBound);
  if (value > kBound) return static_cast<std::int64_t>(kBound);
  return static_cast<std::int64_t>(value);
}

std::string element(std::string_view tag, const std::string& value,
                    const std::string& verbalClass) {
  // Nests a Value and a Class entry under the tag.
  return XMLentry(tag, XMLentry("Value", value) + XMLentry("Class", verbalClass));
}

// The figures of one rating and the note they give.
struct Criteria {
  float tm = 0.0f;
  std::int64_t gc = 0;
  std::int64_t endGC = 0;
  std::int64_t complexity = 0;
  std::int64_t selfEndDimer = 0;
  // Each class is 0, 1 or 2 and indexes the Appreciations words.
  int tmClass = 0;
  int gcClass = 0;
  int endClass = 0;
  int complexityClass = 0;
  int dimerClass = 0;
  std::int64_t note = 0;
};

int complexityClassOf(std::int64_t complexity) {
  if (complexity < kPoorComplexity) return 2;
  if (complexity < kGoodComplexity) return 1;
  return 0;
}

int dimerClassOf(std::int64_t excess) {
  if (excess == 0) return 0;
  return excess <= 9 ? 1 : 2;
}

// Tm and GC are given (from the moiety or from the caller); the other criteria read the
// whole primer. Each deduction is truncated where it is made.
Criteria rate(std::string_view whole, float tm, std::int64_t gc, const QualitySettings& settings,
              const ScoringTables& tables) {
  Criteria c;
  c.tm = tm;
  c.gc = gc;
  std::int64_t score = kFullNote;

  const float tmDeviation = rangeDeviation(tm, settings.TMmin, settings.TMmax);
  // For example, with TMmin 55, TMmax 65 and a Tm of 52, the half-width is 5 and the Tm lies 3
  // below, a deviation of 0.6. That deducts 18, leaving 82, with class 1.
  score = truncateNote(static_cast<double>(score) - kRangePointsPerHalfWidth * tmDeviation);
  c.tmClass = deviationClass(tmDeviation);

  const float gcDeviation = rangeDeviation(static_cast<double>(gc), settings.GCmin, settings.GCmax);
  score = truncateNote(static_cast<double>(score) - kRangePointsPerHalfWidth * gcDeviation);
  c.gcClass = deviationClass(gcDeviation);

  c.endGC = endStability(whole);
  // An endGC of 2 to 4 gives class 0, 1 or 5 gives class 1, and 0 or 6 gives class 2. Each class
  // costs 10 points.
  c.endClass = static_cast<int>(std::max<std::int64_t>(0, std::abs(c.endGC - kIdealEndGC) - 1));
  score -= kPointsPerClass * c.endClass;

  c.complexity = tripletComplexity(whole);
  c.complexityClass = complexityClassOf(c.complexity);
  score -= kPointsPerClass * c.complexityClass;

  // The primer is scored against itself. Every point above EndPrimerCutOffScore is deducted one
  // for one; an excess of up to 9 is class 1, more is class 2.
  c.selfEndDimer = endPrimerDimerScore(whole, whole, settings, tables);
  const std::int64_t excess =
      std::max<std::int64_t>(0, c.selfEndDimer - settings.EndPrimerCutOffScore);
  c.dimerClass = dimerClassOf(excess);
  score -= excess;

  // Deductions can push the score below zero, so the note is floored at 0.
  c.note = std::max<std::int64_t>(0, score);
  return c;
}

std::string roundedText(float value) {
  return std::to_string(std::lround(static_cast<double>(value)));
}

std::string degenerateText(std::string_view moiety, const QualityTexts& texts) {
  const std::string& nd = texts.Undefined;
  std::string text;
  // Every figure gets the Undefined text, and Triplet gets an empty value. GlobalNote is written
  // twice, the second time as "?" for a moiety over 35 letters and as "deg" otherwise.
  for (const char* tag : {"Complexity", "GC", "EndStability", "TM"}) text += element(tag, nd, nd);
  text += element("Triplet", "", nd);
  text += element("SelfDimer", nd, nd);
  text += element("SelfEndDimer", nd, nd);
  text += XMLentry("GlobalNote", nd);
  text += XMLentry("GlobalNote", moiety.size() > kLongestDegenerateMoiety ? "?" : "deg");
  return text;
}

std::string ratedText(const Criteria& c, const QualityTexts& texts) {
  const auto& words = texts.Appreciations;
  // Classes run from 0 to 2, so Appreciations must hold at least three words.
  auto word = [&](int verbalClass) { return words[static_cast<std::size_t>(verbalClass)]; };
  std::string text;
  text += element("TM", roundedText(c.tm), word(c.tmClass));
  text += element("GC", std::to_string(c.gc), word(c.gcClass));
  text += element("EndStability", std::to_string(c.endGC), word(c.endClass));
  text += element("Complexity", std::to_string(c.complexity), word(c.complexityClass));
  text += element("SelfEndDimer", std::to_string(c.selfEndDimer), word(c.dimerClass));
  text += XMLentry("GlobalNote", std::to_string(c.note));
  return text;
}

}  // namespace

float rangeDeviation(double value, std::int64_t low, std::int64_t high) {
  if (value >= static_cast<double>(low) && value <= static_cast<double>(high)) return 0.0f;
  // Half the range width is the unit of deviation; a value just at a bound deviates 0.
  const auto half = static_cast<float>(static_cast<double>(high - low) / 2.0);
  const double outside = value < static_cast<double>(low) ? static_cast<double>(low) - value
                                                          : value - static_cast<double>(high);
  return static_cast<float>(outside / static_cast<double>(half));
}

int deviationClass(float deviation) {
  // Zero, negative and NaN deviations all fall in class 0.
  if (!(deviation > 0.0f)) return 0;
  return deviation <= 1.0f ? 1 : 2;
}

PrimerQuality NewPrimerQuality(std::string_view sequence, const QualitySettings& settings,
                               const ScoringTables& tables) {
  const std::string_view moiety = threePrimeMoiety(sequence);
  // Any code standing for two or more bases makes the moiety degenerate, whatever the limit.
  if (getdegeneracy(moiety, 1) > 1) {
    return {degenerateText(moiety, settings.texts), "", settings.texts.Undefined};
  }
  const float tm = TMmethodNN(moiety, false, settings.DegAnalysisLimit, settings.conditions);
  std::string tmText = roundedText(tm);
  // When a tail is cut off, the whole primer's Tm, averaged over its variants, follows in
  // parentheses, e.g. "58(66)". It reads -1 when the variants exceed DegAnalysisLimit.
  if (moiety.size() != sequence.size()) {
    tmText +=
        "(" +
        roundedText(TMmethodNN(sequence, true, settings.DegAnalysisLimit, settings.conditions)) +
        ")";
  }
  // The GC percentage is truncated, so 59.9 becomes 59.
  const auto gc = static_cast<std::int64_t>(GCcomposition(moiety));
  const Criteria criteria = rate(sequence, tm, gc, settings, tables);
  return {ratedText(criteria, settings.texts), tmText, std::to_string(criteria.note)};
}

std::int64_t PassPrimerQuality(std::string_view sequence, float tm, const QualitySettings& settings,
                               const ScoringTables& tables) {
  // Unlike NewPrimerQuality, GC here is taken over the whole sequence, not the moiety.
  const auto gc = static_cast<std::int64_t>(GCcomposition(sequence));
  return rate(sequence, tm, gc, settings, tables).note;
}

RatedPrimerCells UpdateQuality(std::string_view sequence, std::string_view details,
                               const QualitySettings& settings, const ScoringTables& tables) {
  // The comment is taken out first, so that both branches carry it back into the details cell.
  const std::string comment = parseXML("COMMENT", details);
  // Rating takes time in the square of the length: a genome read as a primer would hold a
  // list for minutes. Such a sequence is no oligonucleotide, and its figures say so.
  if (std::ssize(sequence) > kLongestOligo) {
    // The length is still reported, so the row shows why the rating was skipped.
    return {std::to_string(sequence.size()), settings.texts.Undefined, settings.texts.Undefined,
            XMLentry("COMMENT", comment)};
  }
  PrimerQuality quality = NewPrimerQuality(sequence, settings, tables);
  return {std::to_string(sequence.size()), std::move(quality.GlobalNote), std::move(quality.tmText),
          quality.taggedText + XMLentry("COMMENT", comment)};
}

PrimerCells UpdateQuality(PrimerCells cells, const QualitySettings& settings,
                          const ScoringTables& tables) {
  // Only the length, note, Tm and details cells are replaced; the others pass through unchanged.
  RatedPrimerCells rated =
      UpdateQuality(cells[kSequenceCell], cells[kDetailsCell], settings, tables);
  cells[kLengthCell] = std::move(rated.length);
  cells[kNoteCell] = std::move(rated.note);
  cells[kTmCell] = std::move(rated.tmText);
  cells[kDetailsCell] = std::move(rated.details);
  return cells;
}

}  // namespace quillon
