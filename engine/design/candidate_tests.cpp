/*
 * Tests a candidate primer against the design criteria and rates the ones that pass. The
 * letter-case helpers decide both the lower-case options and the GC clamp window: lastLetters
 * gives the 3'-terminal stretch those tests look at. rateCandidate runs the cheap tests before the
 * Tm range check and the quality rating.
 */
#include "engine/design/candidate_tests.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/analysis/melting_temperature.h"
#include "engine/analysis/primer_quality.h"
#include "engine/sequence/plain_bases.h"

namespace quillon {
namespace {

// A count of 0 or less gives an empty stretch, so a clamp of 0 holds and an end window of 0 has no
// upper case. A count above the length gives the whole sequence.
std::string_view lastLetters(std::string_view seq, std::int64_t count) {
  if (count <= 0) return {};
  const auto kept = std::min(seq.size(), static_cast<std::size_t>(count));
  return seq.substr(seq.size() - kept);
}

// A character counts as upper case when toupper leaves it unchanged, so digits and symbols count
// too.
bool isUpper(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return std::toupper(byte) == byte;
}

// With both options on, both tests apply: any lower case fails, then any upper case in the last
// LowerCaseAtEndXvalue letters fails.
bool failsLowerCaseOptions(std::string_view seq, const DesignParameters& parameters) {
  if (parameters.noLowerCaseOption && SeqContainsLowerCase(seq)) return true;
  return parameters.OnlyLowercaseAttheEndOption &&
         SeqContainsUpperCase(lastLetters(seq, parameters.LowerCaseAtEndXvalue));
}

}  // namespace

bool GCclampIsOK(std::string_view seq, std::int64_t GCclamp) {
  for (char c : lastLetters(seq, GCclamp)) {
    if (c != 'G' && c != 'C' && c != 'g' && c != 'c') return false;
  }
  return true;
}

bool SeqContainsLowerCase(std::string_view seq) {
  return std::any_of(seq.begin(), seq.end(), [](char c) { return !isUpper(c); });
}

bool SeqContainsUpperCase(std::string_view seq) {
  return std::any_of(seq.begin(), seq.end(), isUpper);
}

std::optional<PrimerClass> rateCandidate(std::string_view seq, std::int64_t pos,
                                         const DesignParameters& parameters,
                                         const QualitySettings& settings,
                                         const ScoringTables& tables) {
  if (!isPlainDNA(seq) || failsLowerCaseOptions(seq, parameters)) return std::nullopt;
  // The cast truncates toward zero, so a Tm of 59.9 becomes 59 before the range test.
  const auto tm = static_cast<std::int64_t>(
      TMmethodNN(seq, false, settings.DegAnalysisLimit, settings.conditions));
  // Both ends of the range pass: a TMmin of 55 accepts a truncated Tm of 55.
  if (tm > settings.TMmax || tm < settings.TMmin) return std::nullopt;
  if (!GCclampIsOK(seq, parameters.GCclamp)) return std::nullopt;
  const std::int64_t quality = PassPrimerQuality(seq, static_cast<float>(tm), settings, tables);
  // A quality equal to Qmin fails; with Qmin 90, only 91 and above are kept.
  if (quality <= parameters.Qmin) return std::nullopt;
  return PrimerClass{std::string(seq), pos, quality, tm};
}

}  // namespace quillon
