#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/tasks/task_progress.h"

namespace quillon {

// GC percent and triplet complexity of the 21-nucleotide window centred on every target
// position, read by the amplicon penalty and the target map. For a target of length L
// both arrays hold entries 1 to L - 11 (entry 0 holds nothing); the first ten windows
// are cut at the start of the target.
struct TargetCompositionProfile {
  std::vector<int> TargetGCcompositionArray;  // percent, truncated
  std::vector<int> TargetComplexityArray;     // percent, truncated

  // Last position with an entry, 0 when the profile is empty.
  std::int64_t lastPosition() const {
    return TargetGCcompositionArray.empty() ? 0 : std::ssize(TargetGCcompositionArray) - 1;
  }
  bool has(std::int64_t position) const { return position >= 1 && position <= lastPosition(); }
};

// Half-width of a profile window around its position.
inline constexpr std::int64_t kProfileHalfWindow = 10;

// One profile window's figures in two bytes (both are percents), for callers that keep many.
struct CompositionWindow {
  std::uint8_t gc = 0;
  std::uint8_t complexity = 0;
};

// Measures the profile windows of any stretch of one target, the same figures as the profile
// holds, without building the profile: a PCR on a chromosome needs the windows its products
// cover only. Prepared once per target (it learns the target's alphabet); keeps a view of it.
class CompositionMeter {
 public:
  explicit CompositionMeter(std::string_view target);
  ~CompositionMeter();
  CompositionMeter(const CompositionMeter&) = delete;
  CompositionMeter& operator=(const CompositionMeter&) = delete;

  // The last position with a window (L - 11), 0 or less when there is none.
  std::int64_t lastPosition() const;
  // Writes the windows of positions `from` to `from + out.size() - 1` into `out`; they must lie
  // within 1 to lastPosition().
  void measure(std::int64_t from, std::span<CompositionWindow> out);

 private:
  class Sliding;
  std::string_view target_;
  std::unique_ptr<Sliding> sliding_;  // none for a target whose alphabet is too large to slide over
};

// Builds the profile of `target` (the fast upper-case copy). Runs on a worker: it
// advances `progress` to L - 11 and returns nothing when cancelled. A target shorter
// than 12 nucleotides gives an empty profile, so that no stale profile of a previous
// target outlives it.
std::optional<TargetCompositionProfile> buildTargetCompositionProfile(std::string_view target,
                                                                      TaskProgress& progress);

}  // namespace quillon
