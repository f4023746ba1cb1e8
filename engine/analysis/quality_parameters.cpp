/*
 * Writes the GC and Tm ranges as four whole numbers joined by slashes, GC pair first.
 */
#include "engine/analysis/quality_parameters.h"

namespace quillon {

std::string QualityparametersAsString(const QualitySettings& settings) {
  return std::to_string(settings.GCmin) + "/" + std::to_string(settings.GCmax) + "/" +
         std::to_string(settings.TMmin) + "/" + std::to_string(settings.TMmax);
}

}  // namespace quillon
