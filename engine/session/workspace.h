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
  // False while the window builds the profile in the background; a job that starts before
  // it is installed builds its own (compositionProfileOf).
  bool profileBuilt = false;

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
  // The same without the composition profile, which takes seconds on a genome: the window
  // builds it on a worker (buildProfileFor) and installs it when no newer edit happened.
  void setTargetWithoutProfile(std::string name, std::string text, std::string file = {});
  // A change of letter case only: the upper-case copy, its indexes and the profile stay.
  // Returns false, changing nothing, when `text` differs from the target by more than case.
  bool setTargetCase(std::string text);
  // Renames the target; nothing else changes.
  void setTargetName(std::string name);
  // Installs a profile built for the bases of `builtFor`; returns false, changing nothing,
  // when the bases have changed since (only the final target's profile survives).
  bool installProfile(const std::shared_ptr<const IndexedTarget>& builtFor,
                      TargetCompositionProfile profile);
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

// The target's profile: the snapshot's own, or built now (on the job's worker) when the
// window's background build has not been installed yet. Empty when cancelled.
TargetCompositionProfile compositionProfileOf(const TargetSnapshot& target, TaskProgress& progress);

// A target file read as every command reads it: a refusal is a UserError that names the
// file once. An empty target is returned as it is; a job refuses it (Workspace::loadTarget).
TargetReading readUsableTarget(const std::filesystem::path& file);

// The standard preset named `name` in any case ("Smart", "Classic", "Fast and furious"), or
// the one fresh preferences choose when `name` is empty. Throws UserError naming the choices.
MATCH_preset standardPresetNamed(std::string_view name);

}  // namespace quillon
