/*
 * Keeps supplier codes case-insensitive: each lower-cased code maps to its index in the ordered
 * entry list, so set and find each take one hash lookup.
 */
#include "engine/enzymes/restriction_enzyme.h"

#include <algorithm>

namespace quillon {
namespace {

// Folds only ASCII capitals; every other byte passes unchanged.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerCaseCode(std::string_view code) {
  std::string lower(code);
  std::transform(lower.begin(), lower.end(), lower.begin(), lowerAscii);
  return lower;
}

}  // namespace

void SupplierTable::set(std::string_view code, std::string_view name) {
  // Setting "n" after "N" renames the "N" entry and keeps its first spelling.
  const auto [position, added] = positions_.try_emplace(lowerCaseCode(code), entries_.size());
  if (added) {
    entries_.emplace_back(std::string(code), std::string(name));
  } else {
    entries_[position->second].second = std::string(name);
  }
}

std::optional<std::string> SupplierTable::find(std::string_view code) const {
  const auto position = positions_.find(lowerCaseCode(code));
  if (position == positions_.end()) return std::nullopt;
  return entries_[position->second].second;
}

}  // namespace quillon
