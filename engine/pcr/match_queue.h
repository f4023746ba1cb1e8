#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hybridisation/match_quality.h"
#include "engine/pcr/checked_primers.h"
#include "engine/texts/match_queue_texts.h"

namespace quillon {

// The description of the record that closes a finished search.
inline constexpr std::string_view kEndOfQueue = "##END_OF_QUEUE##";
// IDs of the records of the single-primer search of the design window.
inline constexpr std::string_view kImposedForwardPrimer = "ImposedForwardPrimer";
inline constexpr std::string_view kImposedReversePrimer = "ImposedReversePrimer";
// Directions: "F" reads left to right on the displayed strand (it anneals to its
// complement), "B" anneals to the displayed strand and reads right to left.
inline constexpr std::string_view kForward = "F";
inline constexpr std::string_view kBackward = "B";

// The queue indexes of every site of one primer, first to last. A primer's sites join the
// queue together, so they are consecutive: two numbers stand for them all, however many
// there are (a primer on a repeat may have tens of thousands of sites, and a list of them
// in each record would grow with the square of that number).
struct BrotherRange {
  std::int64_t first = 0;
  std::int64_t last = -1;  // empty until the record joins a queue with its primer's sites

  std::int64_t size() const { return std::max<std::int64_t>(0, last - first + 1); }
  bool empty() const { return size() == 0; }
  bool contains(std::int64_t index) const { return first <= index && index <= last; }
  // The indexes in queue order, for a loop. (Written out rather than as a standard iota
  // view, which clang 14 cannot compile with this standard library.)
  struct Index {
    std::int64_t value;
    std::int64_t operator*() const { return value; }
    Index& operator++() {
      ++value;
      return *this;
    }
    bool operator==(const Index&) const = default;
  };
  struct Indexes {
    Index from;
    Index to;
    Index begin() const { return from; }
    Index end() const { return to; }
  };
  Indexes indexes() const { return {{first}, {first + size()}}; }

  friend bool operator==(const BrotherRange&, const BrotherRange&) = default;
};

// One primer site found on the target.
struct PrimerMatchQueueElement {
  std::string PrimerID;
  std::string sequence;  // the primer as written in the list, 5' to 3', case kept
  // 1-based target position of the leftmost base of the site on the displayed strand (the
  // primer's 5' end for "F", its 3' end for "B"); 0 or less when the primer runs past the
  // start of the target.
  std::int64_t targetStartMatch = 0;
  // The site on the displayed strand, left to right: a space for each position before the
  // start of the target, then the target's letters, cut at its end.
  std::string targetSequence;
  // For "B" the alignment line is reversed so that it reads along the displayed strand. The
  // record keeps no other copy of that line: a search may hold a hundred thousand records.
  ScoreClass matchScore;
  std::string direction;
  float TM = 0.0f;  // the number at the start of the primer's Tm text
  // The five-line description once a view has built it, or kEndOfQueue.
  std::string PrimerGeneralInfo;
  std::string MatchColorAsText;  // the primer's family row
  std::string PrimerUID;
  // Queue indexes of every site of the same primer, this one included.
  BrotherRange brothers;

  // Builds PrimerGeneralInfo: the primer, the alignment line and the target site in one
  // column each, then the score and the Tm.
  void ConstructPrimerGeneralInfo(const MatchQueueTexts& texts = {});
  // TM with one decimal, as 58.0.
  std::string GetTMasString() const;
  bool isEndMarker() const { return PrimerGeneralInfo == kEndOfQueue; }

  friend bool operator==(const PrimerMatchQueueElement&, const PrimerMatchQueueElement&) = default;
};

// The sites of a search in the order they were found. Slot 0 stays empty so that queue
// indexes (and `brothers`) count from 1; a finished search ends with the end marker.
class MatchQueue {
 public:
  MatchQueue();

  // Back to the one empty slot.
  void clear();
  void append(PrimerMatchQueueElement record);
  // Appends the sites of one primer together, each knowing the range of them all; returns
  // that range (empty when there are no sites).
  BrotherRange appendPrimerSites(std::vector<PrimerMatchQueueElement> records);
  void appendEndMarker();
  bool complete() const;

  // The records 1..n, the end marker left out.
  std::span<const PrimerMatchQueueElement> records() const;
  std::int64_t recordCount() const { return std::ssize(records()); }
  // Every slot: the empty slot 0, the records, then the end marker when present.
  const std::vector<PrimerMatchQueueElement>& elements() const { return elements_; }
  const PrimerMatchQueueElement& operator[](std::int64_t index) const;
  PrimerMatchQueueElement& operator[](std::int64_t index);
  // The records of the same primer as record `index`, itself included, in queue order.
  std::span<const PrimerMatchQueueElement> brothersOf(std::int64_t index) const;

  friend bool operator==(const MatchQueue&, const MatchQueue&) = default;

 private:
  std::vector<PrimerMatchQueueElement> elements_;
};

// Builds the record of one site from the primer's row: the Tm, family and UID come from
// it. A "B" record gets its alignment line reversed. The caller appends it (a worker gathers
// one primer's records before they join the queue). The description is left empty for the
// view that shows the record to build (ConstructPrimerGeneralInfo): a search of a genome may
// find a hundred thousand sites, few of which are ever shown, and their descriptions would
// double the queue's size and the search's time.
PrimerMatchQueueElement NewMatchQueue(std::string_view direction, std::string_view ID,
                                      std::string_view primer, std::string_view site,
                                      ScoreClass score, std::int64_t start,
                                      const CheckedPrimer& row);

// The text read backwards letter by letter, keeping each UTF-8 letter (the pair symbol of
// an alignment line takes two bytes) whole.
std::string reverseLetters(std::string_view text);

}  // namespace quillon
