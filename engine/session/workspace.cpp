/*
 * Keeps a session's target, match preset with its scoring tables, and quality settings, and
 * replaces each only after its checks pass, so a failed setter keeps the old value. A target is an
 * immutable snapshot behind a shared pointer: each change copies the current snapshot, edits the
 * copy and swaps the pointer, so a job that took the old pointer through jobInputs or
 * requireTarget keeps its view. The composition profile is either built inline by setTarget or
 * built elsewhere and handed to installProfile, which accepts it only while the IndexedTarget
 * pointer it was built for is still current.
 */
#include "engine/session/workspace.h"

#include <utility>

#include "engine/prefs/preference_ranges.h"
#include "engine/sequence/text_case.h"
#include "engine/targets/target_file_reader.h"
#include "engine/user_error.h"

namespace quillon {
namespace {

void requireWithin(std::int64_t value, IntegerRange range, const char* what) {
  // Both bounds are inclusive: a value equal to range.min or range.max passes.
  if (value < range.min || value > range.max) {
    throw UserError(std::string("The preset's ") + what + " must lie between " +
                    std::to_string(range.min) + " and " + std::to_string(range.max) + " (got " +
                    std::to_string(value) + ").");
  }
}

}  // namespace

// The empty name picks the preset at kStandardChosenPreset, so every workspace starts with a
// checked preset and built tables, and with no target.
Workspace::Workspace() { setPreset(standardPresetNamed("")); }

void Workspace::setTarget(std::string name, std::string text, std::string file) {
  setTargetWithoutProfile(std::move(name), std::move(text), std::move(file));
  // Built for the whole snapshot at once: nothing else may cancel it, and a profile
  // missing for a cancelled build would score amplicons against an empty composition.
  TaskProgress unwatched;
  // A copy of the snapshot just made, sharing its IndexedTarget; profileBuilt is still false here,
  // so compositionProfileOf builds the profile instead of returning the empty default.
  auto snapshot = std::make_shared<TargetSnapshot>(*target_);
  snapshot->profile = compositionProfileOf(*snapshot, unwatched);
  snapshot->profileBuilt = true;
  target_ = std::move(snapshot);
}

void Workspace::setTargetWithoutProfile(std::string name, std::string text, std::string file) {
  auto snapshot = std::make_shared<TargetSnapshot>();
  snapshot->name = std::move(name);
  snapshot->file = std::move(file);
  snapshot->text = std::move(text);
  // Each new text gets a new IndexedTarget, so its pointer identifies these bases for
  // installProfile.
  snapshot->indexed = std::make_shared<IndexedTarget>(snapshot->text);
  target_ = std::move(snapshot);
}

bool Workspace::setTargetCase(std::string text) {
  // Only the same length and the same letters ignoring case pass, such as "acGT" for an indexed
  // "ACGT"; the copy then keeps indexed and profile because the bases are unchanged.
  if (!target_ || std::ssize(text) != target_->length()) return false;
  if (!equalsIgnoringCase(text, target_->indexed->sequence())) return false;
  auto snapshot = std::make_shared<TargetSnapshot>(*target_);
  snapshot->text = std::move(text);
  target_ = std::move(snapshot);
  return true;
}

void Workspace::setTargetName(std::string name) {
  if (!target_) return;
  auto snapshot = std::make_shared<TargetSnapshot>(*target_);
  snapshot->name = std::move(name);
  target_ = std::move(snapshot);
}

bool Workspace::installProfile(const std::shared_ptr<const IndexedTarget>& builtFor,
                               TargetCompositionProfile profile) {
  // Pointer identity, not content: any setTarget or setTargetWithoutProfile since the build made a
  // new IndexedTarget and refuses the stale profile, while setTargetCase and setTargetName keep
  // the pointer.
  if (!target_ || target_->indexed != builtFor) return false;
  auto snapshot = std::make_shared<TargetSnapshot>(*target_);
  snapshot->profile = std::move(profile);
  snapshot->profileBuilt = true;
  target_ = std::move(snapshot);
  return true;
}

TargetCompositionProfile compositionProfileOf(const TargetSnapshot& target,
                                              TaskProgress& progress) {
  if (target.profileBuilt) return target.profile;
  progress.startPhase("Measuring the target's composition", target.length());
  // A cancelled build yields no value, which comes back as an empty profile.
  return buildTargetCompositionProfile(target.indexed->sequence(), progress)
      .value_or(TargetCompositionProfile{});
}

TargetReading readUsableTarget(const std::filesystem::path& file) {
  TargetReading reading = readTargetFile(file);
  // An unreadable file's message already names it.
  if (reading.refusal == TargetRefusal::Unreadable) throw UserError(reading.message);
  // The reader's advice to write from the Help menu suits the window only.
  if (reading.refusal == TargetRefusal::StriderTooRecent) {
    throw UserError(
        "This DNA Strider document was written by a newer DNA Strider than Quillon can read.",
        file.string());
  }
  // Any other refusal carries the reader's message, with the file name as the error's second
  // argument.
  if (!reading.accepted()) throw UserError(reading.message, file.string());
  return reading;
}

void Workspace::loadTarget(const std::filesystem::path& file) {
  TargetReading reading = readUsableTarget(file);
  // Checked here, not in readUsableTarget, which passes empty targets on; the throw keeps the
  // current target.
  if (reading.sequence.empty()) {
    throw UserError("the file holds no target sequence.", file.string());
  }
  setTarget(std::move(reading.name), std::move(reading.sequence), file.string());
}

std::shared_ptr<const TargetSnapshot> Workspace::requireTarget() const {
  if (!target_) throw UserError("No target sequence: open or paste one first.");
  return target_;
}

// requireTarget throws before anything else is gathered when there is no target.
JobInputs Workspace::jobInputs() const { return {requireTarget(), preset_, tables_, quality_}; }

void Workspace::setPreset(const MATCH_preset& preset) {
  requireWithin(preset.SeedSize, kSeedSizeRange, "seed size");
  requireWithin(preset.SeedSlide, kSeedSlideRange, "seed slide");
  requireWithin(preset.PrimingLength, kPrimingLengthRange, "priming length");
  requireWithin(preset.WeakCutOff, kWeakCutOffRange, "weak cut-off");
  requireWithin(preset.StrongCutOff, kStrongCutOffRange, "strong cut-off");
  // All five limits are checked before anything is assigned, so a throw leaves preset_ and tables_
  // matching each other.
  preset_ = preset;
  // Tables are rebuilt for every accepted preset; a job holding the old pointer keeps the old
  // tables.
  tables_ = std::make_shared<const ScoringTables>(preset_);
}

void Workspace::setQualitySettings(const QualitySettings& settings) {
  checkQualitySettings(settings);
  // Assignment follows the check, so rejected settings keep the current ones.
  quality_ = settings;
}

MATCH_preset standardPresetNamed(std::string_view name) {
  const std::vector<MATCH_preset> presets = standardMatchPresets();
  if (name.empty()) return presets[static_cast<std::size_t>(kStandardChosenPreset)];
  std::string names;
  for (const MATCH_preset& preset : presets) {
    if (equalsIgnoringCase(preset.Name, name)) return preset;
    // Names are collected only for presets passed over, so a throw lists every choice.
    names += (names.empty() ? "\"" : ", \"") + preset.Name + "\"";
  }
  throw UserError("unknown preset \"" + std::string(name) + "\": choose " + names + ".");
}

}  // namespace quillon
