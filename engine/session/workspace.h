#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/analysis/quality_settings.h"
#include "engine/analysis/target_profile.h"
#include "engine/hybridisation/match_preset.h"
#include "engine/hybridisation/scoring_tables.h"
#include "engine/pcr/indexed_target.h"
#include "engine/targets/target_reading.h"

namespace quillon {

// One target as the jobs read it, never changed once built: a new target makes a new
// snapshot, so that a job keeps the target it started with while the user opens another.
struct TargetSnapshot {
  std::string name;
  // The file it was read from; empty for a typed or pasted target. Refusals name it.
  std::string file;
  // The target with its letter case, which marks SNPs and stretches to avoid or aim at.
  std::string text;
  // The searches' upper-case copy. Its seed indexes are built on first use under its own
  // lock, so jobs on several threads may share it; it is the only part that ever changes.
  std::shared_ptr<IndexedTarget> indexed;
  // For the amplicon penalty of the PCR and design figures.
  TargetCompositionProfile profile;

  std::int64_t length() const { return std::ssize(text); }
};

// What a job takes from the workspace when it is built: the target snapshot, the preset
// with its tables and the quality settings, so the workspace may change while the job runs.
struct JobInputs {
  std::shared_ptr<const TargetSnapshot> target;
  MATCH_preset preset;
  std::shared_ptr<const ScoringTables> tables;
  QualitySettings quality;
};

// The shared state of a design session, which the windows and the command line hand to the
// jobs: the current target, the match preset with its scoring tables, and the quality
// settings of the preferences. A workspace belongs to the thread that changes it; a job
// takes copies and shared snapshots when it is built, so it never reads the workspace
// itself.
class Workspace {
 public:
  Workspace();

  // Replaces the target as a whole. `file` is where it came from, or empty.
  void setTarget(std::string name, std::string text, std::string file = {});
  // Reads a target file. Throws UserError naming the file when it cannot be used, and keeps
  // the current target then.
  void loadTarget(const std::filesystem::path& file);
  // The current target; null before any.
  std::shared_ptr<const TargetSnapshot> target() const { return target_; }
  // The current target, or a UserError saying that a job needs one.
  std::shared_ptr<const TargetSnapshot> requireTarget() const;

  // The current target, preset, tables and settings for a job; a UserError when there is
  // no target yet.
  JobInputs jobInputs() const;

  // Throws UserError for an unusable preset (a seed size or priming length outside the
  // preferences' limits) and keeps the current one then.
  void setPreset(const MATCH_preset& preset);
  const MATCH_preset& preset() const { return preset_; }
  std::shared_ptr<const ScoringTables> tables() const { return tables_; }

  // Throws UserError (checkQualitySettings) and keeps the current settings then.
  void setQualitySettings(const QualitySettings& settings);
  const QualitySettings& qualitySettings() const { return quality_; }

 private:
  std::shared_ptr<const TargetSnapshot> target_;
  MATCH_preset preset_;
  std::shared_ptr<const ScoringTables> tables_;
  QualitySettings quality_;
};

// A target file read as every command reads it: a refusal is a UserError that names the
// file once. An empty target is returned as it is; a job refuses it (Workspace::loadTarget).
TargetReading readUsableTarget(const std::filesystem::path& file);

// The standard preset named `name` in any case ("Smart", "Classic", "Fast and furious"), or
// the one fresh preferences choose when `name` is empty. Throws UserError naming the choices.
MATCH_preset standardPresetNamed(std::string_view name);

}  // namespace quillon
