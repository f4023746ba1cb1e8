/*
 * Validates quality settings, throwing UserError at the first unusable value, checked in this
 * order: GC range, GC bounds, Tm range, degeneracy limit, then reaction conditions.
 */
#include "engine/analysis/quality_settings.h"

#include "engine/user_error.h"

namespace quillon {
namespace {

// Equal bounds fail as well as reversed ones, so a range that passes always has some width.
void checkRange(std::int64_t low, std::int64_t high, const char* what) {
  if (low >= high) {
    throw UserError(std::string("The ") + what + " range needs a minimum below its maximum (got " +
                    std::to_string(low) + "-" + std::to_string(high) + ").");
  }
}

}  // namespace

void checkQualitySettings(const QualitySettings& settings) {
  checkRange(settings.GCmin, settings.GCmax, "GC");
  // Runs after the order check, so a reversed GC range outside 0-100 reports the reversal first.
  if (settings.GCmin < 0 || settings.GCmax > 100) {
    throw UserError("The GC range is a percentage, within 0-100 (got " +
                    std::to_string(settings.GCmin) + "-" + std::to_string(settings.GCmax) + ").");
  }
  checkRange(settings.TMmin, settings.TMmax, "Tm");
  if (settings.DegAnalysisLimit < 1 || settings.DegAnalysisLimit > kLargestDegAnalysisLimit) {
    throw UserError("The degeneracy limit must be within 1-" +
                    std::to_string(kLargestDegAnalysisLimit) + " variants (got " +
                    std::to_string(settings.DegAnalysisLimit) + ").");
  }
  checkReactionConditions(settings.conditions);
}

}  // namespace quillon
