/*
 * Precomputes the composition windows over chosen stretches of a target so that the sum of any
 * 21-step chain of windows can be read in constant time. The constructor merges the stretches into
 * blocks, measures every block's windows, then builds running-sum checkpoints for each block.
 * Measuring must finish before summing, because the checkpoints are built from the windows. Both
 * phases can be shared across a WorkerTeam through an atomic counter that hands out work. sums()
 * answers a query as the difference of two prefixes, each read from a checkpoint plus fewer than
 * 32 extra windows.
 */
#include "engine/analysis/composition_chains.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <span>

namespace quillon {
namespace {

constexpr std::int64_t kStep = kCompositionWindowStep;
constexpr std::int64_t kCheckpointSteps = 32;

// Clips each stretch to positions 1 to lastPosition and drops any left empty. It then sorts by
// start and joins overlapping or touching stretches, so [5,10] and [11,20] become [5,20]. The
// resulting blocks are disjoint and in order, which sums() relies on for its binary search.
std::vector<CompositionChains::Stretch> merged(std::vector<CompositionChains::Stretch> stretches,
                                               std::int64_t lastPosition) {
  std::vector<CompositionChains::Stretch> kept;
  for (CompositionChains::Stretch& stretch : stretches) {
    stretch.first = std::max<std::int64_t>(1, stretch.first);
    stretch.last = std::min(lastPosition, stretch.last);
    if (stretch.first <= stretch.last) kept.push_back(stretch);
  }
  std::sort(kept.begin(), kept.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<CompositionChains::Stretch> joined;
  for (const CompositionChains::Stretch& stretch : kept) {
    if (!joined.empty() && stretch.first <= joined.back().last + 1) {
      joined.back().last = std::max(joined.back().last, stretch.last);
    } else {
      joined.push_back(stretch);
    }
  }
  return joined;
}

}  // namespace

CompositionChains::CompositionChains(std::string_view target, std::vector<Stretch> stretches,
                                     WorkerTeam* team) {
  // The last position that has a whole window: the target length less the half window and one
  // more.
  lastPosition_ = std::ssize(target) - (kProfileHalfWindow + 1);
  for (const Stretch& stretch : merged(std::move(stretches), lastPosition_)) {
    Block& block = blocks_.emplace_back();
    block.from = stretch.first;
    block.windows.resize(static_cast<std::size_t>(stretch.last - stretch.first + 1));
  }
  // Measuring must come first, since sumChains reads the windows.
  measureBlocks(target, blocks_, team);
  sumBlocks(blocks_, team);
}

void CompositionChains::sumBlocks(std::vector<Block>& blocks, WorkerTeam* team) {
  // Each block's chains are its own: the blocks are summed side by side.
  std::atomic<std::size_t> next{0};
  const std::function<void()> sumSome = [&] {
    // Each member keeps taking the next unclaimed block from the atomic counter until none is
    // left, so every block is summed exactly once, whichever member takes it.
    for (std::size_t b = next++; b < blocks.size(); b = next++) sumChains(blocks[b]);
  };
  // Work is spread over the team only when there is more than one member and more than one block;
  // otherwise the calling thread sums every block.
  if (team != nullptr && team->size() > 1 && blocks.size() > 1) {
    team->runOnAll(sumSome);
  } else {
    sumSome();
  }
}

void CompositionChains::measureBlocks(std::string_view target, std::vector<Block>& blocks,
                                      WorkerTeam* team) {
  // Pieces of about a million windows: a window depends on the target alone, so a piece
  // measured on its own gives the windows a slide over the whole block would.
  constexpr std::int64_t kWindowsPerPiece = std::int64_t{1} << 20;
  struct Piece {
    Block* block;
    std::int64_t offset;
    std::int64_t count;
  };
  std::vector<Piece> pieces;
  for (Block& block : blocks) {
    for (std::int64_t offset = 0; offset < std::ssize(block.windows); offset += kWindowsPerPiece) {
      pieces.push_back(
          {&block, offset, std::min(kWindowsPerPiece, std::ssize(block.windows) - offset)});
    }
  }
  if (pieces.empty()) return;
  std::atomic<std::size_t> next{0};
  const std::function<void()> measureSome = [&] {
    // Each member builds its own meter, because a meter keeps sliding counts and cannot be shared
    // between members.
    CompositionMeter meter(target);  // one per member: it counts as it slides
    for (std::size_t p = next++; p < pieces.size(); p = next++) {
      const Piece& piece = pieces[p];
      // A piece starts at its block's position plus its offset, and the meter fills exactly that
      // piece's part of the block's windows.
      meter.measure(piece.block->from + piece.offset,
                    std::span(piece.block->windows)
                        .subspan(static_cast<std::size_t>(piece.offset),
                                 static_cast<std::size_t>(piece.count)));
    }
  };
  if (team != nullptr && team->size() > 1 && pieces.size() > 1) {
    team->runOnAll(measureSome);
  } else {
    measureSome();
  }
}

void CompositionChains::sumChains(Block& block) {
  // Step c of chain r sits at offset 21c + r; a checkpoint every 32 steps of each chain.
  const std::int64_t chainSteps = (std::ssize(block.windows) + kStep - 1) / kStep;
  // There is one row of 21 checkpoints for every 32 steps of the longest chain, plus one more row.
  // For example, 100 windows give chains of at most 5 steps, which need 1 row of 21 entries.
  block.checkpoints.resize(static_cast<std::size_t>((chainSteps / kCheckpointSteps + 1) * kStep));
  std::vector<Running> running(static_cast<std::size_t>(kStep));
  for (std::int64_t offset = 0; offset < std::ssize(block.windows); ++offset) {
    const std::int64_t residue = offset % kStep;
    const std::int64_t step = offset / kStep;
    Running& sums = running[static_cast<std::size_t>(residue)];
    // The checkpoint is written before this window is added, so entry k holds the sums of steps 0
    // to 32k - 1 of this chain.
    if (step % kCheckpointSteps == 0) {
      block.checkpoints[static_cast<std::size_t>(step / kCheckpointSteps * kStep + residue)] = sums;
    }
    const CompositionWindow window = block.windows[static_cast<std::size_t>(offset)];
    // Going through CompositionSums::add applies the same rule for poor windows as the direct walk
    // in the amplicon penalty.
    CompositionSums one;
    one.add(window.gc, window.complexity);
    sums.gcSum += one.gcSum;
    sums.complexitySum += one.complexitySum;
    sums.poor += one.poor;
  }
  // A chain whose steps fill its last checkpoint exactly ends on one not written above.
  for (std::int64_t residue = 0; residue < kStep; ++residue) {
    const std::int64_t steps = (std::ssize(block.windows) - residue + kStep - 1) / kStep;
    // For example, 672 windows give every chain exactly 32 steps. The main loop then writes only
    // row 0, so row 1 gets each chain's total here, and prefix() can read a whole chain.
    if (steps % kCheckpointSteps == 0) {
      block.checkpoints[static_cast<std::size_t>(steps / kCheckpointSteps * kStep + residue)] =
          running[static_cast<std::size_t>(residue)];
    }
  }
}

CompositionSums CompositionChains::prefix(const Block& block, std::int64_t residue,
                                          std::int64_t steps) {
  // The checkpoint at or below `steps` gives the sums of 32 * checkpoint steps, and the loop adds
  // the remaining steps, fewer than 32 of them.
  const std::int64_t checkpoint = steps / kCheckpointSteps;
  const Running& before = block.checkpoints[static_cast<std::size_t>(checkpoint * kStep + residue)];
  CompositionSums sums;
  sums.windows = checkpoint * kCheckpointSteps;
  sums.gcSum = before.gcSum;
  sums.complexitySum = before.complexitySum;
  sums.poor = before.poor;
  for (std::int64_t step = sums.windows; step < steps; ++step) {
    const CompositionWindow window =
        block.windows[static_cast<std::size_t>(step * kStep + residue)];
    sums.add(window.gc, window.complexity);
  }
  return sums;
}

CompositionSums CompositionChains::sums(std::int64_t first, std::int64_t last) const {
  last = std::min(last, lastPosition_);
  if (first > last || blocks_.empty()) return {};
  auto block = std::upper_bound(blocks_.begin(), blocks_.end(), first,
                                [](std::int64_t at, const Block& b) { return at < b.from; });
  --block;
  const std::int64_t offset = first - block->from;
  const std::int64_t residue = offset % kStep;
  const std::int64_t firstStep = offset / kStep;
  // The number of chain steps up to `last`. For example, with from 1, first 1 and last 43, the
  // residue is 0 and endStep is 42 / 21 + 1 = 3, covering windows 1, 22 and 43.
  const std::int64_t endStep = (last - block->from - residue) / kStep + 1;
  const CompositionSums upTo = prefix(*block, residue, endStep);
  const CompositionSums before = prefix(*block, residue, firstStep);
  CompositionSums sums;
  // Subtracting the prefix before firstStep leaves only the windows from `first` to `last`.
  sums.windows = upTo.windows - before.windows;
  sums.gcSum = upTo.gcSum - before.gcSum;
  sums.complexitySum = upTo.complexitySum - before.complexitySum;
  sums.poor = upTo.poor - before.poor;
  return sums;
}

std::int64_t CompositionChains::memoryBytes() const {
  std::int64_t bytes = 0;
  for (const Block& block : blocks_) {
    // Counts only the element storage of the two vectors at their current sizes.
    bytes += std::ssize(block.windows) * std::int64_t{sizeof(CompositionWindow)} +
             std::ssize(block.checkpoints) * std::int64_t{sizeof(Running)};
  }
  return bytes;
}

}  // namespace quillon
