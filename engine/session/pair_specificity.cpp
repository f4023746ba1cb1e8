#include "engine/session/pair_specificity.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/pcr/pair_rule.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/session/genome_pcr.h"
#include "engine/session/option_numbers.h"
#include "engine/session/pcr_run.h"
#include "engine/targets/target_records.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

// Where a product of one pair lies on the record searched.
struct ProductPlace {
  std::size_t pair = 0;
  std::int64_t start = 0;  // 1-based, left primer's 5' base
  std::int64_t end = 0;    // 1-based, right primer's 5' base
  char strand = '+';       // '+' forward primer left, '-' reverse primer left, '.' one primer
};

// The two best scores of a primer's sites wherever they lie.
struct BestTwo {
  std::optional<std::int64_t> best;
  std::optional<std::int64_t> second;

  void add(std::int64_t score) {
    if (!best || score > *best) {
      second = best;
      best = score;
    } else if (!second || score > *second) {
      second = score;
    }
  }
};

void raise(std::optional<std::int64_t>& best, std::optional<std::int64_t> score) {
  if (score && (!best || *score > *best)) best = score;
}

// The pairs as rows of a pair file: row i+1 is pairs[i], so that a product names its pair.
PairRule ruleOf(const std::vector<DesignedPair>& pairs) {
  std::vector<PrimerPair> rows;
  rows.reserve(pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    rows.push_back({std::to_string(i + 1), pairs[i].forward.seq, pairs[i].reverse.seq});
  }
  return PairRule(std::move(rows));
}

std::size_t pairIndexOf(const std::string& rowId) {
  std::size_t row = 0;
  std::from_chars(rowId.data(), rowId.data() + rowId.size(), row);
  return row - 1;
}

// Adds up, record after record, what each pair amplifies and binds besides its own product.
class SpecificityTally {
 public:
  SpecificityTally(const std::vector<DesignedPair>& pairs, std::string_view designTarget,
                   const PairRule& rule)
      : rule_(rule),
        pairs_(pairs.size()),
        usesOf_(rule.primers().size()),
        primerBest_(rule.primers().size()) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const DesignedPair& pair = pairs[i];
      Pair& tally = pairs_[i];
      tally.letters = std::string(designTarget.substr(
          static_cast<std::size_t>(pair.forward.pos - 1), static_cast<std::size_t>(pair.length)));
      tally.reverseLetters = complement(tally.letters);
      tally.primers = {*rule.primerIndexOf(pair.forward.seq),
                       *rule.primerIndexOf(pair.reverse.seq)};
      usesOf_[tally.primers[0]].push_back(i);
      if (tally.primers[1] != tally.primers[0]) usesOf_[tally.primers[1]].push_back(i);
    }
  }

  // One record's products (of every pair) and sites (of every primer), with its letters.
  void addRecord(std::string_view letters, std::span<const ProductPlace> products,
                 std::span<const PrimerMatchQueueElement> sites) {
    std::vector<std::optional<ProductPlace>> own(pairs_.size());
    for (const ProductPlace& product : products) {
      Pair& pair = pairs_[product.pair];
      if (!pair.ownFound && isOwn(product, letters, pair)) {
        pair.ownFound = true;
        own[product.pair] = product;
      } else {
        ++pair.result.offTargetProducts;
      }
    }
    for (const PrimerMatchQueueElement& site : sites) {
      const std::optional<std::size_t> primer = rule_.primerIndexOf(site.sequence);
      if (!primer) continue;
      const std::int64_t score = site.matchScore.ANS;
      primerBest_[*primer].add(score);
      for (const std::size_t pair : usesOf_[*primer]) {
        if (own[pair] && isEnd(site, *own[pair])) continue;
        raise(pairs_[pair].result.bestOffTargetSite, score);
      }
    }
  }

  std::vector<PairSpecificity> results(std::int64_t siteScoreLimit) const {
    std::vector<PairSpecificity> results;
    results.reserve(pairs_.size());
    for (const Pair& pair : pairs_) {
      PairSpecificity result = pair.result;
      result.ownProductFound = pair.ownFound;
      if (!pair.ownFound) {
        // No site was told apart as the pair's own: each primer's best is taken for it.
        result.bestOffTargetSite.reset();
        for (const std::size_t primer : pair.primers)
          raise(result.bestOffTargetSite, primerBest_[primer].second);
      }
      result.specific = result.offTargetProducts == 0 &&
                        !(result.bestOffTargetSite && *result.bestOffTargetSite > siteScoreLimit);
      results.push_back(result);
    }
    return results;
  }

 private:
  struct Pair {
    std::string letters;         // the amplicon on the design target, upper case
    std::string reverseLetters;  // the same read on the other strand
    std::array<std::size_t, 2> primers{};
    bool ownFound = false;
    PairSpecificity result;
  };

  static bool isOwn(const ProductPlace& product, std::string_view letters, const Pair& pair) {
    if (product.strand == '.' || product.start < 1 || product.end > std::ssize(letters)) {
      return false;
    }
    const std::string_view found =
        letters.substr(static_cast<std::size_t>(product.start - 1),
                       static_cast<std::size_t>(product.end - product.start + 1));
    return found == (product.strand == '+' ? pair.letters : pair.reverseLetters);
  }

  // Whether `site` is the left or right end of `product`: a forward site starts where the
  // product starts, a backward site (whose leftmost base is the primer's 3' end) ends where
  // the product ends.
  static bool isEnd(const PrimerMatchQueueElement& site, const ProductPlace& product) {
    if (site.direction == kForward) return site.targetStartMatch == product.start;
    return site.targetStartMatch + std::ssize(site.sequence) - 1 == product.end;
  }

  const PairRule& rule_;
  std::vector<Pair> pairs_;
  std::vector<std::vector<std::size_t>> usesOf_;  // per primer of the rule, the pairs holding it
  std::vector<BestTwo> primerBest_;
};

std::int64_t longestAmplicon(const std::vector<DesignedPair>& pairs) {
  std::int64_t longest = 0;
  for (const DesignedPair& pair : pairs) longest = std::max(longest, pair.length);
  return longest;
}

}  // namespace

void checkSpecificitySettings(const SpecificitySettings& settings) {
  if (!settings.check) return;
  if (settings.siteScoreLimit) {
    requireSettingWithin(*settings.siteScoreLimit, kSiteScoreLimitRange,
                         "The off-target site score");
  }
  requireSettingWithin(settings.productLimit, kAmpliconLimitRange, "The off-target product limit");
  const bool standardInput = settings.genome == "-";
  // Specific pairs are sought batch after batch, each searching the whole genome again.
  if (standardInput && settings.specificOnly) {
    throw UserError(
        "Keeping only specific pairs reads the genome more than once: give it as a file, not "
        "as standard input.");
  }
  // Opened now, so that a wrong name is told before the design rather than after it; standard
  // input is left to the check itself, which reads it once.
  if (!settings.genome.empty() && !standardInput) TargetRecordReader{settings.genome};
}

std::optional<std::vector<PairSpecificity>> checkPairSpecificity(
    const std::vector<DesignedPair>& pairs, const JobInputs& inputs,
    const SpecificitySettings& settings, std::int64_t threads, TaskProgress& progress) {
  if (pairs.empty()) return std::vector<PairSpecificity>{};
  PcrJob job{inputs, {}};
  // Each pair's own product must be found to be told apart from the others.
  job.settings.ampliconLimit =
      settings.productLimit == 0 ? 0 : std::max(settings.productLimit, longestAmplicon(pairs));
  job.settings.threads = threads;
  const PcrPrimers primers = pairPcrPrimers(job, ruleOf(pairs));
  const PairRule& rule = *primers.pairRule;
  SpecificityTally tally(pairs, inputs.target->indexed->sequence(), rule);
  std::vector<ProductPlace> products;
  const auto place = [&products](const PcrAmplicon& product) {
    products.push_back({pairIndexOf(product.pair), product.start, product.end, product.strand});
  };

  if (settings.genome.empty()) {
    std::optional<PcrRunResult> found = runPcrOn(job, *inputs.target, primers, 0, progress, place);
    if (!found) return std::nullopt;
    tally.addRecord(found->searched->sequence(), products, found->matches());
  } else {
    TargetRecordReader records(settings.genome);
    const auto onRecord = [&](const TargetRecord&, const PcrRunResult& result) {
      tally.addRecord(result.searched->sequence(), products, result.matches());
      products.clear();
    };
    const auto onProduct = [&](const TargetRecord&, const IndexedTarget&,
                               const PcrAmplicon& product) { place(product); };
    const auto outcome = searchGenome(job, primers, records, onRecord, progress, onProduct);
    if (outcome.end != TaskEnd::Done) return std::nullopt;
  }
  return tally.results(settings.siteScoreLimit.value_or(inputs.preset.StrongCutOff));
}

}  // namespace quillon
