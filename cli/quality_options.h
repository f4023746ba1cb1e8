#pragma once

#include <string>

#include "engine/analysis/quality_settings.h"

namespace quillon::cli {

// The quality settings a command lets the user change (--gc, --tm, --deg), as typed; an
// option left out keeps the value fresh preferences give.
struct QualityOptions {
  std::string gcRange;
  std::string tmRange;
  std::string degLimit;

  // The settings, read with the preferences window's limits; throws UserError.
  QualitySettings settings() const;
};

}  // namespace quillon::cli
