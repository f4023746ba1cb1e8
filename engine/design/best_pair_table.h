#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quillon {

// A scored primer pair: indexes into the forward and reverse candidate lists.
struct PairSlot {
  std::int64_t score = 0;
  std::size_t forwardIndex = 0;
  std::size_t reverseIndex = 0;
};

// The `Npairs` best pairs found so far, best first. A fixed-size sorted insertion list: the
// search offers far more pairs than it keeps, and never sorts them all.
class BestPairTable {
 public:
  explicit BestPairTable(std::int64_t Npairs);

  // A new pair goes before the first kept pair whose score is lower than or equal to its
  // own, so that of two equal scores the later-found comes first; the last pair drops out
  // when the table is full. A pair lower than every kept score of a full table is dropped.
  void offer(const PairSlot& pair);

  // Once the table is full, a pair scoring below this is dropped; nothing while it has
  // room. It never falls as pairs are offered.
  std::optional<std::int64_t> admissionScore() const;

  const std::vector<PairSlot>& slots() const { return slots_; }

 private:
  bool full() const { return std::ssize(slots_) >= capacity_; }

  std::int64_t capacity_;
  std::vector<PairSlot> slots_;
};

}  // namespace quillon
