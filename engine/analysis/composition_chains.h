#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/analysis/amplicon_penalty.h"
#include "engine/analysis/target_profile.h"
#include "engine/tasks/worker_team.h"

namespace quillon {

// The composition sums that products are judged on (every 21st profile window from the forward
// primer on, see compositionPenalty), each in constant time, measured only over the stretches of
// the target that the products cover. A genome run would otherwise build the whole profile at
// eight bytes per base and walk a chain of windows per product. Over the stretches kept, a
// window takes two bytes and the running sums of each chain three quarters of a byte per base.
class CompositionChains {
 public:
  // Window positions a product may read, first to last (1-based; either may lie outside the
  // target, which is cut off).
  struct Stretch {
    std::int64_t first = 0;
    std::int64_t last = 0;
  };

  // Measures the windows of `stretches` on `target` (the fast upper-case copy), which need not
  // outlive the chains; on the members of `team`, when given, a piece of the stretches each
  // (the products of a genome cover most of it).
  CompositionChains(std::string_view target, std::vector<Stretch> stretches,
                    WorkerTeam* team = nullptr);

  // The sums of the windows at first, first + 21, ... up to `last`, and no further than the
  // target's last window; `first` is at least 1 and the chain lies within one stretch given.
  CompositionSums sums(std::int64_t first, std::int64_t last) const;

  std::int64_t memoryBytes() const;

 private:
  // Running sums of one chain up to a checkpoint; the count of windows is known from its place.
  struct Running {
    std::int64_t gcSum = 0;
    std::int64_t complexitySum = 0;
    std::int64_t poor = 0;
  };
  // One stretch after merging: the windows of positions from..from + windows.size() - 1, and
  // for every 32nd step of each of the 21 chains (residues of the offset from `from`), the
  // sums of the steps before it: checkpoints[k * 21 + residue] holds steps 0 to 32k - 1.
  struct Block {
    std::int64_t from = 0;
    std::vector<CompositionWindow> windows;
    std::vector<Running> checkpoints;
  };

  // Writes the windows of every block.
  static void measureBlocks(std::string_view target, std::vector<Block>& blocks, WorkerTeam* team);
  // Writes the checkpoints of a block whose windows are measured.
  static void sumBlocks(std::vector<Block>& blocks, WorkerTeam* team);
  static void sumChains(Block& block);
  // The sums of the first `steps` windows of chain `residue` of `block`.
  static CompositionSums prefix(const Block& block, std::int64_t residue, std::int64_t steps);

  std::int64_t lastPosition_ = 0;
  std::vector<Block> blocks_;  // by position
};

}  // namespace quillon
