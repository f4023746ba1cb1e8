#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "engine/session/enzyme_list_session.h"
#include "engine/session/workspace.h"
#include "engine/texts/localized_texts.h"
#include "ui/app/url_opener.h"
#include "ui/dialogs/user_dialogs.h"

namespace quillon::ui {

class DialogPrompts;

// The state every window shares, handed to each by reference: the interface texts, the
// dialogs through which every question is asked, the preferences (read once per run, written
// at quit when changed) and the workspace that the jobs read (target, preset, thresholds).
class AppState {
 public:
  AppState(LocalizedTexts texts, UserDialogs& dialogs, std::filesystem::path preferencesFolder);
  ~AppState();

  const LocalizedTexts& texts() const { return texts_; }
  QString text(const char* key) const;
  UserDialogs& dialogs() { return dialogs_; }
  // Opens web addresses in the browser; tests put a recorder in its place.
  UrlOpener& urlOpener() { return urlOpener_ ? *urlOpener_ : desktopUrlOpener_; }
  void useUrlOpener(UrlOpener& opener) { urlOpener_ = &opener; }

  // Reads the preferences file of this version (copied first from the newest older one) and
  // tells the user what went wrong with it. A file of a newer version asks whether to quit
  // or to start from the standard preferences: false means quit (nothing is written).
  // Called once per run, at start.
  bool loadPreferences();
  // Writes them when something changed; returns the failure to report, or empty.
  std::string savePreferencesIfChanged();
  Preferences& preferences() { return preferences_; }
  const Preferences& preferences() const { return preferences_; }
  void markPreferencesChanged() { preferencesChanged_ = true; }
  bool preferencesChanged() const { return preferencesChanged_; }
  const std::filesystem::path& preferencesFile() const { return preferencesFile_; }

  // Copies the analysis thresholds and the chosen preset from the preferences into the
  // workspace: at start and whenever the preferences window is confirmed.
  void InitialisationPrefDefinedVariables();

  Workspace& workspace() { return workspace_; }
  const Workspace& workspace() const { return workspace_; }

  // The enzymes of this run and the user's enzyme list document, made on first use (after
  // the preferences are read: the list file they remember is attached then).
  EnzymeListSession& enzymeList();
  bool hasEnzymeList() const { return enzymeList_ != nullptr; }
  // The enzyme list's questions are asked over `window` from now on.
  void setEnzymeListWindow(QWidget* window);
  // The REBASE data file to build the enzymes from; by default the one found beside the
  // application. Only before the first enzymeList().
  void setRebaseFile(std::filesystem::path file) { rebaseFile_ = std::move(file); }

  // Set once the quit sequence has passed its refusals; never cleared.
  bool QuitFlag = false;

 private:
  LocalizedTexts texts_;
  UserDialogs& dialogs_;
  DesktopUrlOpener desktopUrlOpener_;
  UrlOpener* urlOpener_ = nullptr;  // null: the desktop's browser
  std::filesystem::path preferencesFolder_;
  std::filesystem::path preferencesFile_;
  Preferences preferences_;
  bool preferencesChanged_ = false;
  Workspace workspace_;
  std::optional<std::filesystem::path> rebaseFile_;
  std::unique_ptr<DialogPrompts> enzymePrompts_;
  std::unique_ptr<EnzymeListSession> enzymeList_;
};

}  // namespace quillon::ui
