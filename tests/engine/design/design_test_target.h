/*
 * Bundles a test target sequence with everything a design search reads beside its parameters (a
 * composition profile, quality settings and scoring tables) and hands them over together as a
 * DesignContext. The profile is computed once, in the constructor, while the stored text keeps the
 * case it was given. mitochondrion() reads a FASTA file on first use and caches its sequence.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/analysis/quality_settings.h"
#include "engine/analysis/target_profile.h"
#include "engine/design/design_context.h"
#include "engine/hybridisation/match_preset.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/targets/target_file_reader.h"
#include "engine/tasks/task_progress.h"
#include "engine/texts/localized_texts.h"

namespace quillon::testing {

// A target with everything a design search reads beside its parameters.
class DesignTestTarget {
 public:
  explicit DesignTestTarget(std::string target) : target_(std::move(target)) {
    // The profile is built from an uppercased copy, so lowercase bases in the target reach it as
    // uppercase; target_ itself is not changed.
    std::string upper = target_;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    TaskProgress progress;
    // value() throws if no profile comes back, so a target that cannot be profiled fails at
    // construction.
    profile_ = buildTargetCompositionProfile(upper, progress).value();
  }

  // 3,000 bases of a real mitochondrial genome.
  static const std::string& mitochondrion() {
    // As a function-local static, the file is read on the first call only, and later calls return
    // the same string.
    static const std::string sequence =
        readTargetFile(QUILLON_TEST_DATA_DIR "/design/mito_3kb.fasta").sequence;
    return sequence;
  }

  DesignContext context() const {
    return {target_, profile_, settings_, tables_, LocalizedTexts::englishDefaults()};
  }
  const std::string& text() const { return target_; }
  std::int64_t length() const { return static_cast<std::int64_t>(target_.size()); }
  const ScoringTables& tables() const { return tables_; }
  const TargetCompositionProfile& profile() const { return profile_; }
  const QualitySettings& settings() const { return settings_; }

 private:
  std::string target_;
  TargetCompositionProfile profile_;
  QualitySettings settings_;
  ScoringTables tables_{standardMatchPresets()[0]};
};

}  // namespace quillon::testing
