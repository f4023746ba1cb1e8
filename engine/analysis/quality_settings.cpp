#include "engine/analysis/quality_settings.h"

#include "engine/user_error.h"

namespace quillon {
namespace {

void checkRange(std::int64_t low, std::int64_t high, const char* what) {
  if (low >= high) {
    throw UserError(std::string("The ") + what + " range needs a minimum below its maximum (got " +
                    std::to_string(low) + "-" + std::to_string(high) + ").");
  }
}

}  // namespace

void checkQualitySettings(const QualitySettings& settings) {
  checkRange(settings.GCmin, settings.GCmax, "GC");
  checkRange(settings.TMmin, settings.TMmax, "Tm");
  if (settings.DegAnalysisLimit < 1) {
    throw UserError("The degeneracy limit must be at least 1 (got " +
                    std::to_string(settings.DegAnalysisLimit) + ").");
  }
}

}  // namespace quillon
