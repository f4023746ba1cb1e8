#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/pcr/seed_index.h"
#include "engine/pcr/target_gc_counter.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// The upper-case copy of the target that the match search reads, with its seed indexes and a
// G and C count for the amplicons' figures. An
// index is built the first time a seed size is asked for and kept for later runs on the same
// target, so that a second PCR run, a run with another preset of the same seed size and the
// design window's checks cost no rebuild. Replace the object when the target changes.
class IndexedTarget {
 public:
  explicit IndexedTarget(std::string_view targetText);
  // The same, upper-casing `targetText` where it lies rather than in a copy: a chromosome is
  // not held twice.
  explicit IndexedTarget(std::string&& targetText);
  explicit IndexedTarget(const char* targetText) : IndexedTarget(std::string_view(targetText)) {}

  // The target in upper case (the fast copy every search reads).
  std::string_view sequence() const { return upper_; }
  std::int64_t length() const { return std::ssize(upper_); }
  // G or C among `length` letters from the 0-based `offset`, in constant time.
  std::int64_t gcCount(std::int64_t offset, std::int64_t length) const {
    return gc_.count(offset, length);
  }

  // The index of `seedSize`, built on first use on `threads` threads; null when `progress` asks
  // for cancellation while it is being built. Safe to call from several threads.
  const SeedIndex* seedIndex(int seedSize, const TaskProgress* progress = nullptr,
                             unsigned threads = 1);

  // Bytes held by the indexes built so far.
  std::size_t indexBytes() const;

 private:
  std::string upper_;
  TargetGCCounter gc_;  // after upper_, which it reads
  mutable std::mutex mutex_;
  std::map<int, std::unique_ptr<SeedIndex>> indexes_;
};

}  // namespace quillon
