#include "engine/pcr/target_sweep.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <span>

#include "engine/pcr/target_scan.h"

namespace quillon {
namespace {

// Target offsets per block: half of a core's second-level cache, so that the block's sites
// stay there while every primer's hits in it are tried.
constexpr std::int64_t kBlockBases = std::int64_t{256} * 1024;

// The most target offsets in one piece of work: each piece first finds where every hit list
// enters it, so pieces must not be too many, yet enough to keep every thread busy.
constexpr std::int64_t kLongestPiece = std::int64_t{16} * 1024 * 1024;

using Candidates = std::vector<std::vector<SeedCandidate>>;

struct Cursor {
  const std::uint32_t* next;
  const std::uint32_t* end;
};

// The passing candidates of the hits in [low, high); nothing once cancelled.
std::optional<Candidates> sweepPiece(const std::vector<const PrimerSeedLists*>& primers,
                                     std::int64_t low, std::int64_t high,
                                     const TaskProgress* progress,
                                     const std::function<void()>& blockSwept) {
  Candidates found(primers.size());
  std::vector<Cursor> cursors;
  std::vector<std::size_t> firstCursor(primers.size() + 1, 0);
  for (std::size_t p = 0; p < primers.size(); ++p) {
    firstCursor[p] = cursors.size();
    if (primers[p] == nullptr) continue;
    for (std::size_t l = 0; l < primers[p]->size(); ++l) {
      const std::span<const std::uint32_t> hits = primers[p]->hits(l);
      const std::uint32_t* first = std::lower_bound(hits.data(), hits.data() + hits.size(), low);
      const std::uint32_t* last = std::lower_bound(first, hits.data() + hits.size(), high);
      cursors.push_back({first, last});
    }
  }
  firstCursor[primers.size()] = cursors.size();
  for (std::int64_t block = low; block < high; block += kBlockBases) {
    if (progress != nullptr && progress->cancelled()) return std::nullopt;
    const auto blockEnd = static_cast<std::uint32_t>(std::min(high, block + kBlockBases));
    for (std::size_t p = 0; p < primers.size(); ++p) {
      for (std::size_t k = firstCursor[p]; k < firstCursor[p + 1]; ++k) {
        Cursor& cursor = cursors[k];
        const auto list = static_cast<std::uint32_t>(k - firstCursor[p]);
        const std::uint32_t* stop = cursor.next;
        while (stop != cursor.end && *stop < blockEnd) ++stop;
        primers[p]->keepReaching(list, std::span(cursor.next, stop), found[p]);
        cursor.next = stop;
      }
    }
    blockSwept();
  }
  return found;
}

}  // namespace

std::optional<std::vector<std::vector<SeedCandidate>>> sweepCandidates(
    const std::vector<const PrimerSeedLists*>& primers, const SeedSource& seeds, SweepWay way,
    WorkerTeam& team, TaskProgress* progress, std::int64_t progressSpan) {
  const auto targetLength = std::ssize(seeds.target);
  std::optional<TargetScan> scanner;
  if (way == SweepWay::Scan) scanner.emplace(primers, seeds);
  // A few pieces per thread, so that a slow one does not leave the others idle at the end.
  const std::int64_t wanted = std::int64_t{4} * team.size();
  const std::int64_t pieceLength =
      std::clamp<std::int64_t>((targetLength + wanted - 1) / wanted, kBlockBases, kLongestPiece);
  const std::int64_t pieces =
      std::max<std::int64_t>(1, (targetLength + pieceLength - 1) / pieceLength);
  std::atomic<bool> cancelled{false};
  // Blocks of all pieces, counted as threads finish them: the progress may lag one block
  // behind a thread that finished an instant later, never more.
  std::int64_t blocks = 0;
  for (std::int64_t low = 0; low < targetLength; low += pieceLength) {
    blocks += (std::min(pieceLength, targetLength - low) + kBlockBases - 1) / kBlockBases;
  }
  std::atomic<std::int64_t> blocksSwept{0};
  const std::function<void()> blockSwept = [&] {
    const std::int64_t swept = ++blocksSwept;
    if (progress != nullptr) progress->set(swept * progressSpan / blocks);
  };
  std::vector<Candidates> found = mapInOrder(team, pieces, [&](std::int64_t piece) {
    const std::int64_t low = piece * pieceLength;
    const std::int64_t high = std::min(targetLength, low + pieceLength);
    std::optional<Candidates> passed =
        scanner ? scanner->scan(low, high, kBlockBases, progress, blockSwept)
                : sweepPiece(primers, low, high, progress, blockSwept);
    if (!passed) {
      cancelled = true;
      return Candidates{};
    }
    return std::move(*passed);
  });
  if (cancelled) return std::nullopt;
  Candidates merged(primers.size());
  for (std::size_t p = 0; p < primers.size(); ++p) {
    std::size_t total = 0;
    for (const Candidates& piece : found) total += piece[p].size();
    merged[p].reserve(total);
    for (Candidates& piece : found) {
      merged[p].insert(merged[p].end(), piece[p].begin(), piece[p].end());
      std::vector<SeedCandidate>().swap(piece[p]);
    }
  }
  return merged;
}

}  // namespace quillon
