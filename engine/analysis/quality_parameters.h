#pragma once

#include <string>

#include "engine/analysis/quality_settings.h"

namespace quillon {

// The quality ranges as primer list files record them, to notice that a list was rated
// under other ranges: GCmin/GCmax/TMmin/TMmax, e.g. "40/60/50/68".
std::string QualityparametersAsString(const QualitySettings& settings);

}  // namespace quillon
