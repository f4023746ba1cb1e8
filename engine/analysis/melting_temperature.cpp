#include "engine/analysis/melting_temperature.h"

#include <cctype>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/sequence/iupac.h"
#include "engine/sequence/primer_sequence.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

// Rows the first base, columns the second, both in "ACGT" order; a step and its reading
// on the other strand share one value (AA and TT, CA and TG, ...).
constexpr NearestNeighbourStep kSteps[4][4] = {
    {{-7.9, -22.2}, {-8.4, -22.4}, {-7.8, -21.0}, {-7.2, -20.4}},
    {{-8.5, -22.7}, {-8.0, -19.9}, {-10.6, -27.2}, {-7.8, -21.0}},
    {{-8.2, -22.2}, {-9.8, -24.4}, {-8.0, -19.9}, {-8.4, -22.4}},
    {{-7.2, -21.3}, {-8.2, -22.2}, {-8.5, -22.7}, {-7.9, -22.2}},
};

// Initiation terms for an A-T and a G-C terminal pair.
constexpr NearestNeighbourStep kTerminalAT{2.3, 4.1};
constexpr NearestNeighbourStep kTerminalGC{0.1, -2.8};

// The default reaction conditions as the model takes them: 50 mM of monovalent salt, and a
// quarter of the 300 nM of each strand, as two strands that are not self-complementary
// anneal.
constexpr double kSaltMolar = 0.05;
constexpr double kStrandMolar = 7.5e-8;
constexpr double kGasConstant = 1.987;  // cal/(K*mol)
constexpr double kSaltPerStep = 0.368;
constexpr double kKelvinOffset = 273.15;

// The logarithms through which the conditions enter the model.
struct ConditionTerms {
  double saltLog = 0.0;    // ln of the Na+ equivalent, molar
  double saltLog10 = 0.0;  // the same in base 10, for the GC formula
  double strandLog = 0.0;  // ln of a strand's concentration over 4, molar
};

ConditionTerms termsOf(const ReactionConditions& conditions) {
  // The defaults take the very constants every earlier figure was computed with (the general
  // sum gives the same doubles: 50 / 1000 and 300 / 4e9 round to 0.05 and 7.5e-8), and cost
  // no logarithm at run time.
  if (conditions == ReactionConditions{}) {
    return {std::log(kSaltMolar), std::log10(kSaltMolar), std::log(kStrandMolar)};
  }
  const double saltMolar = sodiumEquivalentMilliMolar(conditions) / 1000.0;
  return {std::log(saltMolar), std::log10(saltMolar), std::log(conditions.oligoNanoMolar / 4e9)};
}

int plainIndex(char letter) {
  const auto found = std::string_view("ACGT").find(
      static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

// The plain bases a letter stands for, empty for a character that is no code.
std::string_view basesOf(char letter) {
  const int code = iupacIndex(letter);
  return code < 0 ? std::string_view{} : IUPAC_equiv[static_cast<std::size_t>(code)];
}

NearestNeighbourStep terminalOf(char letter) {
  return (letter == 'A' || letter == 'a' || letter == 'T' || letter == 't') ? kTerminalAT
                                                                            : kTerminalGC;
}

float nearestNeighbourTm(std::string_view variant, const ConditionTerms& terms) {
  const auto length = std::ssize(variant);
  float deltaH = 0.0f;
  float deltaS = 0.0f;
  auto add = [&](const NearestNeighbourStep& step) {
    deltaH = static_cast<float>(static_cast<double>(deltaH) + step.deltaH);
    deltaS = static_cast<float>(static_cast<double>(deltaS) + step.deltaS);
  };
  for (std::int64_t j = 0; j + 1 < length; ++j) {
    add(nearestNeighbourStep(variant[static_cast<std::size_t>(j)],
                             variant[static_cast<std::size_t>(j + 1)]));
  }
  add(terminalOf(variant.front()));
  add(terminalOf(variant.back()));
  const double entropy = static_cast<double>(deltaS) +
                         kSaltPerStep * static_cast<double>(length - 1) * terms.saltLog +
                         kGasConstant * terms.strandLog;
  return static_cast<float>(1000.0 * static_cast<double>(deltaH) / entropy - kKelvinOffset);
}

// The Na+ equivalent stands for the salt here too: Mg2+ stabilises a long product as it
// stabilises a primer.
float gcFormula(float gcPercent, std::int64_t length, const ConditionTerms& terms) {
  return static_cast<float>(81.5 + 16.6 * terms.saltLog10 + 0.41 * static_cast<double>(gcPercent) -
                            675.0 / static_cast<double>(length));
}

// Products too long for the nearest-neighbour sum.
float gcFormulaTm(std::string_view variant, const ConditionTerms& terms) {
  return gcFormula(GCcomposition(variant), std::ssize(variant), terms);
}

float variantTm(std::string_view variant, const ConditionTerms& terms) {
  if (std::ssize(variant) > kLongestNearestNeighbour) return gcFormulaTm(variant, terms);
  return nearestNeighbourTm(variant, terms);
}

}  // namespace

float gcFormulaTm(std::int64_t gcCount, std::int64_t length, const ReactionConditions& conditions) {
  return gcFormula(GCpercentOf(gcCount, length), length, termsOf(conditions));
}

NearestNeighbourStep nearestNeighbourStep(char first, char second) {
  const int row = plainIndex(first);
  const int column = plainIndex(second);
  if (row >= 0 && column >= 0) return kSteps[row][column];

  const std::string_view firstBases = basesOf(first);
  const std::string_view secondBases = basesOf(second);
  if (firstBases.empty() || secondBases.empty()) return {};
  NearestNeighbourStep mean;
  for (char a : firstBases) {
    for (char b : secondBases) {
      const NearestNeighbourStep& step = kSteps[plainIndex(a)][plainIndex(b)];
      mean.deltaH += step.deltaH;
      mean.deltaS += step.deltaS;
    }
  }
  const auto count = static_cast<double>(firstBases.size() * secondBases.size());
  return {mean.deltaH / count, mean.deltaS / count};
}

void checkTmSequence(std::string_view sequence) {
  if (std::ssize(sequence) < kShortestNearestNeighbour) {
    throw UserError("\"" + std::string(sequence) + "\" is too short for a melting temperature (" +
                    std::to_string(kShortestNearestNeighbour) + " bases at least).");
  }
  checkOligoLength(sequence);
}

float TMmethodNN(std::string_view sequence, bool resolveDegenerate, std::int64_t degAnalysisLimit,
                 const ReactionConditions& conditions) {
  if (sequence.empty()) return 0.0f;
  const ConditionTerms terms = termsOf(conditions);
  if (!resolveDegenerate) return variantTm(sequence, terms);

  if (getdegeneracy(sequence, degAnalysisLimit) > degAnalysisLimit) return -1.0f;
  const std::vector<std::string> variants = ResolveDegeneratePrimer(sequence, degAnalysisLimit);
  float sum = 0.0f;
  for (std::size_t v = 1; v < variants.size(); ++v) {
    sum = static_cast<float>(static_cast<double>(sum) + variantTm(variants[v], terms));
  }
  return static_cast<float>(static_cast<double>(sum) / static_cast<double>(variants.size() - 1));
}

}  // namespace quillon
