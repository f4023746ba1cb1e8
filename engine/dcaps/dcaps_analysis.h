#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dcaps/dcaps_result.h"
#include "engine/dcaps/dcaps_rows.h"
#include "engine/dcaps/dcaps_snp.h"
#include "engine/enzymes/restriction_enzyme.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/tasks/task_progress.h"
#include "engine/texts/localized_texts.h"

namespace quillon {

// The fixed English text the results window shows when the analysis fails unexpectedly.
inline constexpr std::string_view kdCAPSFailureMessage = "Oups! Something goes wrong!";

enum class dCAPSOutcome {
  Done,
  Refused,    // a precondition or the answer was refused: show `message`, keep previous results
  Cancelled,  // the user cancelled the question or the search: keep previous results
};

// A marker analysis: the results in the order of the result list and their rows (the
// hidden column of each row is its index in RSLT).
struct dCAPSAnalysis {
  dCAPSOutcome outcome = dCAPSOutcome::Done;
  std::string message;
  MarkedSnp snp;
  char substitution = 0;
  std::vector<dCAPS_result> RSLT;
  std::vector<dCAPSRow> rows;
};

// Asks the user for the substitution with the question's text; returns the typed text, or
// nothing when the user cancels.
using AskSubstitution = std::function<std::optional<std::string>(const dCAPSQuestion&)>;

// The whole analysis of the SNP marked in `targetText` (the target with its case marks):
// the checks, the question through `ask`, the search over the enzymes in use and the rows.
dCAPSAnalysis dCAPSAnalyse(std::string_view targetText, const AskSubstitution& ask,
                           std::span<const RestrictionEnzyme> enzymes, const ScoringTables& tables,
                           const LocalizedTexts& texts = LocalizedTexts::englishDefaults(),
                           TaskProgress* progress = nullptr);

// The search and the rows once the substitution is known (for a caller that asked the
// question itself, see preparedCAPSQuestion and checkSubstitution).
dCAPSAnalysis rundCAPSSearch(std::string_view targetText, const MarkedSnp& snp, char substitution,
                             std::span<const RestrictionEnzyme> enzymes,
                             const ScoringTables& tables, TaskProgress* progress = nullptr);

// The target in upper case, as the next sites and the primers read it.
std::string upperCaseTarget(std::string_view targetText);

}  // namespace quillon
