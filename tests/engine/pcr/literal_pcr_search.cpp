/*
 * Runs a simple seed-and-extend PCR search that the tests use as a reference. For each primer
 * within the degeneracy limit, seeds are cut from the end of the primer and from the start of its
 * complement. Every degenerate variant of each seed is located exactly in the upper-cased target.
 * Each implied site is scored over the primer's full length and queued when it reaches the
 * preset's weak cut-off. The records of one primer then share a brother range, and the search
 * stops once the queue grows past MatchMaxNumber.
 */
#include "literal_pcr_search.h"

#include <cctype>
#include <limits>
#include <set>
#include <string>

#include "engine/hybridisation/scoring_tables.h"
#include "engine/sequence/fast_string.h"
#include "engine/sequence/iupac.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/texts/placeholders.h"

namespace quillon::testing {
namespace {

constexpr std::int64_t kAnyDegeneracy = std::numeric_limits<std::int64_t>::max() / 16;

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

// The target letter at 1-based `position`, or a space outside the target.
char letterAt(const std::string& target, std::int64_t position) {
  // Positions outside 1 to the target's size give a space, so a site hanging off either end is
  // scored against blanks.
  if (position < 1 || position > static_cast<std::int64_t>(target.size())) return ' ';
  return target[static_cast<std::size_t>(position - 1)];
}

struct Search {
  const std::string& target;
  const QKFastDNA& fast;
  const MATCH_preset& preset;
  std::int64_t seedSize;
  const ScoringTables& tables;
  MatchQueue& queue;
};

void queueSite(const Search& search, bool backward, const CheckedPrimer& row, std::int64_t s) {
  const std::string& primer = row.sequence;
  const auto length = static_cast<std::int64_t>(primer.size());
  std::string stretch;  // displayed strand, spaces outside the target
  for (std::int64_t q = 0; q < length; ++q) stretch += letterAt(search.target, s + q);
  std::string site = stretch;
  // For the reverse strand the stretch is read backwards with each letter complemented, so the
  // site lines up with the primer; blanks stay blanks, and a letter whose complement comes back
  // empty also becomes a blank.
  if (backward) {
    site.clear();
    for (auto it = stretch.rbegin(); it != stretch.rend(); ++it) {
      const std::string paired = *it == ' ' ? std::string(" ") : complement(std::string(1, *it));
      site += paired.empty() ? std::string(" ") : paired;
    }
  }
  const ScoreClass score = matchQuality_v5(primer, site, -1, search.tables);
  // Sites scoring below the preset's weak cut-off are dropped.
  if (score.ANS < search.preset.WeakCutOff) return;
  const std::string shown =
      std::string(static_cast<std::size_t>(s < 1 ? 1 - s : 0), ' ') + search.fast.mid(s, length);
  search.queue.append(NewMatchQueue(backward ? "B" : "F", row.ID, primer, shown, score, s, row));
}

// Every exact occurrence of every variant of the seed at `seedStart` of `strand`.
void searchSeed(const Search& search, bool backward, const CheckedPrimer& row,
                const std::string& strand, std::int64_t seedStart, std::set<std::int64_t>& seen) {
  const std::string seed = strand.substr(static_cast<std::size_t>(seedStart - 1),
                                         static_cast<std::size_t>(search.seedSize));
  const std::vector<std::string> variants = ResolveDegeneratePrimer(seed, kAnyDegeneracy);
  for (std::size_t v = 1; v < variants.size(); ++v) {
    // Each search resumes one past the previous hit, so overlapping occurrences are found as well;
    // the loop ends once perfect_match returns a non-positive value.
    for (std::int64_t z = perfect_match(search.fast, 1, variants[v]); z > 0;
         z = perfect_match(search.fast, z + 1, variants[v])) {
      // A seed taken at position seedStart and found at z means the whole primer starts at z -
      // seedStart + 1; for seedStart 5 and z 100 that is 96.
      const std::int64_t s = z - seedStart + 1;
      // The set holds the starts already queued for this strand, so a site reached through several
      // seeds or variants is queued once.
      if (seen.insert(s).second) queueSite(search, backward, row, s);
    }
  }
}

}  // namespace

PcrSearchResult literalPcrSearch(std::string_view targetText, const CheckedPrimers& primers,
                                 const PcrSearchSettings& settings) {
  const std::string target = upper(targetText);
  const QKFastDNA fast(target);
  const auto n = static_cast<std::int64_t>(primers.size());
  PcrSearchResult result;
  result.seedSize = settings.preset.SeedSize;
  // Coarse seeds raise the seed size to at least 10.
  if (settings.coarseSeeds) result.seedSize = std::max<std::int64_t>(10, result.seedSize);
  const ScoringTables tables(settings.preset);
  const Search search{target, fast, settings.preset, result.seedSize, tables, result.queue};
  const std::int64_t ss = result.seedSize;
  const std::int64_t sl = settings.preset.SeedSlide;

  for (std::int64_t r = 0; r < n; ++r) {
    const CheckedPrimer& row = primers[static_cast<std::size_t>(r)];
    const std::string& p = row.sequence;
    const auto length = static_cast<std::int64_t>(p.size());
    // A primer whose degeneracy is over the limit is skipped and adds no records.
    if (getdegeneracy(p, settings.DegAnalysisLimit) > settings.DegAnalysisLimit) continue;
    const std::int64_t first = result.queue.recordCount() + 1;

    std::set<std::int64_t> forwardSeen;
    // Forward seeds end at the primer's last base: for length 20, seed size 8 and slide 3 they
    // start at 10 through 13, never before 1.
    for (std::int64_t i = std::max<std::int64_t>(1, length - ss - sl + 1); i <= length - ss + 1;
         ++i) {
      searchSeed(search, false, row, p, i, forwardSeen);
    }
    const std::string reversed = complement(p);
    std::set<std::int64_t> backwardSeen;
    // Reverse seeds start at the complement's beginning: for the same example, at 1 through 3.
    for (std::int64_t k = 1; k <= std::min(sl, length - ss); ++k) {
      searchSeed(search, true, row, reversed, k, backwardSeen);
    }

    // Every record this primer added shares one range; when it added none, first is past last and
    // nothing is marked.
    const BrotherRange brothers{first, result.queue.recordCount()};
    for (std::int64_t index = first; index <= brothers.last; ++index) {
      result.queue[index].brothers = brothers;
    }
    // A MatchMaxNumber of 0 means no cap; once the queue is over the cap, the warning gives the
    // number of primers left unsearched, n - 1 - r, and the search stops.
    if (settings.MatchMaxNumber > 0 && result.queue.recordCount() > settings.MatchMaxNumber) {
      result.warning =
          replacePlaceholder(settings.texts.TToomuchMatches, "##N##", std::to_string(n - 1 - r));
      result.stop = SearchStop::MatchLimit;
      break;
    }
  }
  // The end marker is added whether the search finished or stopped at the cap.
  result.queue.appendEndMarker();
  return result;
}

}  // namespace quillon::testing
