/*
 * Checks, converts, reads and writes the reaction's concentrations. checkReactionConditions tests
 * each value against its limits, then uses sodiumEquivalentMilliMolar to require that some cation
 * remains. readConcentration and concentrationText are the parse and print pair for one
 * concentration, both in fixed notation with no sign or exponent.
 */
#include "engine/analysis/reaction_conditions.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/sequence/number_text.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

// Mg2+ counts for this much Na+ per square root of its free millimolar concentration.
constexpr double kSodiumPerRootMagnesium = 120.0;

void requireWithin(double value, ConcentrationLimits limits, const char* what, const char* unit) {
  // Written so that a value that is no number (NaN) fails as well.
  if (!(value >= limits.min && value <= limits.max)) {
    throw UserError(std::string("The ") + what + " concentration must lie between " +
                    concentrationText(limits.min) + " and " + concentrationText(limits.max) + " " +
                    unit + " (got " + concentrationText(value) + ").");
  }
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void checkReactionConditions(const ReactionConditions& conditions) {
  requireWithin(conditions.monovalentMilliMolar, kMonovalentLimits, "monovalent cation", "mM");
  requireWithin(conditions.divalentMilliMolar, kDivalentLimits, "Mg2+", "mM");
  requireWithin(conditions.dntpMilliMolar, kDntpLimits, "dNTP", "mM");
  requireWithin(conditions.oligoNanoMolar, kOligoLimits, "oligo", "nM");
  // With every value within its limits this can only be 0 when there is no monovalent salt and no
  // Mg2+ beyond the dNTP; the message tells apart whether Mg2+ was given but bound, or absent.
  if (sodiumEquivalentMilliMolar(conditions) <= 0.0) {
    throw UserError(
        conditions.divalentMilliMolar > 0.0
            ? "Without monovalent cations, the Mg2+ (" +
                  concentrationText(conditions.divalentMilliMolar) + " mM) must exceed the dNTP (" +
                  concentrationText(conditions.dntpMilliMolar) +
                  " mM) that binds it, or no cation is left for the melting temperature."
            : std::string("The monovalent and Mg2+ concentrations cannot both be 0: the melting "
                          "temperature needs some cations."));
  }
}

double sodiumEquivalentMilliMolar(const ReactionConditions& conditions) {
  // E.g. 2 mM Mg2+ with 1 mM dNTP leaves 1 mM free, worth 120 mM of Na+, so 50 mM monovalent salt
  // becomes 170 mM.
  const double freeMagnesium = conditions.divalentMilliMolar - conditions.dntpMilliMolar;
  if (freeMagnesium <= 0.0) return conditions.monovalentMilliMolar;
  return conditions.monovalentMilliMolar + kSodiumPerRootMagnesium * std::sqrt(freeMagnesium);
}

std::optional<double> readConcentration(std::string_view text) {
  text = trimmed(text);
  const auto point = text.find('.');
  // A second point after the first makes text such as 1.2.3 unreadable before it reaches
  // from_chars.
  const bool onePoint = point == std::string_view::npos || text.find('.', point + 1) == text.npos;
  // Only digits and a single point pass here; a lone point has no digits to read.
  if (text.empty() || text == "." || !onePoint ||
      text.find_first_not_of("0123456789.") != std::string_view::npos) {
    return std::nullopt;
  }
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // Anything left after the number also makes the text unreadable, so the whole trimmed text must
  // be the number.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Fixed notation, as readConcentration reads it back: the shortest form would write a million
// as "1e+06".
std::string concentrationText(double value) {
  // NaN and infinities have no fixed form that readConcentration accepts, so they are handed to
  // numberToText.
  if (!std::isfinite(value)) return numberToText(value);
  // 400 characters hold the fixed form of any finite double, whose largest values have over 300
  // integer digits.
  char buffer[400];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, written.ptr);
}

}  // namespace quillon
