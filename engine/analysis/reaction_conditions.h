#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// The reaction the melting temperature is given for: the cations that screen the
// backbone's charges and the concentration of each primer strand. The defaults are the
// conditions every Tm of the program was given for before they could be set: 50 mM
// monovalent salt, no Mg2+ nor dNTP, 300 nM of primer.
struct ReactionConditions {
  double monovalentMilliMolar = 50.0;  // Na+ and K+
  double divalentMilliMolar = 0.0;     // Mg2+
  double dntpMilliMolar = 0.0;         // dNTPs, which bind Mg2+ one for one
  double oligoNanoMolar = 300.0;       // each primer strand

  friend bool operator==(const ReactionConditions&, const ReactionConditions&) = default;
};

// The values each concentration may take. Beyond them the salt correction was never
// measured (above 1 M of monovalent salt) or the figure means a typing slip (a primer at
// millimolar concentration); the oligo concentration enters through its logarithm, so it
// must be above 0.
struct ConcentrationLimits {
  double min = 0.0;
  double max = 0.0;
};
inline constexpr ConcentrationLimits kMonovalentLimits{0.0, 1000.0};   // mM
inline constexpr ConcentrationLimits kDivalentLimits{0.0, 100.0};      // mM
inline constexpr ConcentrationLimits kDntpLimits{0.0, 100.0};          // mM
inline constexpr ConcentrationLimits kOligoLimits{0.01, 1'000'000.0};  // nM

// Throws UserError naming the first value that cannot be used: one outside its limits (or
// no number at all), or conditions that leave no cation for the salt correction (no
// monovalent salt, and no Mg2+ beyond what the dNTPs bind).
void checkReactionConditions(const ReactionConditions& conditions);

// The monovalent salt, in mM, that stabilises a duplex as these conditions do: Mg2+ counts
// as 120 * sqrt([Mg2+] - [dNTP]) mM of Na+ once the dNTPs have bound their share, and not
// at all when they bind it all (von Ahsen et al., 2001).
double sodiumEquivalentMilliMolar(const ReactionConditions& conditions);

// A concentration as typed or stored: digits with at most one decimal point ("1.5", "50",
// ".2"), blanks around allowed, no sign nor exponent; nothing for any other text.
std::optional<double> readConcentration(std::string_view text);

// The short form of a concentration for a field, a file or a message, which
// readConcentration reads back to the same value: "50", "1.5", "1000000".
std::string concentrationText(double value);

}  // namespace quillon
