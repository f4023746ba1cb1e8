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

int gcPercent(std::int64_t gc, std::int64_t length) {
  // The same 32-bit arithmetic as the GC percent of any other text.
  return static_cast<int>(static_cast<float>(gc) * 100.0f / static_cast<float>(length));
}

// The window of a position: 21 letters centred on it, cut at the start of the target.
std::int64_t windowStart(std::int64_t position) {
  return std::max<std::int64_t>(1, position - kProfileHalfWindow);
}

// Each window on its own: for texts with an unusually large alphabet.
CompositionWindow directWindow(std::string_view target, std::int64_t position) {
  const std::int64_t start = windowStart(position);
  const std::string_view window =
      target.substr(static_cast<std::size_t>(start - 1),
                    static_cast<std::size_t>(position + kProfileHalfWindow - start + 1));
  return {static_cast<std::uint8_t>(gcPercent(GCnumber(window), std::ssize(window))),
          static_cast<std::uint8_t>(tripletComplexity(window))};
}

}  // namespace

class CompositionMeter::Sliding {
 public:
  explicit Sliding(std::string_view target) : target_(target) {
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
    // A window is at least 11 letters long (cut at the target's start), at most 21: its two
    // figures for every count are worked out once, as directWindow works them out, rather than
    // by two divisions per base of every stretch.
    for (std::size_t length = kProfileHalfWindow + 1; length < figuresOf_.size(); ++length) {
      const auto size = static_cast<std::int64_t>(length);
      for (std::int64_t count = 0; count <= size; ++count) {
        const auto at = static_cast<std::size_t>(count);
        figuresOf_[length].gc[at] = static_cast<std::uint8_t>(gcPercent(count, size));
        if (count <= size - 2) {
          figuresOf_[length].complexity[at] = static_cast<std::uint8_t>(count * 100 / (size - 2));
        }
      }
    }
  }

  bool usable() const { return alphabetSize_ <= static_cast<int>(kMaxAlphabet); }

  // Slides from the window of `from` onwards; the counts are emptied again at the end, so that
  // the next stretch starts from nothing.
  void measure(std::int64_t from, std::span<CompositionWindow> out) {
    const std::int64_t to = from + std::ssize(out) - 1;
    std::int64_t start = windowStart(from);
    const std::int64_t firstEnd = from + kProfileHalfWindow;
    for (std::int64_t at = start; at <= firstEnd; ++at) addBase(at, +1);
    for (std::int64_t at = start; at <= firstEnd - 2; ++at) addTriplet(at, +1);
    for (std::int64_t i = from; i <= to; ++i) {
      const std::int64_t end = i + kProfileHalfWindow;
      if (i > from) {
        addBase(end, +1);
        addTriplet(end - 2, +1);
        if (windowStart(i) > start) {
          addBase(start, -1);
          addTriplet(start, -1);
          start = windowStart(i);
        }
      }
      const auto& figures = figuresOf_[static_cast<std::size_t>(end - start + 1)];
      out[static_cast<std::size_t>(i - from)] = {
          figures.gc[static_cast<std::size_t>(gc_)],
          figures.complexity[static_cast<std::size_t>(distinct_)]};
    }
    for (std::int64_t at = start; at <= to + kProfileHalfWindow - 2; ++at) addTriplet(at, -1);
    gc_ = 0;
  }

 private:
  // Positions are 1-based.
  // Without branches: on a genome whether a base is G or C, or a triplet new to the window,
  // is a coin toss that a branch would mispredict half the time.
  void addBase(std::int64_t at, int sign) {
    gc_ += sign * static_cast<int>(isGC(target_[static_cast<std::size_t>(at - 1)]));
  }
  void addTriplet(std::int64_t at, int sign) {
    int& count = counts_[key(at)];
    if (sign > 0) {
      distinct_ += static_cast<int>(count == 0);
      ++count;
    } else {
      --count;
      distinct_ -= static_cast<int>(count == 0);
    }
  }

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
  // By window length: the GC percent of each G and C count, the complexity of each count of
  // distinct triplets.
  struct Figures {
    std::array<std::uint8_t, 2 * kProfileHalfWindow + 2> gc{};
    std::array<std::uint8_t, 2 * kProfileHalfWindow + 2> complexity{};
  };
  std::array<Figures, 2 * kProfileHalfWindow + 2> figuresOf_{};
};

CompositionMeter::CompositionMeter(std::string_view target) : target_(target) {
  if (lastPosition() <= 0) return;
  auto sliding = std::make_unique<Sliding>(target);
  if (sliding->usable()) sliding_ = std::move(sliding);
}

CompositionMeter::~CompositionMeter() = default;

std::int64_t CompositionMeter::lastPosition() const {
  return std::ssize(target_) - (kProfileHalfWindow + 1);
}

void CompositionMeter::measure(std::int64_t from, std::span<CompositionWindow> out) {
  if (out.empty()) return;
  if (sliding_) {
    sliding_->measure(from, out);
    return;
  }
  for (std::size_t k = 0; k < out.size(); ++k) {
    out[k] = directWindow(target_, from + static_cast<std::int64_t>(k));
  }
}

std::optional<TargetCompositionProfile> buildTargetCompositionProfile(std::string_view target,
                                                                      TaskProgress& progress) {
  CompositionMeter meter(target);
  const std::int64_t last = meter.lastPosition();
  TargetCompositionProfile profile;
  if (last <= 0) {
    progress.start(0);
    return profile;
  }
  progress.start(last);
  profile.TargetGCcompositionArray.assign(static_cast<std::size_t>(last + 1), 0);
  profile.TargetComplexityArray.assign(static_cast<std::size_t>(last + 1), 0);

  std::vector<CompositionWindow> chunk;
  for (std::int64_t from = 1; from <= last; from += kProgressStride) {
    if (progress.cancelled()) return std::nullopt;
    chunk.resize(static_cast<std::size_t>(std::min(kProgressStride, last - from + 1)));
    meter.measure(from, chunk);
    for (std::size_t k = 0; k < chunk.size(); ++k) {
      const auto position = static_cast<std::size_t>(from) + k;
      profile.TargetGCcompositionArray[position] = chunk[k].gc;
      profile.TargetComplexityArray[position] = chunk[k].complexity;
    }
    progress.set(from - 1);
  }
  if (progress.cancelled()) return std::nullopt;
  progress.set(last);
  return profile;
}

}  // namespace quillon
