#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pcr/amplicon.h"
#include "engine/pcr/match_queue.h"
#include "engine/primers/primer_pair_file.h"

namespace quillon {

// The products a run prints, whatever primers it was given.
struct ProductBounds {
  // Largest distance between the starts of the two primers; 0 for no limit.
  std::int64_t limit = 0;
  // Smallest product, in bases, whole primers included.
  std::int64_t minSize = 0;
};

// How a pair row allows a product: the row, and which of its primers lies left ('A' for
// the first, 'B' for the second) and right.
struct PairUse {
  std::int64_t pair = 0;  // index into the rows
  char left = 'A';
  char right = 'B';
  // '+' when the row's first primer is the left one, '-' when its second is, '.' for a
  // product of one primer alone.
  char strand = '+';
};

// The rule of a pair file: as in a real tube, only the primers of one row make products
// together, the first with the second (either way round) and each with itself. A sequence
// that several rows hold is searched once; its products count for every row that holds it.
class PairRule {
 public:
  explicit PairRule(std::vector<PrimerPair> pairs);

  const std::vector<PrimerPair>& pairs() const { return pairs_; }
  // The sequences to search, each once, in the order the rows first name them.
  const std::vector<std::string>& primers() const { return primers_; }
  // What a site of primers()[index] is called: every row and place that holds it, as
  // "pair:A" or "pair:A,other:B".
  std::string primerName(std::size_t index) const;
  // The name of the row's primer in place 'A' or 'B': "pair:A", made once per row.
  const std::string& placeName(std::int64_t pair, char place) const;
  // The largest product any row names: the pairing must reach it whatever the limit.
  std::int64_t largestNamedProduct() const;

  // Which of primers() a sequence is; nothing for one no row holds.
  std::optional<std::size_t> primerIndexOf(std::string_view sequence) const;
  // Appends to `uses` the rows that allow `amplicon`, whose left match is of primers()[left]
  // and right one of primers()[right], once per row: rows with sizes keep the products
  // within them, the others those within `bounds`.
  void appendUses(std::size_t left, std::size_t right, const AmplificationClass& amplicon,
                  std::span<const PrimerMatchQueueElement> matches, const ProductBounds& bounds,
                  std::vector<PairUse>& uses) const;

 private:
  struct Place {
    std::int64_t pair;
    char place;
  };

  std::vector<PrimerPair> pairs_;
  std::vector<std::string> primers_;
  std::map<std::string, std::size_t, std::less<>> indexOf_;
  std::vector<std::vector<Place>> placesOf_;            // per primer
  std::vector<std::array<std::string, 2>> placeNames_;  // per row, 'A' then 'B'
};

// Which products of one record's matches a run prints, and under which rows, decided from
// the two matches and the product's size alone, so that the products no row allows (a pair
// file of many rows pairs most matches with matches of other rows) or out of bounds are
// dropped before they are scored. The rule's primer of each match is looked up once, not per
// product.
class ProductSelection {
 public:
  // Without a rule (nullptr), a product is kept when it lies within `bounds`. The rule and
  // the matches must outlive the selection.
  ProductSelection(const PairRule* rule, std::span<const PrimerMatchQueueElement> matches,
                   const ProductBounds& bounds);

  // Whether `amplicon` (paired from the matches) is printed; with a rule, the rows that allow
  // it replace the content of `uses`, one printed product each.
  bool keeps(const AmplificationClass& amplicon, std::vector<PairUse>& uses) const;

 private:
  const PairRule* rule_;
  std::span<const PrimerMatchQueueElement> matches_;
  ProductBounds bounds_;
  std::vector<std::optional<std::size_t>> primerOf_;  // per match, by queue index - 1
};

}  // namespace quillon
