#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hybridisation/scoring_tables.h"
#include "engine/hybridisation/site_letters.h"

namespace quillon {

// The result of scoring one primer site.
struct ScoreClass {
  std::int64_t ANS = 0;  // hybridisation score, 100 for a perfect site; may fall below 0
  // One symbol per primer position, aligned with the primer as passed in; empty when the
  // site was rejected early.
  std::string identitySequence;

  friend bool operator==(const ScoreClass&, const ScoreClass&) = default;
};

// Above this running penalty a site can no longer reach any cut-off: its scoring stops there
// and it scores 0.
inline constexpr double kRejectedPenalty = 9.0;

// Asks matchQuality_v5 for the priming length of the preset the tables were built from.
inline constexpr std::int64_t kPresetPrimingLength = -1;

// Scores how well `primer` anneals to `site`, the target stretch written as the primer
// would read if it matched perfectly (site[i] faces primer[i]). Only the `primingLength`
// 3'-terminal positions count: each mismatch costs by its class and its distance from
// the 3' end, close mismatches cost extra, and 3' positions facing no target base cost a
// steeply growing amount. Site positions that are spaces or missing (a site shorter than
// the primer) face nothing. A negative primingLength means the tables' preset's.
//
// Const and allocation-free apart from its result: the PCR and design workers call it
// concurrently for every seed hit.
ScoreClass matchQuality_v5(std::string_view primer, std::string_view site,
                           std::int64_t primingLength, const ScoringTables& tables);

// Throws UserError when the priming length (a negative one meaning the tables' preset's) is
// longer than the primer: the positions past its 5' end would count as facing nothing, and a
// perfect site would score about -10^15.
void checkPrimingLength(std::string_view primer, std::int64_t primingLength,
                        const ScoringTables& tables);

// The code of each site letter for SiteCutOff: 0 to 3 for A, C, G, T in either case, 4 for
// any other.
inline constexpr std::array<std::int8_t, 256> kSiteCodes = [] {
  std::array<std::int8_t, 256> codes{};
  codes.fill(4);
  codes['A'] = codes['a'] = 0;
  codes['C'] = codes['c'] = 1;
  codes['G'] = codes['g'] = 2;
  codes['T'] = codes['t'] = 3;
  return codes;
}();

// The verdict of matchQuality_v5 against a cut-off, for the many candidate sites of one primer
// that a search tries, few of which are matches: the same arithmetic on the sites' base codes,
// with the primer's classes and weights looked up once, stopping at the first position from
// which the score can no longer reach the cut-off. Every term of the penalty only grows along
// the primer, so a site it turns down is one that matchQuality_v5 rates below the cut-off; a
// site it lets through is then scored in full.
class SiteCutOff {
 public:
  // Code of a site letter that is no plain base (or of a position outside the target).
  static constexpr int kNoBase = 4;
  // 0 to 3 for A, C, G, T in either case, kNoBase for any other letter.
  static int codeOf(char siteLetter) { return kSiteCodes[static_cast<unsigned char>(siteLetter)]; }

  // A negative primingLength means the tables' preset's, as in matchQuality_v5. With a
  // cut-off of 0 or less every site passes: a rejected site scores 0 and would still count.
  SiteCutOff(std::string_view primer, std::int64_t primingLength, const ScoringTables& tables,
             std::int64_t cutOff);

  // Whether the site can score at least the cut-off. `codeAt(f)` gives the code of the site
  // letter facing the primer's f-th base from its 3' end (f = 1 is the 3'-terminal base).
  template <class CodeAt>
  bool reaches(const CodeAt& codeAt) const;

  // The same verdict for a site read straight from an upper- or lower-case target, eight
  // letters at a time: only the letters that differ from the primer's perfect partner are
  // looked up, in the same order, so the verdict is reaches()'s. A forward site ends at
  // `siteEnd` (siteEnd[-1] faces the primer's 3' end) and the bytesRead() bytes before it must
  // be readable; a backward site (the partner strand) starts at `siteFirst`, whose letter faces
  // the 3' end through its partner, and the bytesRead() bytes from it must be readable.
  bool reachesForward(const char* siteEnd) const {
    if (!decides_) return true;
    const auto chunkAt = [siteEnd](std::size_t c) {
      return site_letters::eightBytes(siteEnd - 8 * static_cast<std::ptrdiff_t>(c + 1));
    };
    return boundAllows(forwardChunks_, chunkAt) && walksForward(siteEnd);
  }
  bool reachesBackward(const char* siteFirst) const {
    if (!decides_) return true;
    const auto chunkAt = [siteFirst](std::size_t c) {
      return site_letters::eightBytes(siteFirst + 8 * c);
    };
    return boundAllows(backwardChunks_, chunkAt) && walksBackward(siteFirst);
  }
  std::int64_t bytesRead() const { return 8 * std::ssize(forwardChunks_); }

  // The first look of reachesForward, over the kPackedPositions positions nearest the 3' end,
  // for a site whose letters come packed two bits each (codes 0 to 3 for A, C, G, T), the
  // letter facing position f at bits 2f - 2 and 2f - 1: a site of plain bases whose pairs
  // differ from `letters` at more of the `definite` positions than `allowed` cannot reach the
  // cut-off. It sees no more positions than boundAllows, so it turns down no site that
  // reachesForward would let through.
  static constexpr std::int64_t kPackedPositions = 32;
  struct PackedBound {
    std::uint64_t letters = 0;   // the perfect partner of each position, 0 where none is
    std::uint64_t definite = 0;  // 01 at each position where another plain base is a mismatch
    std::int64_t positions = 0;  // the window's positions, at most kPackedPositions
    std::int64_t allowed = kPackedPositions;
  };
  PackedBound packedBound() const;

 private:
  // The running state of one site's verdict.
  struct Walk {
    std::int64_t previousMismatch = 0;
    std::int64_t mismatches = 0;
    double penalty = 0.0;
    double unpairedCost = 0.0;
    bool unpairedSeen = false;
  };
  // Eight site letters in target order: the perfect partner of each position of the window;
  // `cared` has the high bit of each byte inside the window, `always` that of each position
  // without one perfect letter (a degenerate primer base), which is always looked up.
  // `definite` marks the positions where any other plain base is a scored mismatch.
  struct Chunk {
    std::uint64_t letters = 0;
    std::uint64_t cared = 0;
    std::uint64_t always = 0;
    std::uint64_t definite = 0;
  };
  Walk startWalk() const { return Walk{0, 0, 0.0, noUnpairedCost_, false}; }
  // A first, cheap look at a site, one chunk of eight letters (folded to upper case) at a
  // time: it only counts the plain bases that are certain mismatches, and turns the site
  // down once they are more than the cut-off allows (see certainMismatchesAllowed). On random
  // sequence that turns most candidates down without a single step of the exact walk.
  // `bytesOf(c)` gives chunk c's folded letters.
  template <class BytesOf>
  bool boundAllows(const std::vector<Chunk>& chunks, const BytesOf& bytesOf) const {
    std::uint64_t certain = 0;
    for (std::size_t c = 0; c < chunks.size(); ++c) {
      const Chunk& chunk = chunks[c];
      const std::uint64_t bytes = bytesOf(c);
      certain += site_letters::highBitCount(
          site_letters::differences(bytes, chunk.letters, chunk.cared, 0) & chunk.definite &
          site_letters::plainBases(bytes));
      if (certain > static_cast<std::uint64_t>(certainMismatchesAllowed_)) return false;
    }
    return true;
  }
  // The exact walk of reachesForward and reachesBackward, after the bound.
  bool walksForward(const char* siteEnd) const;
  bool walksBackward(const char* siteFirst) const;
  // The most certain mismatches a site can have and still reach the cut-off, each taken at
  // the least weight of any position and the least closeness: a lower bound of the penalty.
  std::int64_t certainMismatchesAllowed(double leastWeight, float closenessFloor) const;
  // Takes the site letter of `code` facing the primer's f-th base from its 3' end; false once
  // the site can no longer reach the cut-off.
  bool step(Walk& walk, std::int64_t f, std::size_t code) const;
  bool canReach(const Walk& walk) const {
    return canReach(walk.mismatches, walk.penalty, walk.unpairedCost);
  }

  struct Position {
    std::array<std::int8_t, 5> classes{};  // by site code
    std::array<double, 5> weighted{};      // position weight times class, as the score forms it
    double unpairedCost = 0.0;             // the cost when this is the first unpaired position
  };

  // The one plain base (0 to 3) that pairs perfectly with a position; -1 when none does, 4
  // when several do (a degenerate primer base).
  static int perfectCode(const Position& at);
  // The least weight of a plain base other than the `perfect` one, when each of them is a
  // scored mismatch.
  static std::optional<double> leastMismatchWeight(const Position& at, int perfect);

  bool canReach(std::int64_t mismatches, double penalty, double unpairedCost) const {
    const double total =
        static_cast<double>(std::max<std::int64_t>(0, mismatches - 1)) + penalty + unpairedCost;
    return 100.0 - 10.0 * total >= cutOff_;
  }

  const ScoringTables& tables_;
  std::vector<Position> positions_;  // the window, 3' end first
  double noUnpairedCost_ = 0.0;      // the cost when every position faces a base
  std::int64_t certainMismatchesAllowed_ = 0;
  double cutOff_ = 0.0;
  bool decides_ = false;               // false: every site passes
  std::vector<Chunk> forwardChunks_;   // chunk c: f = 8c + 8 down to 8c + 1 in target order
  std::vector<Chunk> backwardChunks_;  // chunk c: f = 8c + 1 up to 8c + 8 in target order
};

inline bool SiteCutOff::step(Walk& walk, std::int64_t f, std::size_t code) const {
  const Position& at = positions_[static_cast<std::size_t>(f - 1)];
  const int matchClass = at.classes[code];
  if (matchClass == 0) return true;
  if (matchClass == ScoringTables::kUnpaired) {
    if (walk.unpairedSeen) return true;
    walk.unpairedSeen = true;
    walk.unpairedCost = at.unpairedCost;
  } else {
    const float closeness = tables_.DoublemismatchPenalityCoeff(f - walk.previousMismatch) *
                            tables_.PenalityCoeff(walk.previousMismatch);
    walk.previousMismatch = f;
    ++walk.mismatches;
    walk.penalty = walk.penalty + at.weighted[code] + static_cast<double>(closeness);
    if (walk.penalty > kRejectedPenalty) return false;
  }
  return canReach(walk);
}

template <class CodeAt>
bool SiteCutOff::reaches(const CodeAt& codeAt) const {
  if (!decides_) return true;
  Walk walk = startWalk();
  const auto window = std::ssize(positions_);
  for (std::int64_t f = 1; f <= window; ++f) {
    if (!step(walk, f, static_cast<std::size_t>(codeAt(f)))) return false;
  }
  return canReach(walk);
}

}  // namespace quillon
