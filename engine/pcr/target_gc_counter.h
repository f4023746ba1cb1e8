#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quillon {

// Counts the G and C of any stretch of a long target in constant time, so that the GC percent
// of every amplicon costs the same whatever its size: the amplicons are rebuilt at each key
// stroke in the limit field, and with no limit a genome gives products of megabases. A running
// count is kept every 64 bases (an eighth of a byte per base).
class TargetGCCounter {
 public:
  // Keeps a view of `target`, which must outlive the counter and stay unchanged.
  explicit TargetGCCounter(std::string_view target);

  // G, C, g and c among the `length` letters from the 0-based `offset`; the stretch must lie
  // inside the target.
  std::int64_t count(std::int64_t offset, std::int64_t length) const;

 private:
  std::int64_t before(std::int64_t position) const;  // G or C before the 0-based position

  std::string_view target_;
  std::vector<std::int64_t> checkpoints_;  // G or C before each multiple of 64
};

}  // namespace quillon
