/*
 * Builds the plain-text report of a PCR run as one string. The run's warnings come first, one per
 * line, with a blank line after them only when there are any. Then come the amplicon count and one
 * line per amplicon, and last the primer-site count with each site's description. Each helper
 * appends to the string it is given, so the order of the calls in PcrRunReport is the order of the
 * text.
 */
#include "engine/session/pcr_report.h"

#include <cstdio>

namespace quillon {
namespace {

// Formats with one digit after the point, so 47.56 gives "47.6".
std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

void reportAmplicons(const PcrRunResult& result, std::string& report) {
  report += "Amplicons: " + std::to_string(result.amplicons.size()) + "\n";
  for (const PcrAmplicon& amplicon : result.amplicons) {
    report += "  " + amplicon.forwardId + " / " + amplicon.reverseId + ": " +
              std::to_string(amplicon.start) + ".." + std::to_string(amplicon.end) + ", " +
              std::to_string(amplicon.size) + " bp, GC " + oneDecimal(amplicon.gcPercent) +
              " %, Ta " + std::to_string(amplicon.annealingTm) + " \u00b0C, score " +
              std::to_string(amplicon.score) + "\n";
  }
}

void reportMatches(const PcrRunResult& result, const MatchQueueTexts& texts, std::string& report) {
  report += "\nPrimer sites: " + std::to_string(result.matches().size()) + "\n";
  // Each match is copied so that ConstructPrimerGeneralInfo can fill the copy's PrimerGeneralInfo
  // while the result stays const.
  for (PrimerMatchQueueElement match : result.matches()) {
    match.ConstructPrimerGeneralInfo(texts);
    report += "\n" + match.PrimerID + " (" + match.direction + ") at " +
              std::to_string(match.targetStartMatch) + "\n" + match.PrimerGeneralInfo + "\n";
  }
}

}  // namespace

std::string PcrRunReport(const PcrRunResult& result, const MatchQueueTexts& texts) {
  std::string report;
  for (const std::string& warning : result.warnings) report += warning + "\n";
  if (!result.warnings.empty()) report += "\n";
  reportAmplicons(result, report);
  reportMatches(result, texts, report);
  return report;
}

}  // namespace quillon
