#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/pcr/primer_match_search.h"
#include "engine/tasks/task_progress.h"

namespace quillon {

// The candidates of many primers found by reading the target once, base after base, rather
// than by fetching each hit's site: when the primers' seeds are so many that most windows of
// the target are a hit of some primer, every window is tried anyway, and reading them in
// order costs no cache miss. Each window's seed picks, from a table, the lists whose seed it
// is; the site around it is tried first on letters packed two bits each (the cut-off's packed
// bound), and only what that lets through is tried on the target's letters
// (PrimerSeedLists::mayReachCutOff). The candidates are the same as those of the lists' hits.
class TargetScan {
 public:
  // The tables for `primers` (null entries are passed over) on the target their lists were
  // made for. A list without a seed code (the hits of a seed so degenerate that they were
  // scanned for as the list was made) has its hits tried as they are.
  TargetScan(const std::vector<const PrimerSeedLists*>& primers, const SeedSource& seeds);

  // The longest seed a scan takes: its table holds an entry per seed there is.
  static constexpr int kLargestSeed = 10;

  // Whether a scan pays for `seedLists` lists of seeds of `seedSize` bases: when they leave
  // few windows untried, and when the table of every seed stays small.
  static bool pays(std::int64_t seedLists, int seedSize);

  // The candidates, per primer, of the hits in [low, high) that may reach their cut-off;
  // nothing once `progress` (may be null) asks for cancellation, which is polled, as
  // `blockSwept` is called, every `blockBases` bases.
  using Candidates = std::vector<std::vector<SeedCandidate>>;
  std::optional<Candidates> scan(std::int64_t low, std::int64_t high, std::int64_t blockBases,
                                 const TaskProgress* progress,
                                 const std::function<void()>& blockSwept) const;

 private:
  // One list whose seed a window may be: where its site lies in the scan's window of 64
  // bases, and the packed bound of its primer laid out there. Kept small, as a window reads
  // its entries from a table too large for the first-level cache.
  struct Entry {
    std::uint64_t letters = 0;   // the site letters of a perfect match, two bits each
    std::uint64_t definite = 0;  // 01 at the places counted by the bound
    std::uint32_t list = 0;      // into lists_
    std::uint8_t shift = 0;      // twice the place of the site's last letter
    std::uint8_t allowed = 0;    // the most differences a site may have
  };
  // Which list of which primer an entry tries.
  struct ListOf {
    std::uint32_t primer = 0;
    std::uint32_t list = 0;
  };
  Entry entryFor(const PrimerSeedLists& lists, const PrimerSeedLists::ListSeed& seed) const;
  // Tries the candidate of a window that passed an entry's packed bound.
  void tryCandidate(const ListOf& of, std::int64_t hit, Candidates& found) const;

  const std::vector<const PrimerSeedLists*>& primers_;
  std::string_view target_;
  int seedSize_;
  std::vector<std::uint32_t> firstEntry_;  // per seed code, into entries_; one more at the end
  std::vector<Entry> entries_;
  std::vector<ListOf> lists_;  // the entries' lists
  std::vector<ListOf> held_;   // lists without a seed code
};

}  // namespace quillon
