/*
 * Upper-cases the target once and keeps one seed index per seed size, each built on its first
 * request. A mutex guards the map, so concurrent seedIndex calls share one build.
 */
#include "engine/pcr/indexed_target.h"

#include <utility>

namespace quillon {

namespace {

std::string upperCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return text;
}

}  // namespace

IndexedTarget::IndexedTarget(std::string_view targetText)
    : upper_(upperCase(std::string(targetText))), gc_(upper_) {}

IndexedTarget::IndexedTarget(std::string&& targetText)
    : upper_(upperCase(std::move(targetText))), gc_(upper_) {}

const SeedIndex* IndexedTarget::seedIndex(int seedSize, const TaskProgress* progress,
                                          unsigned threads) {
  const std::lock_guard lock(mutex_);
  auto found = indexes_.find(seedSize);
  if (found != indexes_.end()) return found->second.get();
  // The build runs while the lock is held, so a caller asking for any size waits instead of
  // building a duplicate.
  std::unique_ptr<SeedIndex> index = SeedIndex::build(upper_, seedSize, progress, threads);
  // A cancelled build is not stored, so the next request builds again.
  if (index == nullptr) return nullptr;
  return indexes_.emplace(seedSize, std::move(index)).first->second.get();
}

std::size_t IndexedTarget::indexBytes() const {
  const std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  for (const auto& [seedSize, index] : indexes_) bytes += index->memoryBytes();
  return bytes;
}

}  // namespace quillon
