/*
 * Turns a pair file's rows into distinct sequences, each listing every row and place that holds
 * it, and decides which rows allow each paired product. ProductSelection looks up each match's
 * primer once on construction. keeps then passes the product's two primers to appendUses, or
 * checks only the run's bounds when there is no rule.
 */
#include "engine/pcr/pair_rule.h"

#include <algorithm>

namespace quillon {
namespace {

const PrimerMatchQueueElement& matchAt(std::span<const PrimerMatchQueueElement> matches,
                                       std::int64_t queueIndex) {
  // Queue indexes count from 1 while the span starts at the first record, hence the minus one.
  return matches[static_cast<std::size_t>(queueIndex - 1)];
}

bool within(const AmplificationClass& amplicon, std::span<const PrimerMatchQueueElement> matches,
            const ProductBounds& bounds) {
  if (amplicon.size() < bounds.minSize) return false;
  if (bounds.limit == 0) return true;
  // The limit compares the right match's start with the product's MatchStart, not the product
  // size. A right match starting at 400 with MatchStart 100 gives 300, kept for a limit of 300 or
  // more.
  const std::int64_t distance =
      matchAt(matches, amplicon.PrimerB).targetStartMatch - amplicon.MatchStart;
  return distance <= bounds.limit;
}

}  // namespace

PairRule::PairRule(std::vector<PrimerPair> pairs) : pairs_(std::move(pairs)) {
  for (std::size_t row = 0; row < pairs_.size(); ++row) {
    placeNames_.push_back({pairs_[row].id + ":A", pairs_[row].id + ":B"});
    for (const char place : {'A', 'B'}) {
      const std::string& sequence = place == 'A' ? pairs_[row].first : pairs_[row].second;
      // try_emplace keeps the first index for a repeated sequence. A sequence named by several
      // rows, or in both places of one row, is stored once and gathers all its places.
      auto [known, added] = indexOf_.try_emplace(sequence, primers_.size());
      if (added) {
        primers_.push_back(sequence);
        placesOf_.emplace_back();
      }
      placesOf_[known->second].push_back({static_cast<std::int64_t>(row), place});
    }
  }
}

const std::string& PairRule::placeName(std::int64_t pair, char place) const {
  return placeNames_[static_cast<std::size_t>(pair)][place == 'A' ? 0 : 1];
}

std::string PairRule::primerName(std::size_t index) const {
  std::string name;
  for (const Place& place : placesOf_[index]) {
    if (!name.empty()) name += ',';
    name += placeName(place.pair, place.place);
  }
  return name;
}

std::int64_t PairRule::largestNamedProduct() const {
  std::int64_t largest = 0;
  for (const PrimerPair& pair : pairs_) {
    if (pair.sized) largest = std::max(largest, pair.maxSize);
  }
  return largest;
}

std::optional<std::size_t> PairRule::primerIndexOf(std::string_view sequence) const {
  const auto known = indexOf_.find(sequence);
  if (known == indexOf_.end()) return std::nullopt;
  return known->second;
}

void PairRule::appendUses(std::size_t left, std::size_t right, const AmplificationClass& amplicon,
                          std::span<const PrimerMatchQueueElement> matches,
                          const ProductBounds& bounds, std::vector<PairUse>& uses) const {
  for (const Place& leftPlace : placesOf_[left]) {
    // The row's other place holding the right primer; the same place for one primer alone.
    const auto rightPlace = std::ranges::find_if(placesOf_[right], [&](const Place& place) {
      // When left == right, any place of the same row qualifies. Otherwise the right primer must
      // hold the row's other place, so a row whose A and B differ gives left A with right B, or
      // left B with right A.
      return place.pair == leftPlace.pair && (left == right || place.place != leftPlace.place);
    });
    if (rightPlace == placesOf_[right].end()) continue;
    // A row holding one sequence in both places allows its products once.
    if (left == right && leftPlace.place == 'B' &&
        std::ranges::any_of(placesOf_[left], [&](const Place& place) {
          return place.pair == leftPlace.pair && place.place == 'A';
        })) {
      continue;
    }
    const PrimerPair& pair = pairs_[static_cast<std::size_t>(leftPlace.pair)];
    // A row with its own sizes ignores the run's bounds: with sizes 100 to 500, a product of 600
    // is dropped even when the run has no limit.
    const bool fits = pair.sized
                          ? pair.minSize <= amplicon.size() && amplicon.size() <= pair.maxSize
                          : within(amplicon, matches, bounds);
    if (!fits) continue;
    const char strand = left == right ? '.' : (leftPlace.place == 'A' ? '+' : '-');
    uses.push_back({leftPlace.pair, leftPlace.place, rightPlace->place, strand});
  }
}

ProductSelection::ProductSelection(const PairRule* rule,
                                   std::span<const PrimerMatchQueueElement> matches,
                                   const ProductBounds& bounds)
    : rule_(rule), matches_(matches), bounds_(bounds) {
  // Without a rule primerOf_ stays empty, and keeps never reads it.
  if (rule_ == nullptr) return;
  primerOf_.reserve(matches.size());
  for (const PrimerMatchQueueElement& match : matches) {
    primerOf_.push_back(rule_->primerIndexOf(match.sequence));
  }
}

bool ProductSelection::keeps(const AmplificationClass& amplicon, std::vector<PairUse>& uses) const {
  if (rule_ == nullptr) return within(amplicon, matches_, bounds_);
  uses.clear();
  const std::optional<std::size_t>& left =
      primerOf_[static_cast<std::size_t>(amplicon.PrimerF - 1)];
  const std::optional<std::size_t>& right =
      primerOf_[static_cast<std::size_t>(amplicon.PrimerB - 1)];
  // A match whose sequence no row holds makes no product.
  if (!left || !right) return false;
  rule_->appendUses(*left, *right, amplicon, matches_, bounds_, uses);
  return !uses.empty();
}

}  // namespace quillon
