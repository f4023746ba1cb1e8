#include "engine/design/best_pair_table.h"

#include <algorithm>

namespace quillon {

BestPairTable::BestPairTable(std::int64_t Npairs) : capacity_(std::max<std::int64_t>(0, Npairs)) {}

void BestPairTable::offer(const PairSlot& pair) {
  const auto slot = std::partition_point(slots_.begin(), slots_.end(), [&](const PairSlot& kept) {
    return kept.score > pair.score;
  });
  if (slot == slots_.end() && full()) return;
  slots_.insert(slot, pair);
  if (std::ssize(slots_) > capacity_) slots_.pop_back();
}

std::optional<std::int64_t> BestPairTable::admissionScore() const {
  if (!full()) return std::nullopt;
  if (slots_.empty()) return std::nullopt;  // a table of no slot keeps nothing anyway
  return slots_.back().score;
}

}  // namespace quillon
