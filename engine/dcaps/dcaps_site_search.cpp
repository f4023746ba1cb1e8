#include "engine/dcaps/dcaps_site_search.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <set>
#include <tuple>

#include "engine/sequence/number_text.h"
#include "engine/sequence/sequence_ops.h"
#include "engine/sequence/text_case.h"

namespace quillon {
namespace {

// The reverse complement letter for letter: a character without a complement stays as it
// is, so that every place keeps its mirror place and the lower-case SNP stays marked.
std::string reverseStrand(std::string_view text) {
  std::string strand;
  strand.reserve(text.size());
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    const std::string paired = complement(std::string_view(&*it, 1));
    strand += paired.empty() ? *it : paired[0];
  }
  return strand;
}

// An enzyme of the search with its site reduced once.
struct SearchedEnzyme {
  const RestrictionEnzyme* enzyme;
  std::string site;
  std::int64_t cut;
};

std::vector<SearchedEnzyme> enzymesInUse(std::span<const RestrictionEnzyme> enzymes) {
  std::vector<SearchedEnzyme> used;
  for (const RestrictionEnzyme& enzyme : enzymes) {
    if (!enzyme.UseIt) continue;
    used.push_back({&enzyme, trimTarget(enzyme.recognition_sequence, true),
                    recognitionCutPosition(enzyme.recognition_sequence)});
  }
  return used;
}

// One strand of one version, as the windows read it.
struct ExaminedStrand {
  std::string_view bases;
  std::int64_t snpPlace;  // 1-based place of the SNP on this strand
  bool wildType;
  bool forward;
};

void appendSitesOfEnzyme(const ExaminedStrand& strand, const SearchedEnzyme& searched,
                         const ScoringTables& tables, std::vector<dCAPS_result>& results) {
  const auto length = static_cast<std::int64_t>(strand.bases.size());
  const auto siteLength = static_cast<std::int64_t>(searched.site.size());
  for (std::int64_t start = strand.snpPlace - siteLength + 1; start <= strand.snpPlace; ++start) {
    if (start < 1 || start + siteLength - 1 > length) continue;
    const std::string_view window =
        strand.bases.substr(static_cast<std::size_t>(start - 1), searched.site.size());
    const std::int64_t snpInSite = strand.snpPlace - start + 1;
    std::optional<SiteWindowScore> scored =
        scoreSiteWindow(searched.site, window, snpInSite, tables);
    if (!scored) continue;
    dCAPS_result result;
    result.EnzName = searched.enzyme->Name;
    result.EnzSite = searched.site;
    result.TargetSite = std::string(window);
    result.Score = static_cast<std::int64_t>(scored->score);
    result.SubstNumber = scored->mismatches;
    result.deltaUnmatchingPos = std::move(scored->mismatchPlaces);
    result.deltaEditedNuclPos = snpInSite;
    result.deltaCutPos = searched.cut;
    result.WTversion = strand.wildType;
    result.ForwardStrand = strand.forward;
    // The reverse strand's window start, expressed by its leftmost base on the target.
    result.position = strand.forward ? start : length - siteLength - start + 2;
    results.push_back(std::move(result));
  }
}

}  // namespace

std::optional<SiteWindowScore> scoreSiteWindow(std::string_view site, std::string_view window,
                                               std::int64_t snpPlace, const ScoringTables& tables) {
  const auto length = static_cast<std::int64_t>(site.size());
  if (static_cast<std::int64_t>(window.size()) != length) return std::nullopt;
  SiteWindowScore scored;
  float weightedSum = 0.0f;    // single precision, as the weights are
  std::int64_t besideSnp = 0;  // mismatches within two bases of the SNP
  for (std::int64_t q = length; q >= 1; --q) {
    const auto index = static_cast<std::size_t>(q - 1);
    const int matchClass = tables.StadhoudersMatchPairs(site[index], window[index]);
    if (matchClass == ScoringTables::kUnpaired) return std::nullopt;
    if (matchClass == 0) continue;
    ++scored.mismatches;
    if (q >= snpPlace) return std::nullopt;
    scored.mismatchPlaces.push_back(q);
    if (q == snpPlace - 1 || q == snpPlace - 2) ++besideSnp;
    weightedSum += tables.PenalityCoeff(snpPlace - q) * static_cast<float>(matchClass);
  }
  const double sum = weightedSum;
  scored.score = static_cast<float>(sum * static_cast<double>(scored.mismatches) +
                                    sum * static_cast<double>(besideSnp * besideSnp));
  if (scored.mismatches > 0) scored.score = std::max(1.0f, scored.score);
  if (scored.score > kdCAPSScoreLimit) return std::nullopt;
  return scored;
}

std::int64_t recognitionCutPosition(std::string_view recognitionSequence) {
  const std::size_t caret = recognitionSequence.find('^');
  const std::int64_t caretPlace =
      caret == std::string_view::npos ? 0 : static_cast<std::int64_t>(caret) + 1;
  std::int64_t pairFirst = 0;
  const std::size_t open = recognitionSequence.find('(');
  if (open != std::string_view::npos) {
    const std::size_t slash = recognitionSequence.find('/', open);
    const std::size_t end =
        slash == std::string_view::npos ? recognitionSequence.size() : slash + 1;
    pairFirst = textToInteger(recognitionSequence.substr(open + 1, end - open - 1));
  }
  return std::max(caretPlace, pairFirst);
}

std::vector<dCAPS_result> enumeratedCAPSSites(std::string_view targetText, const MarkedSnp& snp,
                                              char substitution,
                                              std::span<const RestrictionEnzyme> enzymes,
                                              const ScoringTables& tables, TaskProgress* progress) {
  std::vector<dCAPS_result> results;
  const auto length = static_cast<std::int64_t>(targetText.size());
  if (snp.position < 1 || snp.position > length) return results;
  const std::vector<SearchedEnzyme> used = enzymesInUse(enzymes);
  if (progress) progress->start(4 * static_cast<std::int64_t>(used.size()));

  std::string mutant(targetText);
  // In lower case, so that the mutant's sites show the SNP as the wild type's do.
  mutant[static_cast<std::size_t>(snp.position - 1)] =
      static_cast<char>(std::tolower(static_cast<unsigned char>(substitution)));
  const std::string versions[2] = {std::string(targetText), std::move(mutant)};
  for (int version = 0; version < 2; ++version) {
    const std::string reverse = reverseStrand(versions[version]);
    const ExaminedStrand strands[2] = {
        {versions[version], snp.position, version == 0, true},
        {reverse, length - snp.position + 1, version == 0, false},
    };
    for (const ExaminedStrand& strand : strands) {
      for (const SearchedEnzyme& searched : used) {
        if (progress && progress->cancelled()) return results;
        appendSitesOfEnzyme(strand, searched, tables, results);
        if (progress) progress->advance();
      }
    }
  }
  return results;
}

void removeNonDiscriminatingSites(std::vector<dCAPS_result>& results) {
  // Each site, in order, pairs with the first later site of the other version at the same
  // place (same enzyme, strand and position) not yet paired. Within one place this is a
  // queue: the sites waiting for a partner are all of one version (a site of the other
  // version would have paired with the first of them), and a newcomer of the other version
  // pairs with the oldest. So the sites are grouped by place, keeping their order, and each
  // group is read once, instead of scanning the later sites for each site: thousands of
  // degenerate enzymes give hundreds of thousands of sites.
  std::vector<std::size_t> order(results.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const dCAPS_result& x = results[a];
    const dCAPS_result& y = results[b];
    if (x.position != y.position) return x.position < y.position;
    if (x.ForwardStrand != y.ForwardStrand) return x.ForwardStrand < y.ForwardStrand;
    const int names = compareIgnoringCase(x.EnzName, y.EnzName);
    return names != 0 ? names < 0 : a < b;
  });
  const auto samePlace = [&](std::size_t a, std::size_t b) {
    return results[a].position == results[b].position &&
           results[a].ForwardStrand == results[b].ForwardStrand &&
           equalsIgnoringCase(results[a].EnzName, results[b].EnzName);
  };
  std::vector<bool> removed(results.size(), false);
  std::vector<std::size_t> waiting;
  for (std::size_t begin = 0; begin < order.size();) {
    std::size_t end = begin + 1;
    while (end < order.size() && samePlace(order[begin], order[end])) ++end;
    waiting.clear();
    std::size_t oldest = 0;
    for (std::size_t k = begin; k < end; ++k) {
      const std::size_t m = order[k];
      if (oldest < waiting.size() && results[waiting[oldest]].WTversion != results[m].WTversion) {
        removed[waiting[oldest++]] = removed[m] = true;
      } else {
        waiting.push_back(m);
      }
    }
    begin = end;
  }
  std::vector<dCAPS_result> discriminating;
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (!removed[i]) discriminating.push_back(std::move(results[i]));
  }
  results = std::move(discriminating);
}

void removeRepeatedPalindromicSites(std::vector<dCAPS_result>& results) {
  // A site needing no change on both strands at one place is the same stretch read twice.
  using SiteKey = std::tuple<std::string, bool, std::int64_t>;
  std::set<SiteKey> forwardSites;
  for (const dCAPS_result& result : results) {
    if (result.ForwardStrand && result.SubstNumber == 0)
      forwardSites.emplace(foldCase(result.EnzName), result.WTversion, result.position);
  }
  std::erase_if(results, [&](const dCAPS_result& result) {
    return !result.ForwardStrand && result.SubstNumber == 0 &&
           forwardSites.contains({foldCase(result.EnzName), result.WTversion, result.position});
  });
}

int dCAPSResultSort(const dCAPS_result& a, const dCAPS_result& b) {
  if (a.Score < b.Score) return -1;
  return a.Score > b.Score ? 1 : 0;
}

void sortdCAPSResults(std::vector<dCAPS_result>& results) {
  std::stable_sort(
      results.begin(), results.end(),
      [](const dCAPS_result& a, const dCAPS_result& b) { return dCAPSResultSort(a, b) < 0; });
}

std::vector<dCAPS_result> finddCAPSSites(std::string_view targetText, const MarkedSnp& snp,
                                         char substitution,
                                         std::span<const RestrictionEnzyme> enzymes,
                                         const ScoringTables& tables, TaskProgress* progress) {
  std::vector<dCAPS_result> results =
      enumeratedCAPSSites(targetText, snp, substitution, enzymes, tables, progress);
  // The second reading of a palindrome goes first, so that a site both versions carry is
  // then removed as a pair, whichever strand it was read on.
  removeRepeatedPalindromicSites(results);
  removeNonDiscriminatingSites(results);
  sortdCAPSResults(results);
  return results;
}

}  // namespace quillon
