#include "engine/pcr/seed_index.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/user_error.h"

namespace quillon {
namespace {

// Buckets are chosen so that there are about as many as bases (a few per bucket on a
// genome), without letting the bucket table outgrow the positions for short targets.
int choosePrefixLength(std::size_t targetLength, int seedSize) {
  constexpr int kLongestPrefix = 11;  // 4^11 buckets: 16 MB of offsets
  int prefix = 1;
  while (prefix < kLongestPrefix && (std::size_t{1} << (2 * (prefix + 1))) <= targetLength)
    ++prefix;
  return std::min(prefix, seedSize);
}

// Bases between two looks at the Cancel request while the index is built.
constexpr std::int64_t kBasesBetweenCancelChecks = std::int64_t{1} << 20;

bool isCancelled(const TaskProgress* progress) {
  return progress != nullptr && progress->cancelled();
}

}  // namespace

SeedIndex::SeedIndex(std::string_view target, int seedSize, unsigned threads)
    : SeedIndex(target, seedSize, nullptr, threads) {}

SeedIndex::SeedIndex(std::string_view target, int seedSize, const TaskProgress* progress,
                     unsigned threads)
    : target_(target),
      seedSize_(seedSize),
      prefixLength_(choosePrefixLength(target.size(), std::max(seedSize, 1))) {
  if (seedSize < 1) throw UserError("The seed size must be at least 1.");
  if (target.size() >= std::numeric_limits<std::uint32_t>::max()) {
    throw UserError("The target is too long to be searched (at most 4,294,967,294 bases).");
  }
  WorkerTeam team(std::max(threads, 1u));
  complete_ = fill(progress, team) && sortBucketsBySuffix(progress, team);
}

std::unique_ptr<SeedIndex> SeedIndex::build(std::string_view target, int seedSize,
                                            const TaskProgress* progress, unsigned threads) {
  std::unique_ptr<SeedIndex> index(new SeedIndex(target, seedSize, progress, threads));
  if (!index->complete_) return nullptr;
  return index;
}

// The windows made only of plain bases in ascending order of their start. The bucket of a
// window is the code of its first prefixLength_ letters, kept rolling; the codes of the last
// few prefixes wait in a ring until their window is known to be plain. Reading starts at
// `from`: a window starting there has all its letters ahead.
template <typename Visit>
bool SeedIndex::forEachWindow(std::int64_t from, std::int64_t to, const TaskProgress* progress,
                              Visit&& visit) const {
  const std::int64_t end = std::min(std::ssize(target_), to + seedSize_ - 1);
  const std::int64_t lag = seedSize_ - prefixLength_;  // from a prefix's end to its window's end
  const std::uint32_t mask = (std::uint32_t{1} << (2 * prefixLength_)) - 1;
  std::vector<std::uint32_t> ring(static_cast<std::size_t>(lag + 1));
  std::int64_t plainRun = 0;
  std::uint32_t code = 0;
  std::size_t slot = 0;  // ring slot of position i
  for (std::int64_t i = from; i < end; ++i) {
    if ((i & (kBasesBetweenCancelChecks - 1)) == 0 && isCancelled(progress)) return false;
    const int base = plainBaseCode(target_[static_cast<std::size_t>(i)]);
    plainRun = base < 0 ? 0 : plainRun + 1;
    code = ((code << 2) | static_cast<std::uint32_t>(base < 0 ? 0 : base)) & mask;
    ring[slot] = code;
    // The ring holds lag + 1 codes: the slot after this one holds the prefix ending lag earlier.
    // With lag 0 the "next" slot is this very slot, which the line above has just written.
    slot = slot == ring.size() - 1 ? 0 : slot + 1;
    if (plainRun >= seedSize_) visit(static_cast<std::uint32_t>(i - seedSize_ + 1), ring[slot]);
  }
  return true;
}

bool SeedIndex::fill(const TaskProgress* progress, WorkerTeam& team) {
  const std::size_t bucketCount = std::size_t{1} << (2 * prefixLength_);
  // Two passes over each piece of the target, counting then placing. The pieces follow each
  // other and so do their places in every bucket: a bucket's positions come out ascending
  // whatever the number of pieces, and the index the same.
  const auto size = std::ssize(target_);
  const std::int64_t pieces =
      std::clamp<std::int64_t>(team.size(), 1, std::max<std::int64_t>(size, 1));
  const auto pieceStart = [&](std::int64_t piece) { return size * piece / pieces; };
  std::vector<std::vector<std::uint32_t>> next(static_cast<std::size_t>(pieces));
  const auto counted = mapInOrder(team, pieces, [&](std::int64_t piece) -> std::uint8_t {
    std::vector<std::uint32_t>& counts = next[static_cast<std::size_t>(piece)];
    counts.assign(bucketCount, 0);
    return forEachWindow(pieceStart(piece), pieceStart(piece + 1), progress,
                         [&](std::uint32_t, std::uint32_t bucket) { ++counts[bucket]; });
  });
  if (std::ranges::count(counted, 0) > 0) return false;

  // Each piece's counts become the first place of its positions in each bucket.
  bucketStart_.assign(bucketCount + 1, 0);
  std::uint32_t placed = 0;
  for (std::size_t b = 0; b < bucketCount; ++b) {
    bucketStart_[b] = placed;
    for (std::vector<std::uint32_t>& counts : next) {
      const std::uint32_t count = counts[b];
      counts[b] = placed;
      placed += count;
    }
  }
  bucketStart_[bucketCount] = placed;
  positions_.resize(placed);
  const auto filled = mapInOrder(team, pieces, [&](std::int64_t piece) -> std::uint8_t {
    std::vector<std::uint32_t>& place = next[static_cast<std::size_t>(piece)];
    return forEachWindow(
        pieceStart(piece), pieceStart(piece + 1), progress,
        [&](std::uint32_t start, std::uint32_t bucket) { positions_[place[bucket]++] = start; });
  });
  return std::ranges::count(filled, 0) == 0;
}

std::uint32_t SeedIndex::bucketOf(std::string_view prefix) const {
  std::uint32_t code = 0;
  for (char base : prefix) code = (code << 2) | static_cast<std::uint32_t>(plainBaseCode(base));
  return code;
}

bool SeedIndex::sortBucketsBySuffix(const TaskProgress* progress, WorkerTeam& team) {
  if (seedSize_ == prefixLength_) return true;  // a bucket already holds one seed, in target order
  const char* text = target_.data();
  const auto offset = static_cast<std::size_t>(prefixLength_);
  const auto rest = static_cast<std::size_t>(seedSize_ - prefixLength_);
  const auto bucketCount = static_cast<std::int64_t>(bucketStart_.size()) - 1;
  // Many more runs of buckets than threads, handed out in turn, so that a thread given the
  // buckets of a long repeat does not keep the others waiting.
  const std::int64_t runs = std::min<std::int64_t>(bucketCount, 64 * team.size());
  const auto sorted = mapInOrder(team, runs, [&](std::int64_t run) -> std::uint8_t {
    std::int64_t sortedSinceCheck = 0;
    for (std::int64_t b = bucketCount * run / runs; b < bucketCount * (run + 1) / runs; ++b) {
      const auto first = positions_.begin() + bucketStart_[static_cast<std::size_t>(b)];
      const auto last = positions_.begin() + bucketStart_[static_cast<std::size_t>(b) + 1];
      if (last - first < 2) continue;
      sortedSinceCheck += last - first;
      if (sortedSinceCheck >= kBasesBetweenCancelChecks) {
        if (isCancelled(progress)) return false;
        sortedSinceCheck = 0;
      }
      // Ties keep target order, so that each seed's occurrences come out ascending.
      std::sort(first, last, [&](std::uint32_t a, std::uint32_t c) {
        const int order = std::memcmp(text + a + offset, text + c + offset, rest);
        return order != 0 ? order < 0 : a < c;
      });
    }
    return true;
  });
  return std::ranges::count(sorted, 0) == 0;
}

std::span<const std::uint32_t> SeedIndex::occurrences(std::string_view seed) const {
  if (seed.size() != static_cast<std::size_t>(seedSize_)) return {};
  for (char base : seed) {
    if (plainBaseCode(base) < 0) return {};
  }
  const std::uint32_t bucket = bucketOf(seed.substr(0, static_cast<std::size_t>(prefixLength_)));
  const auto first = positions_.begin() + bucketStart_[bucket];
  const auto last = positions_.begin() + bucketStart_[bucket + 1];
  if (seedSize_ == prefixLength_) return {first, last};
  const char* text = target_.data();
  const auto offset = static_cast<std::size_t>(prefixLength_);
  const std::string_view rest = seed.substr(offset);
  const auto restAt = [&](std::uint32_t start) {
    return std::string_view(text + start + offset, rest.size());
  };
  const auto low =
      std::partition_point(first, last, [&](std::uint32_t p) { return restAt(p) < rest; });
  const auto high =
      std::partition_point(low, last, [&](std::uint32_t p) { return restAt(p) == rest; });
  return {low, high};
}

std::size_t SeedIndex::memoryBytes() const {
  return bucketStart_.capacity() * sizeof(std::uint32_t) +
         positions_.capacity() * sizeof(std::uint32_t);
}

}  // namespace quillon
