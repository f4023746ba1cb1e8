#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/quality_settings.h"
#include "engine/hybridisation/scoring_tables.h"

namespace quillon {

// The end-dimer analysis of two primers: the best score of a pairing in which the 3' end
// of one anneals to the other, and the alignments of the pairings that count as dimers.
struct EndDimerResult {
  std::int64_t score = 0;  // 0 when no pairing reaches EndPrimerCutOffScore
  std::string report;      // empty when no pairing was kept
};

// Looks for places where the 3' end of primerA anneals to primerB and, when the two
// differ, where the 3' end of primerB anneals to primerA. Seeds are the 4-letter windows
// of each primer's last 9 letters found in the other's reverse complement; each pairing
// is scored on the 14 3'-terminal positions, and 3' letters that run past the partner
// face nothing, so they count as unpaired. A primer with more variants than
// DegAnalysisLimit ends the analysis with what was gathered so far.
EndDimerResult EndPrimerDimerMatch(std::string_view primerA, std::string_view primerB,
                                   std::string_view nameA, std::string_view nameB,
                                   const QualitySettings& settings, const ScoringTables& tables);

// The score alone, without building the report (the rating and the design search).
std::int64_t endPrimerDimerScore(std::string_view primerA, std::string_view primerB,
                                 const QualitySettings& settings, const ScoringTables& tables);

// A primer made ready for many end-dimer scores: what a pairing reads of it (its 3' seeds
// resolved into plain variants, its complement in upper case, its variant count) is worked out
// once rather than for every partner. Ready for one degeneracy limit, the settings' it is scored
// with.
class DimerPrimer {
 public:
  DimerPrimer(std::string_view sequence, std::int64_t degAnalysisLimit);

 private:
  friend std::int64_t endPrimerDimerScore(const DimerPrimer& primerA, const DimerPrimer& primerB,
                                          const QualitySettings& settings,
                                          const ScoringTables& tables);
  // The plain variants of the 4-letter window at a 1-based position of the 3' end.
  struct Seed {
    std::int64_t position = 0;
    std::vector<std::string> variants;
  };

  std::string sequence_;
  std::string upper_;
  std::string complement_;       // facing another primer's 3' end, in the primer's own case
  std::string complementUpper_;  // where the other's seeds are looked for
  bool tooDegenerate_ = false;   // more variants than the limit: ends any analysis it leads
  std::vector<Seed> seeds_;
};

// endPrimerDimerScore of two ready primers.
std::int64_t endPrimerDimerScore(const DimerPrimer& primerA, const DimerPrimer& primerB,
                                 const QualitySettings& settings, const ScoringTables& tables);

// A primer of the list as the check-dimers command sees it.
struct NamedPrimer {
  std::string sequence;
  std::string ID;
};

// Beyond this many primers the pairwise report would be too long to read.
inline constexpr std::size_t kMaxPrimersForDimerCheck = 20;

// The report of the check-dimers command over the ticked primers: every primer against
// itself and against each other primer. Each unordered pair is analysed once, since one
// analysis already covers both directions. More than kMaxPrimersForDimerCheck primers
// throw UserError with TooManyPrimersForDimers followed by the limit.
std::string CheckDimerMain(std::span<const NamedPrimer> primers, const QualitySettings& settings,
                           const ScoringTables& tables);

}  // namespace quillon
