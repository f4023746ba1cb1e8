#pragma once

#include <string_view>

#include "engine/analysis/quality_settings.h"
#include "engine/analysis/target_profile.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/texts/localized_texts.h"

namespace quillon {

// What a design search reads besides its parameters. The caller keeps all of it unchanged
// until the search has ended: the worker only reads it.
struct DesignContext {
  // The target with its letter case, which marks stretches to avoid or to aim at.
  std::string_view TargetText;
  // The composition profile of that target, for the amplicon penalty.
  const TargetCompositionProfile& profile;
  // Tm and GC ranges of the rating and the degeneracy limit.
  const QualitySettings& settings;
  // The active match preset's tables: end dimers and the imposed primer's match.
  const ScoringTables& tables;
  // Messages and the summary lines.
  const LocalizedTexts& texts;
};

}  // namespace quillon
