/*
 * Counts G or C letters from running totals kept every 64 letters. before() adds a partial scan of
 * at most 63 letters to the nearest checkpoint, so count() is the difference of two such prefixes.
 */
#include "engine/pcr/target_gc_counter.h"

#include <algorithm>

#include "engine/sequence/sequence_ops.h"

namespace quillon {
namespace {

constexpr std::int64_t kStride = 64;

}  // namespace

TargetGCCounter::TargetGCCounter(std::string_view target) : target_(target) {
  const auto size = std::ssize(target);
  checkpoints_.reserve(static_cast<std::size_t>(size / kStride + 1));
  std::int64_t running = 0;
  // Runs while at <= size, so a checkpoint exists even for position == size. For size 128, the
  // checkpoints are 0, 64 and 128.
  for (std::int64_t at = 0; at <= size; at += kStride) {
    checkpoints_.push_back(running);
    running += GCnumber(target.substr(static_cast<std::size_t>(at),
                                      static_cast<std::size_t>(std::min(kStride, size - at))));
  }
}

std::int64_t TargetGCCounter::before(std::int64_t position) const {
  const std::int64_t checkpoint = position / kStride;
  const std::int64_t from = checkpoint * kStride;
  return checkpoints_[static_cast<std::size_t>(checkpoint)] +
         GCnumber(target_.substr(static_cast<std::size_t>(from),
                                 static_cast<std::size_t>(position - from)));
}

std::int64_t TargetGCCounter::count(std::int64_t offset, std::int64_t length) const {
  if (length <= 0) return 0;
  return before(offset + length) - before(offset);
}

}  // namespace quillon
