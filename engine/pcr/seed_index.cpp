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
  while (prefix < kLongestPrefix && (std::size_t{1} << (2 * (prefix + 1))) <= targetLength) ++prefix;
  return std::min(prefix, seedSize);
}

}  // namespace

SeedIndex::SeedIndex(std::string_view target, int seedSize)
    : target_(target), seedSize_(seedSize), prefixLength_(choosePrefixLength(target.size(), seedSize)) {
  if (seedSize < 1) throw UserError("The seed size must be at least 1.");
  if (target.size() >= std::numeric_limits<std::uint32_t>::max()) {
    throw UserError("The target is too long to be searched (at most 4,294,967,294 bases).");
  }
  const std::size_t bucketCount = std::size_t{1} << (2 * prefixLength_);
  bucketStart_.assign(bucketCount + 1, 0);

  // Two passes over the target, counting then placing, each visiting the starts of windows
  // made only of plain bases in ascending order: a bucket's positions come out ascending.
  const auto size = static_cast<std::int64_t>(target.size());
  auto forEachSeedStart = [&](auto&& visit) {
    std::int64_t plainRun = 0;
    for (std::int64_t i = 0; i < size; ++i) {
      plainRun = plainBaseCode(target[static_cast<std::size_t>(i)]) < 0 ? 0 : plainRun + 1;
      if (plainRun >= seedSize) visit(static_cast<std::uint32_t>(i - seedSize + 1));
    }
  };
  const auto prefixAt = [&](std::uint32_t start) {
    return bucketOf(target.substr(start, static_cast<std::size_t>(prefixLength_)));
  };
  forEachSeedStart([&](std::uint32_t start) { ++bucketStart_[prefixAt(start) + 1]; });
  for (std::size_t b = 1; b <= bucketCount; ++b) bucketStart_[b] += bucketStart_[b - 1];
  positions_.resize(bucketStart_[bucketCount]);
  std::vector<std::uint32_t> next(bucketStart_.begin(), bucketStart_.end() - 1);
  forEachSeedStart([&](std::uint32_t start) { positions_[next[prefixAt(start)]++] = start; });
  sortBucketsBySuffix();
}

std::uint32_t SeedIndex::bucketOf(std::string_view prefix) const {
  std::uint32_t code = 0;
  for (char base : prefix) code = (code << 2) | static_cast<std::uint32_t>(plainBaseCode(base));
  return code;
}

void SeedIndex::sortBucketsBySuffix() {
  if (seedSize_ == prefixLength_) return;  // a bucket already holds one seed, in target order
  const char* text = target_.data();
  const auto offset = static_cast<std::size_t>(prefixLength_);
  const auto rest = static_cast<std::size_t>(seedSize_ - prefixLength_);
  for (std::size_t b = 0; b + 1 < bucketStart_.size(); ++b) {
    const auto first = positions_.begin() + bucketStart_[b];
    const auto last = positions_.begin() + bucketStart_[b + 1];
    if (last - first < 2) continue;
    // Ties keep target order, so that each seed's occurrences come out ascending.
    std::sort(first, last, [&](std::uint32_t a, std::uint32_t c) {
      const int order = std::memcmp(text + a + offset, text + c + offset, rest);
      return order != 0 ? order < 0 : a < c;
    });
  }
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
  const auto restAt = [&](std::uint32_t start) { return std::string_view(text + start + offset, rest.size()); };
  const auto low = std::partition_point(first, last, [&](std::uint32_t p) { return restAt(p) < rest; });
  const auto high = std::partition_point(low, last, [&](std::uint32_t p) { return restAt(p) == rest; });
  return {low, high};
}

std::size_t SeedIndex::memoryBytes() const {
  return bucketStart_.capacity() * sizeof(std::uint32_t) + positions_.capacity() * sizeof(std::uint32_t);
}

}  // namespace quillon
