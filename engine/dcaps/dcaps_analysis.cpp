/*
 * Runs the dCAPS marker analysis in order: prepare the question from the marked target, ask for a
 * substitution, check the answer, search the enzyme sites and build the result rows. A step that
 * is refused or cancelled returns early with its outcome and, for a refusal, its message, leaving
 * RSLT and rows empty. rundCAPSSearch is the shared tail, usable alone once the substitution is
 * known.
 */
#include "engine/dcaps/dcaps_analysis.h"

#include <cctype>

#include "engine/dcaps/dcaps_site_search.h"

namespace quillon {

std::string upperCaseTarget(std::string_view targetText) {
  std::string upper(targetText);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

dCAPSAnalysis rundCAPSSearch(std::string_view targetText, const MarkedSnp& snp, char substitution,
                             std::span<const RestrictionEnzyme> enzymes,
                             const ScoringTables& tables, TaskProgress* progress) {
  dCAPSAnalysis analysis;
  analysis.snp = snp;
  analysis.substitution = substitution;
  analysis.RSLT = finddCAPSSites(targetText, snp, substitution, enzymes, tables, progress);
  // A search cancelled midway may already hold some sites; they are dropped so that a Cancelled
  // analysis carries no partial results.
  if (progress && progress->cancelled()) {
    analysis.outcome = dCAPSOutcome::Cancelled;
    analysis.RSLT.clear();
    return analysis;
  }
  // The rows read an upper-case copy, while the search was given the text with its case marks.
  analysis.rows = dCAPSResultRows(analysis.RSLT, upperCaseTarget(targetText), tables);
  return analysis;
}

dCAPSAnalysis dCAPSAnalyse(std::string_view targetText, const AskSubstitution& ask,
                           std::span<const RestrictionEnzyme> enzymes, const ScoringTables& tables,
                           const LocalizedTexts& texts, TaskProgress* progress) {
  dCAPSAnalysis analysis;
  const dCAPSQuestion question = preparedCAPSQuestion(targetText, texts);
  if (question.refused()) {
    analysis.outcome = dCAPSOutcome::Refused;
    analysis.message = question.refusal;
    return analysis;
  }
  analysis.snp = question.snp;
  const std::optional<std::string> typed = ask(question);
  if (!typed) {
    analysis.outcome = dCAPSOutcome::Cancelled;
    return analysis;
  }
  const SubstitutionAnswer answer = checkSubstitution(*typed, question, texts);
  if (!answer.accepted()) {
    analysis.outcome = dCAPSOutcome::Refused;
    analysis.message = answer.refusal;
    return analysis;
  }
  return rundCAPSSearch(targetText, question.snp, answer.substitution, enzymes, tables, progress);
}

}  // namespace quillon
