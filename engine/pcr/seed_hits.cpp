#include "engine/pcr/seed_hits.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/sequence/iupac.h"

namespace quillon {
namespace {

// For each place of the seed, the bases it stands for, in the order of the expansion.
std::vector<std::string_view> basesOfEachPlace(std::string_view seed) {
  std::vector<std::string_view> places;
  places.reserve(seed.size());
  for (const char letter : seed) {
    const int code = iupacIndex(letter);
    if (code < 0) return {};
    places.push_back(IUPAC_equiv[static_cast<std::size_t>(code)]);
  }
  return places;
}

// The 2-bit codes of a plain variant, the first base highest; none past 16 bases.
std::optional<std::uint32_t> codeOf(std::string_view variant) {
  if (variant.size() > 16) return std::nullopt;
  std::uint32_t code = 0;
  for (const char base : variant) {
    code = (code << 2) | static_cast<std::uint32_t>(plainBaseCode(base));
  }
  return code;
}

// Variant number j (1-based) has, at place p, the base of digit (j / radix_p) mod size_p,
// where radix_p is the product of the sizes of the earlier places: the first place turns
// fastest, and the variant whose digits are all 0 comes last (j = the number of variants).
bool lookUpEachVariant(const SeedSource& source, const std::vector<std::string_view>& places,
                       std::int64_t variants, const SeedHitVisitor& visit) {
  std::string variant(places.size(), ' ');
  for (std::int64_t j = 1; j <= variants; ++j) {
    std::int64_t rest = j;
    for (std::size_t p = 0; p < places.size(); ++p) {
      const auto size = static_cast<std::int64_t>(places[p].size());
      variant[p] = places[p][static_cast<std::size_t>(rest % size)];
      rest /= size;
    }
    const std::span<const std::uint32_t> hits = source.index != nullptr
                                                    ? source.index->occurrences(variant)
                                                    : std::span<const std::uint32_t>{};
    if (!visit(hits, codeOf(variant))) return false;
  }
  return true;
}

bool scanTarget(std::string_view target, const std::vector<std::string_view>& places,
                const SeedHitVisitor& visit) {
  const std::size_t size = places.size();
  if (size == 0 || target.size() < size) return true;
  // digit[p][base]: the base's digit at place p, or -1 when the place does not stand for it.
  std::vector<std::array<std::int8_t, 256>> digit(size);
  for (std::size_t p = 0; p < size; ++p) {
    digit[p].fill(-1);
    for (std::size_t d = 0; d < places[p].size(); ++d) {
      digit[p][static_cast<unsigned char>(places[p][d])] = static_cast<std::int8_t>(d);
    }
  }
  const auto digitAt = [&](std::uint32_t offset, std::size_t p) {
    return digit[p][static_cast<unsigned char>(target[offset + p])];
  };
  std::vector<std::uint32_t> hits;
  for (std::size_t offset = 0; offset + size <= target.size(); ++offset) {
    // Only plain bases have a digit: the variants hold nothing else.
    std::size_t p = 0;
    while (p < size && digitAt(static_cast<std::uint32_t>(offset), p) >= 0) ++p;
    if (p == size) hits.push_back(static_cast<std::uint32_t>(offset));
  }
  // Variant order: the all-0 variant last, the others by their digits from the last place
  // (the slowest) to the first; equal variants keep their offsets ascending.
  const auto allZero = [&](std::uint32_t offset) {
    for (std::size_t p = 0; p < size; ++p) {
      if (digitAt(offset, p) != 0) return false;
    }
    return true;
  };
  const auto lastVariants = std::stable_partition(
      hits.begin(), hits.end(), [&](std::uint32_t offset) { return !allZero(offset); });
  std::stable_sort(hits.begin(), lastVariants, [&](std::uint32_t a, std::uint32_t b) {
    for (std::size_t p = size; p-- > 0;) {
      const std::int8_t x = digitAt(a, p);
      const std::int8_t y = digitAt(b, p);
      if (x != y) return x < y;
    }
    return false;
  });
  return visit(hits, std::nullopt);
}

}  // namespace

bool forEachSeedHit(const SeedSource& source, std::string_view seed, const SeedHitVisitor& visit) {
  if (seed.size() != static_cast<std::size_t>(source.seedSize)) return true;
  const std::vector<std::string_view> places = basesOfEachPlace(seed);
  if (places.size() != seed.size()) return true;
  const auto windows = static_cast<std::int64_t>(source.target.size()) - source.seedSize + 1;
  // getdegeneracy stops counting past the windows, so a long degenerate seed cannot overflow.
  const std::int64_t variants = getdegeneracy(seed, std::max<std::int64_t>(windows, 1));
  if (variants > windows) return scanTarget(source.target, places, visit);
  return lookUpEachVariant(source, places, variants, visit);
}

}  // namespace quillon
