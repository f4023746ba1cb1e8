#include "engine/pcr/target_scan.h"

#include <algorithm>
#include <array>

#include "engine/pcr/seed_index.h"

namespace quillon {
namespace {

// The scan keeps the last 64 bases read, two bits each in `newer` (the 32 newest, the newest
// lowest) and `older`, and a bit each in `notPlain` (set for a letter other than A, C, G, T
// and for places before the target or past its end). The place of a base is how many bases
// were read after it. A window's seed is tried once its last base has kLag places, so that
// the bases on either side of it are known: a backward site lies after its seed.
constexpr std::int64_t kLag = 31;

// Windows ahead of the one tried whose table entries are fetched into the cache.
constexpr std::int64_t kPrefetchWindows = 16;

// A scan pays once the lists are at least a quarter of the seeds there are: each window read
// then costs about what the hit lists would cost to fetch for it.
constexpr std::int64_t kSeedsPerListForScan = 4;

// The code of each letter: 0 to 3 for A, C, G, T, 4 for any other, as the seed index reads it.
constexpr std::array<std::uint8_t, 256> kScanCodes = [] {
  std::array<std::uint8_t, 256> codes{};
  for (int byte = 0; byte < 256; ++byte) {
    const int code = plainBaseCode(static_cast<char>(byte));
    codes[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(code < 0 ? 4 : code);
  }
  return codes;
}();

// The number of bits set among the low bits of the 32 two-bit pairs of `pairs` (the high bits
// clear), without relying on a population-count instruction.
inline std::uint32_t pairCount(std::uint64_t pairs) {
  constexpr std::uint64_t kTwos = 0x3333333333333333ULL;
  constexpr std::uint64_t kNibbles = 0x0F0F0F0F0F0F0F0FULL;
  const std::uint64_t nibbles = (pairs & kTwos) + ((pairs >> 2) & kTwos);
  const std::uint64_t bytes = (nibbles + (nibbles >> 4)) & kNibbles;
  return static_cast<std::uint32_t>((bytes * 0x0101010101010101ULL) >> 56);
}

// The pairs of a packed bound's 32 places in reverse order, each complemented when
// `complemented`: a backward site reads the primer's partner strand from its 5' end.
std::uint64_t reversedPairs(std::uint64_t pairs, bool complemented) {
  std::uint64_t reversed = 0;
  for (int place = 0; place < 32; ++place) {
    const std::uint64_t pair = (pairs >> (2 * place)) & 3;
    reversed |= (complemented ? 3 - pair : pair) << (2 * (31 - place));
  }
  return reversed;
}

}  // namespace

TargetScan::TargetScan(const std::vector<const PrimerSeedLists*>& primers, const SeedSource& seeds)
    : primers_(primers), target_(seeds.target), seedSize_(seeds.seedSize) {
  struct Coded {
    std::uint32_t code;
    Entry entry;
  };
  std::vector<Coded> coded;
  for (std::size_t p = 0; p < primers.size(); ++p) {
    if (primers[p] == nullptr) continue;
    for (std::size_t l = 0; l < primers[p]->size(); ++l) {
      const ListOf of{static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(l)};
      const std::optional<PrimerSeedLists::ListSeed> seed = primers[p]->seedOf(l);
      if (!seed) {
        held_.push_back(of);
        continue;
      }
      Entry entry = entryFor(*primers[p], *seed);
      entry.list = static_cast<std::uint32_t>(lists_.size());
      lists_.push_back(of);
      coded.push_back({seed->code, entry});
    }
  }
  std::stable_sort(coded.begin(), coded.end(),
                   [](const Coded& a, const Coded& b) { return a.code < b.code; });
  firstEntry_.assign((std::size_t{1} << (2 * seedSize_)) + 1, 0);
  entries_.reserve(coded.size());
  for (const Coded& one : coded) {
    ++firstEntry_[one.code + 1];
    entries_.push_back(one.entry);
  }
  for (std::size_t code = 1; code < firstEntry_.size(); ++code) {
    firstEntry_[code] += firstEntry_[code - 1];
  }
}

bool TargetScan::pays(std::int64_t seedLists, int seedSize) {
  if (seedSize < 1 || seedSize > kLargestSeed) return false;
  return seedLists * kSeedsPerListForScan >= (std::int64_t{1} << (2 * seedSize));
}

TargetScan::Entry TargetScan::entryFor(const PrimerSeedLists& lists,
                                       const PrimerSeedLists::ListSeed& seed) const {
  // Without a bound that fits the scan's window every candidate goes to the full test.
  Entry entry;
  entry.allowed = 32;
  const SiteCutOff::PackedBound& bound = lists.packedBound();
  // The site starts at hit + 1 - seedStart (0-based) and the seed's last base, hit + k - 1,
  // has kLag places: a base b of the site has kLag + hit + k - 1 - b places. The site is read
  // from the place of its last base, which must leave its 32 places inside the 64 kept.
  const std::int64_t k = seedSize_;
  std::int64_t newest = 0;
  if (seed.backward) {
    // Position f faces the site's f-th letter, of place kLag + k - 1 + seedStart - f, and is
    // laid out at 32 - f.
    newest = kLag + k + seed.seedStart - 1 - 32;
    if (newest < 0 || newest + 31 > 63) return entry;
    entry.letters = reversedPairs(bound.letters, true);
    entry.definite = reversedPairs(bound.definite, false);
  } else {
    // Position f faces the letter f - 1 before the primer's 3' end, hit + length - seedStart.
    newest = kLag + k - 1 - lists.primerLength() + seed.seedStart;
    if (newest < 0 || newest + 31 > 63) return entry;
    entry.letters = bound.letters;
    entry.definite = bound.definite;
  }
  entry.shift = static_cast<std::uint8_t>(2 * newest);
  entry.allowed = static_cast<std::uint8_t>(std::min<std::int64_t>(bound.allowed, 32));
  return entry;
}

void TargetScan::tryCandidate(const ListOf& of, std::int64_t hit, Candidates& found) const {
  const SeedCandidate candidate{of.list, static_cast<std::uint32_t>(hit)};
  if (primers_[of.primer]->mayReachCutOff(candidate)) found[of.primer].push_back(candidate);
}

std::optional<TargetScan::Candidates> TargetScan::scan(
    std::int64_t low, std::int64_t high, std::int64_t blockBases, const TaskProgress* progress,
    const std::function<void()>& blockSwept) const {
  Candidates found(primers_.size());
  const std::int64_t k = seedSize_;
  const std::uint64_t codeMask = (std::uint64_t{1} << (2 * k)) - 1;
  const std::uint64_t seedPlaces = ((std::uint64_t{1} << k) - 1) << kLag;
  const char* letters = target_.data();
  const auto targetLength = std::ssize(target_);
  const std::uint32_t* firstEntry = firstEntry_.data();
  const Entry* entries = entries_.data();
  std::uint64_t newer = 0;
  std::uint64_t older = 0;
  std::uint64_t notPlain = ~std::uint64_t{0};
  const auto read = [&](std::int64_t at) {
    const std::uint64_t code =
        at < targetLength ? kScanCodes[static_cast<unsigned char>(letters[at])] : 4;
    older = (older << 2) | (newer >> 62);
    newer = (newer << 2) | (code & 3);
    notPlain = (notPlain << 1) | (code >> 2);
  };
  // The seed of hit h is tried once base h + k - 1 + kLag is read.
  const std::int64_t lag = k - 1 + kLag;
  for (std::int64_t at = std::max<std::int64_t>(0, low + lag - 63); at < low + lag; ++at) read(at);
  for (std::int64_t block = low; block < high; block += blockBases) {
    if (progress != nullptr && progress->cancelled()) return std::nullopt;
    const std::int64_t blockEnd = std::min(high, block + blockBases);
    for (std::int64_t hit = block; hit < blockEnd; ++hit) {
      read(hit + lag);
      // The seed kPrefetchWindows windows on ends kPrefetchWindows places after this one's.
      const std::uint64_t ahead = (newer >> (2 * (kLag - kPrefetchWindows))) & codeMask;
      __builtin_prefetch(entries + firstEntry[ahead]);
      if ((notPlain & seedPlaces) != 0) continue;
      const std::uint64_t code = ((newer >> (2 * kLag)) | (older << (64 - 2 * kLag))) & codeMask;
      const std::uint32_t last = firstEntry[code + 1];
      for (std::uint32_t e = firstEntry[code]; e < last; ++e) {
        const Entry& entry = entries[e];
        // The 32 places from entry.shift / 2 on, with a shift of at most 63 at each step.
        const std::uint64_t placed = (newer >> entry.shift) | ((older << 1) << (63 - entry.shift));
        const std::uint64_t site = placed ^ entry.letters;
        // A letter other than A, C, G, T among the places leaves the site to the full test.
        const bool plain = ((notPlain >> (entry.shift / 2)) & 0xFFFFFFFFULL) == 0;
        if (plain && pairCount((site | (site >> 1)) & entry.definite) > entry.allowed) continue;
        tryCandidate(lists_[entry.list], hit, found);
      }
    }
    blockSwept();
  }
  for (const ListOf& held : held_) {
    const std::span<const std::uint32_t> hits = primers_[held.primer]->hits(held.list);
    const auto first = std::lower_bound(hits.begin(), hits.end(), low);
    const auto last = std::lower_bound(first, hits.end(), high);
    primers_[held.primer]->keepReaching(held.list, std::span(first, last), found[held.primer]);
  }
  return found;
}

}  // namespace quillon
