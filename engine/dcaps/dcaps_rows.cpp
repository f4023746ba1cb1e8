/*
 * Builds the text rows of the marker result list from search results. Each result becomes one row
 * of ten cells: enzyme, site, target stretch, CAPS or dCAPS, version, strand, the suggested primer
 * for dCAPS results, and the offsets of the next sites of the same recognition sequence on the
 * upper-case target. The hidden last cell records the result's 0-based place in `results`, so a
 * row can be traced back to its result.
 */
#include "engine/dcaps/dcaps_rows.h"

#include <optional>

#include "engine/dcaps/dcaps_primer.h"
#include "engine/dcaps/next_enzyme_sites.h"

namespace quillon {
namespace {

// Shown when nextEnzymeSites finds no site on that side.
constexpr std::string_view kNoSite = "None";
constexpr std::string_view kNotRelevant = "NR";

// A found offset becomes its decimal text, for example 42 gives "42"; no offset gives "None".
std::string siteCell(const std::optional<std::int64_t>& offset) {
  return offset ? std::to_string(*offset) : std::string(kNoSite);
}

dCAPSRow resultRow(const dCAPS_result& result, std::size_t index, std::string_view upperTarget,
                   const ScoringTables& tables) {
  // A score of 0 means the site is present as it stands, so no primer is needed.
  const bool caps = result.Score == 0;
  dCAPSRow row;
  row[kdCAPSNameColumn] = result.EnzName;
  row[kdCAPSSiteColumn] = result.EnzSite;
  row[kdCAPSTargetColumn] = result.TargetSite;
  row[kdCAPSAnalysisColumn] = caps ? "CAPS" : "dCAPS";
  row[kdCAPSVersionColumn] = result.WTversion ? "WT " : "MUT ";
  row[kdCAPSStrandColumn] = result.ForwardStrand ? "Fwd" : "Rev";
  // CAPS rows keep an empty primer cell, which addSuggesteddCAPSPrimers skips.
  if (!caps) row[kdCAPSPrimerColumn] = suggesteddCAPSPrimer(result, upperTarget, tables);
  const NextSites next = nextEnzymeSites(upperTarget, result.EnzSite, result.position, tables);
  // A forward dCAPS row shows only the downstream site and gets "NR" here; a reverse one shows
  // only the upstream site.
  row[kdCAPSUpstreamColumn] =
      caps || !result.ForwardStrand ? siteCell(next.upstream) : std::string(kNotRelevant);
  row[kdCAPSDownstreamColumn] =
      caps || result.ForwardStrand ? siteCell(next.downstream) : std::string(kNotRelevant);
  row[kdCAPSIndexColumn] = std::to_string(index);
  return row;
}

}  // namespace

dCAPSRow dCAPSColumnHeadings(const LocalizedTexts& texts) {
  // Ten cells, in column order; the index column's heading is empty.
  return {texts.dCAPSwindow("wCAPS_HEAD_NAME"),
          texts.dCAPSwindow("wCAPS_HEAD_SITE"),
          texts.dCAPSwindow("wCAPS_HEAD_TGT"),
          texts.dCAPSwindow("wCAPS_HEAD_ANALYSIS"),
          texts.dCAPSwindow("wCAPS_HEAD_VERSION"),
          texts.dCAPSwindow("wCAPS_HEAD_STRAND"),
          texts.dCAPSwindow("wCAPS_HEAD_PRIMER"),
          texts.dCAPSwindow("wCAPS_HEAD_NEXT_UPSTRM_SITE"),
          texts.dCAPSwindow("wCAPS_HEAD_NEXT_DWNSTRM_SITE"),
          std::string()};
}

std::vector<dCAPSRow> dCAPSResultRows(std::span<const dCAPS_result> results,
                                      std::string_view upperTarget, const ScoringTables& tables) {
  std::vector<dCAPSRow> rows;
  rows.reserve(results.size());
  for (std::size_t i = 0; i < results.size(); ++i)
    rows.push_back(resultRow(results[i], i, upperTarget, tables));
  return rows;
}

}  // namespace quillon
