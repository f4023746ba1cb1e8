/*
 * Holds the state shared by the windows. The preferences are loaded once, copied into the
 * workspace, and written back only when something marks them changed. The enzyme list session is
 * built on first request from the chosen or found REBASE file. Its questions go through a
 * DialogPrompts whose parent window is attached later.
 */
#include "ui/app/app_state.h"

#include "engine/enzymes/rebase_file.h"
#include "engine/prefs/file_reference.h"
#include "engine/prefs/preferences_storage.h"
#include "engine/user_error.h"
#include "ui/app/dialog_prompts.h"

namespace quillon::ui {

AppState::AppState(LocalizedTexts texts, UserDialogs& dialogs,
                   std::filesystem::path preferencesFolder)
    : texts_(std::move(texts)),
      dialogs_(dialogs),
      preferencesFolder_(std::move(preferencesFolder)),
      preferencesFile_(preferencesFolder_ / preferencesFileName()) {}

AppState::~AppState() = default;

EnzymeListSession& AppState::enzymeList() {
  if (enzymeList_) return *enzymeList_;
  // The enzyme window is the parent of the document's questions once it exists; until then
  // they have none.
  enzymePrompts_ = std::make_unique<DialogPrompts>(dialogs_, nullptr);
  const std::filesystem::path rebase =
      rebaseFile_ ? *rebaseFile_ : findRebaseFile().value_or(std::filesystem::path());
  enzymeList_ = std::make_unique<EnzymeListSession>(rebase, *enzymePrompts_, texts_);
  if (const auto file =
          resolveFileReference(preferences_.RestrictionEnzymeSaveInfo, regularFileExists)) {
    enzymeList_->attachListFile(*file);
  }
  return *enzymeList_;
}

void AppState::setEnzymeListWindow(QWidget* window) {
  // Makes sure enzymePrompts_ exists before it is dereferenced on the next line.
  enzymeList();
  enzymePrompts_->setWindow(window);
}

QString AppState::text(const char* key) const {
  return QString::fromStdString(texts_.Mulltilinguisme(key));
}

bool AppState::loadPreferences() {
  PreferencesLoad load = loadPreferencesAtStart(preferencesFolder_);
  if (load.tooRecent) {
    Question question;
    question.message = text("TPrefTropRecente");
    question.buttons = {text("BClose"), text("BInitPref")};
    question.cancelButton = 1;
    const Answer answer = dialogs_.ask(nullptr, question);
    // Buttons are numbered from 1, so 2 is "BInitPref". Button 1 and the cancel key both answer
    // Close.
    answerTooRecent(load, answer.button == 2 ? TooRecentAnswer::ReinitPref : TooRecentAnswer::Close,
                    preferencesFile_);
    if (load.quitRequested) return false;
  }
  preferences_ = std::move(load.values);
  preferencesChanged_ = load.contentsChanged;
  // keepPresetsValid returning true means it changed the presets, so they must be written at quit.
  if (keepPresetsValid(preferences_)) preferencesChanged_ = true;
  InitialisationPrefDefinedVariables();
  for (const std::string& notice : load.notices) {
    dialogs_.tell(nullptr, QString::fromStdString(notice));
  }
  return true;
}

std::string AppState::savePreferencesIfChanged() {
  // A changed benchmark alone is enough to write the file.
  if (!preferencesChanged_ && !preferences_.MyBenchmark.changed) return {};
  try {
    SavePrefFile(preferencesFile_, preferences_);
    preferencesChanged_ = false;
    return {};
  } catch (const UserError& error) {
    // preferencesChanged_ stays set on failure, so a later call tries the write again.
    return error.what();
  }
}

void AppState::InitialisationPrefDefinedVariables() {
  // Values the preferences window refused never reach here; a damaged file's values are
  // refused by the workspace, which then keeps its defaults.
  try {
    // Each value is applied on its own: a refused preset still lets the quality settings through,
    // and a refused value leaves the workspace's earlier one in place.
    workspace_.setPreset(chosenPreset(preferences_));
  } catch (const UserError&) {
  }
  try {
    workspace_.setQualitySettings(qualitySettingsOf(preferences_));
  } catch (const UserError&) {
  }
}

}  // namespace quillon::ui
