/*
 * Checks how ReactionConditions (monovalent cations and Mg2+ in mM, dNTPs in mM, oligo in nM, in
 * that order) change the nearest-neighbour Tm and the GC-formula Tm. Default conditions must
 * reproduce the figures computed without conditions, bit for bit. Other conditions must move the
 * entropy as SantaLucia's salt and concentration terms predict. Free Mg2+ (Mg2+ minus dNTP) is
 * turned into a sodium equivalent of 120·sqrt(free Mg2+) mM, added to the monovalent figure.
 * Out-of-range conditions are refused with a readable reason, and concentration text is parsed
 * strictly and round-trips exactly.
 */
#include "engine/analysis/reaction_conditions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/analysis/melting_temperature.h"
#include "engine/analysis/quality_settings.h"
#include "engine/user_error.h"
#include "tests/support/random_bases.h"

namespace quillon {
namespace {

// Used as the limit argument in every TMmethodNN call here, so only the conditions differ between
// compared calls.
constexpr std::int64_t kLimit = 256;
// The Tm values are in °C, but the entropy relation below needs absolute temperature.
constexpr double kKelvin = 273.15;
// R in cal/(K·mol); the test multiplies the enthalpy by 1000 to match these units.
constexpr double kGasConstant = 1.987;

// The default Tm is computed with the literal constants 0.05 M and 7.5e-8 M; conditions
// equal to the defaults reach the same doubles through their units.
static_assert(50.0 / 1000.0 == 0.05);
// 300 nM over 1e9 gives molar, and a further quarter gives 7.5e-8. Dividing by 4e9 in one step
// must land on the same double as the literal, or bit-for-bit equality could not hold.
static_assert(300.0 / 4e9 == 7.5e-8);

// Conditions that differ from the defaults only by Mg2+ that the dNTPs bind all of: they
// take the general computation, which must give today's figures bit for bit.
constexpr ReactionConditions kDefaultsTheLongWay{50.0, 0.5, 0.5, 300.0};

// Sums the nearest-neighbour enthalpy of each adjacent pair, then adds a terminal term per end:
// 2.3 for an A or T end, 0.1 for a G or C end. For "GGC…GCA", the G front adds 0.1 and the A back
// adds 2.3. The primer must be non-empty because of front() and back().
double enthalpyOf(const std::string& primer) {
  double deltaH = 0.0;
  for (std::size_t i = 0; i + 1 < primer.size(); ++i) {
    deltaH += nearestNeighbourStep(primer[i], primer[i + 1]).deltaH;
  }
  for (const char end : {primer.front(), primer.back()})
    deltaH += end == 'A' || end == 'T' ? 2.3 : 0.1;
  return deltaH;
}

// 50 random primers of 15 to 35 bases (15 + seed % 21). Each must give the same float three ways:
// no conditions, default conditions, and defaults whose Mg2+ is all bound by dNTP. The 400-base
// product and gcFormulaTm (180 GC of 400) are checked the same way.
TEST(ReactionConditions, DefaultsGiveTodaysTmBitForBit) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    const std::string primer = testing::randomBases(15 + seed % 21, seed);
    const float today = TMmethodNN(primer, true, kLimit);
    EXPECT_EQ(TMmethodNN(primer, true, kLimit, ReactionConditions{}), today) << primer;
    EXPECT_EQ(TMmethodNN(primer, true, kLimit, kDefaultsTheLongWay), today) << primer;
  }
  const std::string product = testing::randomBases(400, 7);
  EXPECT_EQ(TMmethodNN(product, false, kLimit, kDefaultsTheLongWay),
            TMmethodNN(product, false, kLimit));
  EXPECT_EQ(gcFormulaTm(180, 400, kDefaultsTheLongWay), gcFormulaTm(180, 400));
}

// Each case changes the conditions from `before` to `after`; SantaLucia's model moves only the
// entropy, by 0.368 (N - 1) ln(Na+ ratio) + R ln(oligo ratio), so that
// 1000 dH (1/Tm_after - 1/Tm_before) is that shift, up to the rounding of the Tm to a float.
struct ConditionChange {
  const char* what;
  ReactionConditions before;
  ReactionConditions after;
  // Ratio of the after to the before sodium equivalent. It enters as ln, so it must be positive.
  double naRatio;
  // Ratio of the after to the before oligo concentration.
  double oligoRatio;
};

// Worked ratios. "Mg2+ above the dNTPs" leaves 1.5 − 0.2 = 1.3 mM free, giving (50 +
// 120·sqrt(1.3)) ≈ 186.8 mM over 50. "Mg2+ alone" gives 120·sqrt(2) ≈ 169.7 mM over 10. "Both at
// once" changes the oligo from 1000 to 50 nM, a ratio of 0.05.
const ConditionChange kChanges[] = {
    {"more monovalent salt", {20, 0, 0, 300}, {100, 0, 0, 300}, 5.0, 1.0},
    {"Mg2+ above the dNTPs",
     {50, 0, 0, 300},
     {50, 1.5, 0.2, 300},
     (50 + 120 * std::sqrt(1.3)) / 50,
     1.0},
    {"Mg2+ alone", {10, 0, 0, 300}, {0, 2, 0, 300}, 120 * std::sqrt(2.0) / 10, 1.0},
    {"four times the oligo", {50, 0, 0, 250}, {50, 0, 0, 1000}, 1.0, 4.0},
    {"both at once", {20, 0, 0, 1000}, {50, 3, 0.8, 50}, (50 + 120 * std::sqrt(2.2)) / 20, 0.05},
};

// The 24-base primer has 23 steps. For "more monovalent salt" the expected shift is 0.368·23·ln 5
// ≈ 13.6.
TEST(ReactionConditions, ConditionsMoveTheTmAsTheModelSays) {
  const std::string primer = "GGCATCAGTTCAGGAACCTTAGCA";
  const double deltaH = enthalpyOf(primer);
  for (const ConditionChange& change : kChanges) {
    const double before = TMmethodNN(primer, false, kLimit, change.before);
    const double after = TMmethodNN(primer, false, kLimit, change.after);
    const double entropyShift =
        0.368 * static_cast<double>(primer.size() - 1) * std::log(change.naRatio) +
        kGasConstant * std::log(change.oligoRatio);
    // If Tm = 1000·dH / (S + shift), then 1000·dH/Tm recovers the entropy, so the difference of
    // reciprocals isolates the shift. The 0.05 tolerance absorbs the float rounding of each Tm.
    EXPECT_NEAR(1000 * deltaH * (1 / (after + kKelvin) - 1 / (before + kKelvin)), entropyShift,
                0.05)
        << change.what;
    // More cations and more primer both stabilise the duplex.
    EXPECT_EQ(after > before, entropyShift > 0) << change.what;
  }
}

// With 1.5 mM Mg2+, dNTP at 1.5, 2 or 10 mM leaves no free Mg2+. The Tm must then equal the
// monovalent-only value exactly. At 1.4 mM dNTP, 0.1 mM stays free and raises the Tm.
TEST(ReactionConditions, DntpsBindingAllTheMagnesiumLeaveTheMonovalentValue) {
  const std::string primer = "ACGTTGCAAGGCTTAACGTA";
  const float monovalentOnly = TMmethodNN(primer, false, kLimit, {20, 0, 0, 250});
  for (const double dntp : {1.5, 2.0, 10.0}) {
    EXPECT_EQ(TMmethodNN(primer, false, kLimit, {20, 1.5, dntp, 250}), monovalentOnly) << dntp;
  }
  EXPECT_GT(TMmethodNN(primer, false, kLimit, {20, 1.5, 1.4, 250}), monovalentOnly);
}

// 20 mM monovalent plus 120·sqrt(1.5 − 0.2) mM, converted to molar. In the formula, 0.41·50 is the
// GC percentage of 200 of 400, and 675/400 is the length term.
TEST(ReactionConditions, LongProductsTakeTheSodiumEquivalentInTheGCFormula) {
  const ReactionConditions pcrBuffer{20, 1.5, 0.2, 250};
  const double sodium = (20 + 120 * std::sqrt(1.3)) / 1000;
  EXPECT_NEAR(gcFormulaTm(200, 400, pcrBuffer),
              81.5 + 16.6 * std::log10(sodium) + 0.41 * 50.0 - 675.0 / 400, 1e-4);
  // 60 G and 60 A: this 120-base product must take the GC formula, with 60 GC bases of 120.
  const std::string product = std::string(60, 'G') + std::string(60, 'A');
  EXPECT_EQ(TMmethodNN(product, false, kLimit, pcrBuffer), gcFormulaTm(60, 120, pcrBuffer));
}

// Cases: no Mg2+ gives the monovalent 50 exactly. Mg2+ 2.6 with dNTP 0.1 adds 120·sqrt(2.5). dNTP
// equal to or above Mg2+ adds nothing.
TEST(ReactionConditions, SodiumEquivalent) {
  EXPECT_EQ(sodiumEquivalentMilliMolar({50, 0, 0, 300}), 50.0);
  EXPECT_DOUBLE_EQ(sodiumEquivalentMilliMolar({50, 2.6, 0.1, 300}), 50 + 120 * std::sqrt(2.5));
  EXPECT_EQ(sodiumEquivalentMilliMolar({50, 0.8, 0.8, 300}), 50.0);
  EXPECT_EQ(sodiumEquivalentMilliMolar({50, 0.5, 0.8, 300}), 50.0);
}

struct Refusal {
  ReactionConditions conditions;
  // Matched with find, so only a substring of the error text has to appear.
  const char* message;  // a part of it
};

// A refusal must throw UserError whose text contains the expected part, and acceptance is reported
// as a failure. The refusals include both cation sources being zero, and 0 mM monovalent with Mg2+
// not above the dNTP. The usable set probes the bounds: 0 monovalent with free Mg2+, upper limits
// 1000/100/100/1e6, and the lowest oligo 0.01 nM.
TEST(ReactionConditions, UnusableConditionsAreRefusedWithTheReason) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Refusal refusals[] = {
      {{-1, 0, 0, 300}, "monovalent cation concentration must lie between 0 and 1000 mM (got -1)"},
      {{1500, 0, 0, 300}, "monovalent cation concentration must lie between 0 and 1000 mM"},
      {{nan, 0, 0, 300}, "monovalent cation"},
      {{50, -0.5, 0, 300}, "Mg2+ concentration must lie between 0 and 100 mM (got -0.5)"},
      {{50, 1.5, -0.2, 300}, "dNTP concentration must lie between 0 and 100 mM"},
      {{50, 1.5, 0.2, 0}, "oligo concentration must lie between 0.01 and 1000000 nM (got 0)"},
      {{50, 1.5, 0.2, 2e6}, "oligo concentration"},
      {{0, 0, 0, 300}, "cannot both be 0"},
      {{0, 0, 0.8, 300}, "cannot both be 0"},
      {{0, 0.8, 0.8, 300}, "must exceed the dNTP (0.8 mM)"},
  };
  for (const Refusal& refusal : refusals) {
    try {
      checkReactionConditions(refusal.conditions);
      ADD_FAILURE() << "accepted: " << refusal.message;
    } catch (const UserError& error) {
      EXPECT_NE(std::string(error.what()).find(refusal.message), std::string::npos) << error.what();
    }
  }
  for (const ReactionConditions& usable :
       {ReactionConditions{}, ReactionConditions{0, 2, 0.5, 300},
        ReactionConditions{1000, 100, 100, 1e6}, ReactionConditions{50, 0, 0, 0.01}}) {
    EXPECT_NO_THROW(checkReactionConditions(usable));
  }
  // checkQualitySettings must also reject the conditions it carries, here a zero oligo
  // concentration.
  QualitySettings settings;
  settings.conditions.oligoNanoMolar = 0;
  EXPECT_THROW(checkQualitySettings(settings), UserError);
}

// readConcentration accepts digits with at most one dot (leading or trailing allowed) and
// surrounding spaces. It returns nullopt for empty text, a lone dot, a sign, an exponent, a comma,
// a second dot, "nan" and trailing units.
TEST(ReactionConditions, ConcentrationsAreReadAsPlainDecimals) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"50", 50.0},          {"1.5", 1.5},           {" 0.2 ", 0.2},        {".5", 0.5},
      {"3.", 3.0},           {"007", 7.0},           {"", std::nullopt},    {".", std::nullopt},
      {"-1", std::nullopt},  {"1e3", std::nullopt},  {"1,5", std::nullopt}, {"1.5.2", std::nullopt},
      {"nan", std::nullopt}, {"2 mM", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(readConcentration(text), expected) << text;
  EXPECT_EQ(concentrationText(50.0), "50");
  EXPECT_EQ(concentrationText(1.5), "1.5");
  // concentrationText must write enough digits to read back the identical double. 0.1 + 0.2 is not
  // 0.3, and 1e-7 and 123456.789 test small and many-digit values.
  for (const double value : {0.1 + 0.2, 1e6, 0.01, 1e-7, 123456.789}) {
    EXPECT_EQ(readConcentration(concentrationText(value)), value) << concentrationText(value);
  }
}

}  // namespace
}  // namespace quillon
