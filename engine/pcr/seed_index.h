#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task_progress.h"
#include "engine/tasks/worker_team.h"

namespace quillon {

// Every position of the upper-case target where a seed of `seedSize` plain bases (A, C, G, T)
// starts, grouped by seed, so that the match search answers each seed without scanning the
// target. Windows holding any other letter (N runs, degenerate codes) are never hits, which is
// what a byte search for a plain seed gives. Built once per target and seed size.
class SeedIndex {
 public:
  // The index keeps a view of `target`: the text must outlive it and stay unchanged. The
  // target is cut into `threads` pieces indexed at once; the index is the same for any number.
  SeedIndex(std::string_view target, int seedSize, unsigned threads = 1);

  // The same, built on a worker: null when `progress` asks for cancellation before the index
  // is complete, which it checks every million bases.
  static std::unique_ptr<SeedIndex> build(std::string_view target, int seedSize,
                                          const TaskProgress* progress, unsigned threads = 1);

  int seedSize() const { return seedSize_; }
  std::string_view target() const { return target_; }

  // 0-based start offsets of the exact occurrences of `seed`, ascending. A seed whose length
  // differs from seedSize(), or that holds a letter other than A, C, G, T, has none.
  std::span<const std::uint32_t> occurrences(std::string_view seed) const;

  // Whether `hits` lies in the index's own storage (as occurrences() answers do), and so lives
  // as long as the index.
  bool holds(std::span<const std::uint32_t> hits) const {
    const std::less_equal<const std::uint32_t*> notAfter;
    return hits.empty() ||
           (!positions_.empty() && notAfter(positions_.data(), hits.data()) &&
            notAfter(hits.data() + hits.size(), positions_.data() + positions_.size()));
  }

  // Bytes held by the index, for memory figures.
  std::size_t memoryBytes() const;

  // The same target, seed size and entries in the same order.
  bool operator==(const SeedIndex& other) const = default;

 private:
  SeedIndex(std::string_view target, int seedSize, const TaskProgress* progress, unsigned threads);
  // Each returns false when cancelled.
  bool fill(const TaskProgress* progress, WorkerTeam& team);
  // Calls visit(start, bucket) for the plain windows starting in [from, to), ascending.
  template <typename Visit>
  bool forEachWindow(std::int64_t from, std::int64_t to, const TaskProgress* progress,
                     Visit&& visit) const;
  std::uint32_t bucketOf(std::string_view prefix) const;
  bool sortBucketsBySuffix(const TaskProgress* progress, WorkerTeam& team);

  std::string_view target_;
  int seedSize_;
  int prefixLength_;                        // letters that pick the bucket
  std::vector<std::uint32_t> bucketStart_;  // 4^prefixLength_ + 1 offsets into positions_
  std::vector<std::uint32_t> positions_;    // grouped by prefix, then by the rest of the seed
  bool complete_ = false;
};

// The code of a plain base, -1 for any other letter.
constexpr int plainBaseCode(char base) {
  switch (base) {
    case 'A':
      return 0;
    case 'C':
      return 1;
    case 'G':
      return 2;
    case 'T':
      return 3;
    default:
      return -1;
  }
}

}  // namespace quillon
