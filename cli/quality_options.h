#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "engine/analysis/quality_settings.h"

namespace quillon::cli {

// The quality settings a command lets the user change (--gc, --tm, --deg, and the reaction
// conditions --na, --mg, --dntp, --oligo), as typed; an option left out keeps the value
// fresh preferences give.
struct QualityOptions {
  std::string gcRange;
  std::string tmRange;
  std::string degLimit;
  std::string monovalent;  // mM
  std::string divalent;    // mM
  std::string dntp;        // mM
  std::string oligo;       // nM

  // The settings, read with the preferences window's limits; throws UserError.
  QualitySettings settings() const;
};

// Adds --na, --mg, --dntp and --oligo to `command`, their help naming units and defaults.
void addConditionOptions(CLI::App& command, QualityOptions& options);

}  // namespace quillon::cli
