/*
 * Holds the sites of a PCR search in a vector whose slot 0 stays empty, so queue indexes count
 * from 1. Workers build each site with NewMatchQueue. appendPrimerSites then adds one primer's
 * sites as a block and stamps each with the block's range, which brothersOf later turns back into
 * a span. appendEndMarker closes a finished search, and records leaves out both slot 0 and the
 * marker.
 */
#include "engine/pcr/match_queue.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/sequence/number_text.h"

namespace quillon {

std::string PrimerMatchQueueElement::GetTMasString() const {
  // Halves round away from zero, as number patterns do.
  const double tenths = std::round(static_cast<double>(TM) * 10.0);
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
  return text;
}

MatchQueue::MatchQueue() : elements_(1) {}

void MatchQueue::clear() { elements_.assign(1, PrimerMatchQueueElement{}); }

void MatchQueue::append(PrimerMatchQueueElement record) { elements_.push_back(std::move(record)); }

BrotherRange MatchQueue::appendPrimerSites(std::vector<PrimerMatchQueueElement> records) {
  const auto first = static_cast<std::int64_t>(elements_.size());
  // Five records appended after three slots give first 3 and the range 3..7. An empty vector gives
  // last = first - 1, an empty range.
  const BrotherRange range{first, first + std::ssize(records) - 1};
  for (PrimerMatchQueueElement& record : records) {
    record.brothers = range;
    elements_.push_back(std::move(record));
  }
  return range;
}

void MatchQueue::appendEndMarker() {
  PrimerMatchQueueElement marker;
  marker.PrimerGeneralInfo = kEndOfQueue;
  elements_.push_back(std::move(marker));
}

bool MatchQueue::complete() const { return elements_.size() > 1 && elements_.back().isEndMarker(); }

std::span<const PrimerMatchQueueElement> MatchQueue::records() const {
  // With slots empty, r1, r2 and the marker, end is 3 and subspan(1, 2) yields r1 and r2. The same
  // holds without the marker.
  const std::size_t end = complete() ? elements_.size() - 1 : elements_.size();
  return std::span<const PrimerMatchQueueElement>(elements_).subspan(1, end - 1);
}

const PrimerMatchQueueElement& MatchQueue::operator[](std::int64_t index) const {
  // at throws std::out_of_range past the end, and for a negative index, which becomes a huge
  // size_t.
  return elements_.at(static_cast<std::size_t>(index));
}

PrimerMatchQueueElement& MatchQueue::operator[](std::int64_t index) {
  return elements_.at(static_cast<std::size_t>(index));
}

std::span<const PrimerMatchQueueElement> MatchQueue::brothersOf(std::int64_t index) const {
  const BrotherRange range = (*this)[index].brothers;
  if (range.empty()) return {};
  // A range that starts at slot 0 or ends past the last slot throws instead of reading outside the
  // vector.
  if (range.first < 1 || range.last >= std::ssize(elements_)) {
    throw std::out_of_range("brothers outside the match queue");
  }
  return std::span<const PrimerMatchQueueElement>(elements_).subspan(
      static_cast<std::size_t>(range.first), static_cast<std::size_t>(range.size()));
}

std::string reverseLetters(std::string_view text) {
  std::string reversed;
  reversed.reserve(text.size());
  std::size_t end = text.size();
  while (end > 0) {
    std::size_t begin = end - 1;
    // Step back over UTF-8 continuation bytes to the letter's first byte.
    while (begin > 0 && (static_cast<unsigned char>(text[begin]) & 0xC0) == 0x80) --begin;
    reversed.append(text.substr(begin, end - begin));
    end = begin;
  }
  return reversed;
}

PrimerMatchQueueElement NewMatchQueue(std::string_view direction, std::string_view ID,
                                      std::string_view primer, std::string_view site,
                                      ScoreClass score, std::int64_t start,
                                      const CheckedPrimer& row) {
  PrimerMatchQueueElement record;
  record.direction = direction;
  record.PrimerID = ID;
  record.sequence = primer;
  record.targetSequence = site;
  record.matchScore = std::move(score);
  record.targetStartMatch = start;
  if (direction == kBackward) {
    record.matchScore.identitySequence = reverseLetters(record.matchScore.identitySequence);
  }
  record.TM = static_cast<float>(textToNumber(row.TMtext));
  record.MatchColorAsText = row.family;
  record.PrimerUID = row.UID;
  return record;
}

}  // namespace quillon
