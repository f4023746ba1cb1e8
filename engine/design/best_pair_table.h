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

// The `Npairs` best pairs, best first, and of two equal scores the later-found first. A
// fixed-size sorted insertion list: the search offers far more pairs than it keeps, and
// never sorts them all.
//
// Whatever the order in which pairs arrive, the table ends up holding the first Npairs
// pairs by score, then by order of finding (later first); so pairs may be offered in the
// order they are found or in the reverse of it, and the kept pairs are the same.
class BestPairTable {
 public:
  explicit BestPairTable(std::int64_t Npairs);

  // A pair found after every pair offered so far goes before the first kept pair whose
  // score is lower than or equal to its own; the last pair drops out when the table is
  // full. A pair lower than every kept score of a full table is dropped.
  void offer(const PairSlot& pair);

  // A pair found before every pair offered so far goes after the kept pairs of equal or
  // higher score: a full table keeps it only when it beats the lowest kept score.
  void offerEarlier(const PairSlot& pair);

  // The lowest kept score once the table is full; nothing while it has room. It never
  // falls as pairs are offered.
  std::optional<std::int64_t> lowestKeptScore() const;

  const std::vector<PairSlot>& slots() const { return slots_; }

 private:
  bool full() const { return std::ssize(slots_) >= capacity_; }
  void insertAt(std::vector<PairSlot>::iterator slot, const PairSlot& pair);

  std::int64_t capacity_;
  std::vector<PairSlot> slots_;
};

}  // namespace quillon
