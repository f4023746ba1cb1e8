#include "engine/hybridisation/match_quality.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/hybridisation/site_letters.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

// Each 3' position that faces nothing multiplies the cost by this base.
constexpr double kUnpairedGrowth = 1.6;

// Class of primer position i (1-based) against the site. A primer that runs past the end
// of its site has its extra letters facing nothing, so its 3' end cannot be extended.
int classAt(std::string_view primer, std::string_view site, std::int64_t i,
            const ScoringTables& tables) {
  if (i > std::ssize(site)) return ScoringTables::kUnpaired;
  const auto index = static_cast<std::size_t>(i - 1);
  return tables.StadhoudersMatchPairs(primer[index], site[index]);
}

// The cost of 3' positions facing nothing when the first of them, from the 3' end, is
// `firstUnpaired` positions away from it (`length`: none).
double unpairedCostOf(std::int64_t window, std::int64_t firstUnpaired) {
  return std::max(0.0,
                  std::pow(kUnpairedGrowth, static_cast<double>(window - firstUnpaired)) - 1.0);
}

std::int64_t truncateScore(double value) {
  constexpr double kFloor = -1e15;
  if (!(value > kFloor)) return static_cast<std::int64_t>(kFloor);
  return static_cast<std::int64_t>(value);  // truncation toward zero
}

std::string alignmentLine(std::string_view primer, std::string_view site, std::int64_t start,
                          const ScoringTables& tables) {
  const auto length = std::ssize(primer);
  std::string line;
  line.reserve(static_cast<std::size_t>(2 * length));
  // The 5' part outside the priming window only shows whether each base pairs.
  for (std::int64_t j = 1; j < start; ++j)
    line += classAt(primer, site, j, tables) == 0 ? '/' : ' ';
  for (std::int64_t i = start; i <= length; ++i) {
    line += ScoringTables::StadhoudersAlignmentRep(classAt(primer, site, i, tables));
  }
  return line;
}

}  // namespace

void checkPrimingLength(std::string_view primer, std::int64_t primingLength,
                        const ScoringTables& tables) {
  const std::int64_t window = primingLength < 0 ? tables.PrimingLength() : primingLength;
  if (window > std::ssize(primer)) {
    throw UserError("The priming length (" + std::to_string(window) +
                    " bases) is longer than the primer (" + std::to_string(std::ssize(primer)) +
                    " bases): it can be at most the primer's length.");
  }
}

ScoreClass matchQuality_v5(std::string_view primer, std::string_view site,
                           std::int64_t primingLength, const ScoringTables& tables) {
  const std::int64_t window = primingLength < 0 ? tables.PrimingLength() : primingLength;
  const std::int64_t length = std::ssize(primer);
  const std::int64_t start = std::max<std::int64_t>(length - window + 1, 1);

  std::int64_t previousMismatch = 0;  // F of the previous mismatch, 0 before the first
  std::int64_t mismatches = 0;
  double penalty = 0.0;
  std::int64_t firstUnpaired = length;  // smallest 3' offset facing nothing; length = none

  for (std::int64_t i = length; i >= start; --i) {
    const std::int64_t f = length - i + 1;
    const int matchClass = classAt(primer, site, i, tables);
    if (matchClass == ScoringTables::kUnpaired) {
      firstUnpaired = std::min(firstUnpaired, length - i);
      continue;
    }
    // Weights are 32-bit floats and their product is formed in 32 bits; the sum is a
    // double. Results that land near an integer depend on these widths.
    float closeness = 0.0f;
    if (matchClass > 0) {
      closeness = tables.DoublemismatchPenalityCoeff(f - previousMismatch) *
                  tables.PenalityCoeff(previousMismatch);
      previousMismatch = f;
      ++mismatches;
    }
    penalty = penalty + static_cast<double>(tables.PenalityCoeff(f)) * matchClass +
              static_cast<double>(closeness);
    if (penalty > kRejectedPenalty) return ScoreClass{};
  }

  const double unpairedCost = unpairedCostOf(window, firstUnpaired);
  const double total =
      static_cast<double>(std::max<std::int64_t>(0, mismatches - 1)) + penalty + unpairedCost;
  return ScoreClass{truncateScore(100.0 - 10.0 * total),
                    alignmentLine(primer, site, start, tables)};
}

SiteCutOff::SiteCutOff(std::string_view primer, std::int64_t primingLength,
                       const ScoringTables& tables, std::int64_t cutOff)
    : tables_(tables), cutOff_(static_cast<double>(cutOff)), decides_(cutOff > 0) {
  // For a positive cut-off, truncating the score toward zero keeps it at or above the cut-off
  // exactly when the unrounded 100 - 10 * total is: the cut-off is compared before rounding.
  const std::int64_t window = primingLength < 0 ? tables.PrimingLength() : primingLength;
  const std::int64_t length = std::ssize(primer);
  const std::int64_t start = std::max<std::int64_t>(length - window + 1, 1);
  noUnpairedCost_ = unpairedCostOf(window, length);
  constexpr std::string_view kBases = "ACGT";
  for (std::int64_t i = length; i >= start; --i) {
    const std::int64_t f = length - i + 1;
    Position at;
    for (std::size_t code = 0; code < kBases.size(); ++code) {
      const int matchClass =
          tables.StadhoudersMatchPairs(primer[static_cast<std::size_t>(i - 1)], kBases[code]);
      at.classes[code] = static_cast<std::int8_t>(matchClass);
      at.weighted[code] = static_cast<double>(tables.PenalityCoeff(f)) * matchClass;
    }
    at.classes[kNoBase] = ScoringTables::kUnpaired;
    at.unpairedCost = unpairedCostOf(window, f - 1);
    positions_.push_back(at);
  }
  const std::size_t chunks = (positions_.size() + 7) / 8;
  double leastWeight = std::numeric_limits<double>::max();
  forwardChunks_.assign(chunks, Chunk{});
  backwardChunks_.assign(chunks, Chunk{});
  for (std::size_t p = 0; p < positions_.size(); ++p) {
    const int perfect = perfectCode(positions_[p]);
    const auto letterOf = [&](int code) -> std::uint64_t {
      return code >= 0 && code < 4
                 ? static_cast<unsigned char>(kBases[static_cast<std::size_t>(code)])
                 : 0;
    };
    // f = p + 1. Forward: byte 7 - p % 8 of chunk p / 8; backward: byte p % 8, facing the
    // partner of the letter (code 3 - code).
    const std::size_t chunk = p / 8;
    const std::size_t forwardShift = 8 * (7 - p % 8);
    const std::size_t backwardShift = 8 * (p % 8);
    forwardChunks_[chunk].letters |= letterOf(perfect) << forwardShift;
    forwardChunks_[chunk].cared |= std::uint64_t{0x80} << forwardShift;
    if (perfect < 0 || perfect > 3)
      forwardChunks_[chunk].always |= std::uint64_t{0x80} << forwardShift;
    backwardChunks_[chunk].letters |= letterOf(perfect >= 0 && perfect < 4 ? 3 - perfect : -1)
                                      << backwardShift;
    backwardChunks_[chunk].cared |= std::uint64_t{0x80} << backwardShift;
    if (perfect < 0 || perfect > 3)
      backwardChunks_[chunk].always |= std::uint64_t{0x80} << backwardShift;
    if (const std::optional<double> weight = leastMismatchWeight(positions_[p], perfect)) {
      leastWeight = std::min(leastWeight, *weight);
      forwardChunks_[chunk].definite |= std::uint64_t{0x80} << forwardShift;
      backwardChunks_[chunk].definite |= std::uint64_t{0x80} << backwardShift;
    }
  }
  // A mismatch after the first adds Doublemismatch(f - previous) * Penality(previous), both
  // positions inside the window.
  const auto covered = std::ssize(positions_);
  float leastDistanceFactor = std::numeric_limits<float>::max();
  float leastPreviousWeight = std::numeric_limits<float>::max();
  for (std::int64_t f = 1; f <= covered; ++f) {
    leastDistanceFactor = std::min(leastDistanceFactor, tables.DoublemismatchPenalityCoeff(f));
    leastPreviousWeight = std::min(leastPreviousWeight, tables.PenalityCoeff(f));
  }
  const float closenessFloor =
      covered > 0 ? std::max(0.0f, leastDistanceFactor * leastPreviousWeight) : 0.0f;
  certainMismatchesAllowed_ = certainMismatchesAllowed(leastWeight, closenessFloor);
}

int SiteCutOff::perfectCode(const Position& at) {
  int perfect = -1;
  for (int code = 0; code < 4; ++code) {
    if (at.classes[static_cast<std::size_t>(code)] != 0) continue;
    perfect = perfect < 0 ? code : 4;
  }
  return perfect;
}

SiteCutOff::PackedBound SiteCutOff::packedBound() const {
  PackedBound bound;
  bound.positions = std::min(kPackedPositions, std::ssize(positions_));
  if (!decides_) return bound;  // every site passes: nothing may be turned down
  for (std::int64_t f = 1; f <= bound.positions; ++f) {
    const Position& at = positions_[static_cast<std::size_t>(f - 1)];
    const int perfect = perfectCode(at);
    if (!leastMismatchWeight(at, perfect)) continue;
    const auto shift = static_cast<unsigned>(2 * (f - 1));
    bound.letters |= static_cast<std::uint64_t>(perfect) << shift;
    bound.definite |= std::uint64_t{1} << shift;
  }
  bound.allowed = certainMismatchesAllowed_;
  return bound;
}

std::optional<double> SiteCutOff::leastMismatchWeight(const Position& at, int perfect) {
  if (perfect < 0 || perfect > 3) return std::nullopt;
  double least = std::numeric_limits<double>::max();
  for (int code = 0; code < 4; ++code) {
    if (code == perfect) continue;
    const int matchClass = at.classes[static_cast<std::size_t>(code)];
    // A base that pairs, or faces nothing, is no certain mismatch.
    if (matchClass == 0 || matchClass == ScoringTables::kUnpaired) return std::nullopt;
    least = std::min(least, at.weighted[static_cast<std::size_t>(code)]);
  }
  return least;
}

namespace {

using site_letters::differences;
using site_letters::eightBytes;

// The bound sums weights in another order than the exact walk; this margin keeps rounding
// from ever turning down a site the walk would let through.
constexpr double kBoundMargin = 1e-9;

}  // namespace

std::int64_t SiteCutOff::certainMismatchesAllowed(double leastWeight, float closenessFloor) const {
  const auto positions = std::ssize(positions_);
  for (std::int64_t count = 1; count <= positions; ++count) {
    const double penalty = static_cast<double>(count) * leastWeight +
                           static_cast<double>(count - 1) * closenessFloor - kBoundMargin;
    if (penalty > kRejectedPenalty || !canReach(count, penalty, noUnpairedCost_)) {
      return count - 1;
    }
  }
  return positions;
}

bool SiteCutOff::walksForward(const char* siteEnd) const {
  Walk walk = startWalk();
  for (std::size_t c = 0; c < forwardChunks_.size(); ++c) {
    const char* low = siteEnd - 8 * static_cast<std::ptrdiff_t>(c + 1);
    std::uint64_t differ = differences(eightBytes(low), forwardChunks_[c].letters,
                                       forwardChunks_[c].cared, forwardChunks_[c].always);
    // Highest byte first: f grows toward the site's left end.
    while (differ != 0) {
      const int bit = 63 - std::countl_zero(differ);
      differ &= ~(std::uint64_t{1} << bit);
      const auto f = static_cast<std::int64_t>(8 * c + 8 - static_cast<std::size_t>(bit / 8));
      if (!step(walk, f, static_cast<std::size_t>(codeOf(siteEnd[-f])))) return false;
    }
  }
  return canReach(walk);
}

bool SiteCutOff::walksBackward(const char* siteFirst) const {
  Walk walk = startWalk();
  for (std::size_t c = 0; c < backwardChunks_.size(); ++c) {
    std::uint64_t differ = differences(eightBytes(siteFirst + 8 * c), backwardChunks_[c].letters,
                                       backwardChunks_[c].cared, backwardChunks_[c].always);
    while (differ != 0) {
      const int bit = std::countr_zero(differ);
      differ &= differ - 1;
      const auto f = static_cast<std::int64_t>(8 * c + static_cast<std::size_t>(bit / 8) + 1);
      const int code = codeOf(siteFirst[f - 1]);
      if (!step(walk, f, static_cast<std::size_t>(code == kNoBase ? code : 3 - code))) {
        return false;
      }
    }
  }
  return canReach(walk);
}

}  // namespace quillon
