/*
 * Keeps the best scored pairs in one vector sorted by falling score. Both offers binary-search for
 * the insertion point and share insertAt, which caps the size.
 */
#include "engine/design/best_pair_table.h"

#include <algorithm>

namespace quillon {

// A negative Npairs becomes a table of no slot.
BestPairTable::BestPairTable(std::int64_t Npairs) : capacity_(std::max<std::int64_t>(0, Npairs)) {}

void BestPairTable::offer(const PairSlot& pair) {
  insertAt(std::partition_point(slots_.begin(), slots_.end(),
                                [&](const PairSlot& kept) { return kept.score > pair.score; }),
           pair);
}

void BestPairTable::offerEarlier(const PairSlot& pair) {
  insertAt(std::partition_point(slots_.begin(), slots_.end(),
                                [&](const PairSlot& kept) { return kept.score >= pair.score; }),
           pair);
}

void BestPairTable::insertAt(std::vector<PairSlot>::iterator slot, const PairSlot& pair) {
  // Landing at the end of a full table means no kept pair scores lower, so nothing is inserted.
  if (slot == slots_.end() && full()) return;
  slots_.insert(slot, pair);
  // Inserting into a full table pushes the lowest-scored pair out.
  if (std::ssize(slots_) > capacity_) slots_.pop_back();
}

std::optional<std::int64_t> BestPairTable::lowestKeptScore() const {
  if (!full() || slots_.empty()) return std::nullopt;  // a table of no slot keeps nothing
  return slots_.back().score;
}

}  // namespace quillon
