#include "cli/quality_options.h"

#include "engine/session/option_numbers.h"

namespace quillon::cli {

QualitySettings QualityOptions::settings() const {
  QualitySettings settings;
  if (!gcRange.empty()) {
    const NumberRange gc = readClosedRange(gcRange, "--gc", kGCRange);
    settings.GCmin = gc.min;
    settings.GCmax = gc.max;
  }
  if (!tmRange.empty()) {
    const NumberRange tm = readClosedRange(tmRange, "--tm", kTMRange);
    settings.TMmin = tm.min;
    settings.TMmax = tm.max;
  }
  if (!degLimit.empty()) {
    settings.DegAnalysisLimit = readWholeNumber(degLimit, "--deg", kDegAnalysisLimitRange);
  }
  checkQualitySettings(settings);
  return settings;
}

}  // namespace quillon::cli
