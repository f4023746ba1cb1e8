#include "engine/analysis/target_profile.h"

#include <array>
#include <cctype>

#include "engine/analysis/primer_composition.h"
#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

// Targets reach millions of bases, so each window is updated from its neighbour: one
// base and one triplet enter on the right and, once the window has its full width, one
// leaves on the left. Triplets are counted in a table indexed by the target's own
// alphabet, which a trimmed target keeps small.
constexpr std::size_t kMaxAlphabet = 32;
constexpr std::int64_t kProgressStride = 4096;

bool isGC(char c) { return c == 'C' || c == 'G' || c == 'c' || c == 'g'; }

class SlidingWindow {
 public:
  explicit SlidingWindow(std::string_view target) : target_(target) {
    // Every byte maps straight to the index of its upper-case letter: the triplet keys are
    // computed twice per base, and folding the case each time would double the profile's cost.
    std::array<unsigned char, 256> upper{};
    for (int byte = 0; byte < 256; ++byte) {
      upper[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(std::toupper(byte));
    }
    std::array<int, 256> upperIndex{};
    upperIndex.fill(-1);
    for (char c : target) {
      const unsigned char letter = upper[static_cast<unsigned char>(c)];
      if (upperIndex[letter] < 0) upperIndex[letter] = alphabetSize_++;
      if (alphabetSize_ > static_cast<int>(kMaxAlphabet)) return;
    }
    for (std::size_t byte = 0; byte < 256; ++byte) letterIndex_[byte] = upperIndex[upper[byte]];
    counts_.assign(kMaxAlphabet * kMaxAlphabet * kMaxAlphabet, 0);
  }

  bool usable() const { return alphabetSize_ <= static_cast<int>(kMaxAlphabet); }

  // Positions are 1-based.
  void addBase(std::int64_t at, int sign) {
    if (isGC(target_[static_cast<std::size_t>(at - 1)])) gc_ += sign;
  }
  void addTriplet(std::int64_t at, int sign) {
    int& count = counts_[key(at)];
    if (sign > 0 && count++ == 0) ++distinct_;
    if (sign < 0 && --count == 0) --distinct_;
  }

  std::int64_t gcCount() const { return gc_; }
  std::int64_t distinctTriplets() const { return distinct_; }

 private:
  std::size_t key(std::int64_t at) const {
    std::size_t k = 0;
    for (std::int64_t j = 0; j < 3; ++j) {
      const auto c = static_cast<unsigned char>(target_[static_cast<std::size_t>(at - 1 + j)]);
      k = k * kMaxAlphabet + static_cast<std::size_t>(letterIndex_[c]);
    }
    return k;
  }

  std::string_view target_;
  std::array<int, 256> letterIndex_{};  // by byte, either case
  int alphabetSize_ = 0;
  std::vector<int> counts_;
  std::int64_t gc_ = 0;
  std::int64_t distinct_ = 0;
};

int gcPercent(std::int64_t gc, std::int64_t length) {
  // The same 32-bit arithmetic as the GC percent of any other text.
  return static_cast<int>(static_cast<float>(gc) * 100.0f / static_cast<float>(length));
}

// Fallback for texts with an unusually large alphabet: each window on its own.
void fillDirect(std::string_view target, std::int64_t last, TargetCompositionProfile& profile,
                TaskProgress& progress, bool& cancelled) {
  for (std::int64_t i = 1; i <= last; ++i) {
    const std::int64_t start = std::max<std::int64_t>(1, i - kProfileHalfWindow);
    const std::string_view window =
        target.substr(static_cast<std::size_t>(start - 1),
                      static_cast<std::size_t>(i + kProfileHalfWindow - start + 1));
    profile.TargetComplexityArray[static_cast<std::size_t>(i)] =
        static_cast<int>(tripletComplexity(window));
    profile.TargetGCcompositionArray[static_cast<std::size_t>(i)] =
        gcPercent(GCnumber(window), std::ssize(window));
    if (i % kProgressStride == 0) {
      progress.set(i);
      if (progress.cancelled()) {
        cancelled = true;
        return;
      }
    }
  }
}

void fillSliding(SlidingWindow& window, std::int64_t last, TargetCompositionProfile& profile,
                 TaskProgress& progress, bool& cancelled) {
  for (std::int64_t i = 1; i <= last; ++i) {
    const std::int64_t end = i + kProfileHalfWindow;
    if (i == 1) {
      for (std::int64_t at = 1; at <= end; ++at) window.addBase(at, +1);
      for (std::int64_t at = 1; at <= end - 2; ++at) window.addTriplet(at, +1);
    } else {
      window.addBase(end, +1);
      window.addTriplet(end - 2, +1);
      if (i - kProfileHalfWindow >= 2) {
        window.addBase(i - kProfileHalfWindow - 1, -1);
        window.addTriplet(i - kProfileHalfWindow - 1, -1);
      }
    }
    const std::int64_t start = std::max<std::int64_t>(1, i - kProfileHalfWindow);
    const std::int64_t length = end - start + 1;
    profile.TargetComplexityArray[static_cast<std::size_t>(i)] =
        static_cast<int>(window.distinctTriplets() * 100 / (length - 2));
    profile.TargetGCcompositionArray[static_cast<std::size_t>(i)] =
        gcPercent(window.gcCount(), length);
    if (i % kProgressStride == 0) {
      progress.set(i);
      if (progress.cancelled()) {
        cancelled = true;
        return;
      }
    }
  }
}

}  // namespace

std::optional<TargetCompositionProfile> buildTargetCompositionProfile(std::string_view target,
                                                                      TaskProgress& progress) {
  const std::int64_t last = std::ssize(target) - (kProfileHalfWindow + 1);
  TargetCompositionProfile profile;
  if (last <= 0) {
    progress.start(0);
    return profile;
  }
  progress.start(last);
  profile.TargetGCcompositionArray.assign(static_cast<std::size_t>(last + 1), 0);
  profile.TargetComplexityArray.assign(static_cast<std::size_t>(last + 1), 0);

  bool cancelled = progress.cancelled();
  if (!cancelled) {
    SlidingWindow window(target);
    if (window.usable()) {
      fillSliding(window, last, profile, progress, cancelled);
    } else {
      fillDirect(target, last, profile, progress, cancelled);
    }
  }
  if (cancelled) return std::nullopt;
  progress.set(last);
  return profile;
}

}  // namespace quillon
