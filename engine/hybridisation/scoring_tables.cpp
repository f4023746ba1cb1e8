#include "engine/hybridisation/scoring_tables.h"

#include <algorithm>

#include "engine/sequence/iupac.h"

namespace quillon {
namespace {

constexpr std::string_view kPlainBases = "ACGT";

// Classes of the plain pairs, rows the primer base, columns the site base, both in
// "ACGT" order.
constexpr int kPlainClasses[4][4] = {
    {0, 5, 1, 5},  // a
    {2, 0, 5, 1},  // c
    {1, 3, 0, 5},  // g
    {2, 1, 2, 0},  // t
};

constexpr int plainIndex(char upper) {
  const auto found = kPlainBases.find(upper);
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

constexpr char toUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// For every primer byte, its class against each plain site base; -1 where the pair
// has no entry. Degenerate codes take the smallest class of their bases. Inosine is the
// universal base of degenerate primers: it pairs with each of the four, as N stands for
// them, so it scores as N does (the Tm already reads it as N). A site letter other than a
// plain base (an unknown N of the target, an ambiguity code) has no entry: the primer base
// faces nothing known there.
struct PairTable {
  std::array<std::array<std::int8_t, 4>, 256> classes{};
  std::array<std::int8_t, 256> siteIndex{};
};

constexpr PairTable makePairTable() {
  PairTable table;
  for (auto& row : table.classes) row.fill(-1);
  table.siteIndex.fill(-1);
  for (int byte = 0; byte < 256; ++byte) {
    const char upper = toUpper(static_cast<char>(byte));
    table.siteIndex[static_cast<std::size_t>(byte)] = static_cast<std::int8_t>(plainIndex(upper));
    const int primer = plainIndex(upper);
    if (primer >= 0) {
      for (int site = 0; site < 4; ++site) {
        table.classes[static_cast<std::size_t>(byte)][static_cast<std::size_t>(site)] =
            static_cast<std::int8_t>(kPlainClasses[primer][site]);
      }
      continue;
    }
    if (std::string_view("MRWSYKVHDBNI").find(upper) == std::string_view::npos) continue;
    std::string_view equivalents;
    for (std::size_t code = 0; code < IUPAC_codes.size(); ++code) {
      if (IUPAC_codes[code] == upper) equivalents = IUPAC_equiv[code];
    }
    for (int site = 0; site < 4; ++site) {
      int best = 100;
      for (char base : equivalents) best = std::min(best, kPlainClasses[plainIndex(base)][site]);
      table.classes[static_cast<std::size_t>(byte)][static_cast<std::size_t>(site)] =
          static_cast<std::int8_t>(best);
    }
  }
  return table;
}

constexpr PairTable kPairTable = makePairTable();

// Weights by position from the 3' end; positions 11 up to the priming length weigh 0.3.
std::array<float, ScoringTables::kWeightCount> makePenalityCoeff(std::int64_t primingLength) {
  std::array<float, ScoringTables::kWeightCount> weights{};
  constexpr float kFixed[] = {0.0f, 1.0f, 1.0f, 0.8f, 0.8f, 0.7f, 0.7f, 0.5f, 0.5f, 0.5f, 0.5f};
  std::copy(std::begin(kFixed), std::end(kFixed), weights.begin());
  for (std::int64_t f = 11; f <= primingLength && f < std::ssize(weights); ++f) {
    weights[static_cast<std::size_t>(f)] = 0.3f;
  }
  return weights;
}

std::array<float, ScoringTables::kWeightCount> makeDoublemismatchPenalityCoeff() {
  std::array<float, ScoringTables::kWeightCount> factors{};
  factors.fill(1.0f);
  factors[0] = 0.0f;
  factors[1] = 5.0f;
  factors[2] = 2.0f;
  factors[3] = 2.0f;
  return factors;
}

}  // namespace

ScoringTables::ScoringTables(const MATCH_preset& preset)
    : preset_(preset),
      penalityCoeff_(makePenalityCoeff(preset.PrimingLength)),
      doublemismatch_(makeDoublemismatchPenalityCoeff()) {}

int ScoringTables::StadhoudersMatchPairs(char primerLetter, char siteLetter) const {
  const int site = kPairTable.siteIndex[static_cast<unsigned char>(siteLetter)];
  if (site < 0) return kUnpaired;
  const int matchClass =
      kPairTable.classes[static_cast<unsigned char>(primerLetter)][static_cast<std::size_t>(site)];
  return matchClass < 0 ? kUnpaired : matchClass;
}

std::string_view ScoringTables::StadhoudersAlignmentRep(int matchClass) {
  switch (matchClass) {
    case 0:
      return "\u01C0";
    case 1:
    case 2:
      return ":";
    case 3:
      return ".";
    case 4:
    case 5:
      return "x";
    case kUnpaired:
      return " ";
    default:
      return "";
  }
}

const ScoringTables& standardScoringTables() {
  static const ScoringTables tables(standardMatchPresets()[kStandardChosenPreset]);
  return tables;
}

}  // namespace quillon
