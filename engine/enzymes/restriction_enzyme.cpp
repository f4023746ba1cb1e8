#include "engine/enzymes/restriction_enzyme.h"

#include <algorithm>

namespace quillon {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameCode(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerAscii(x) == lowerAscii(y);
         });
}

}  // namespace

void SupplierTable::set(std::string_view code, std::string_view name) {
  for (auto& [existingCode, existingName] : entries_) {
    if (sameCode(existingCode, code)) {
      existingName = std::string(name);
      return;
    }
  }
  entries_.emplace_back(std::string(code), std::string(name));
}

std::optional<std::string> SupplierTable::find(std::string_view code) const {
  for (const auto& [existingCode, existingName] : entries_) {
    if (sameCode(existingCode, code)) return existingName;
  }
  return std::nullopt;
}

}  // namespace quillon
