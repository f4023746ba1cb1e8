#include "ui/app/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "ui/app/main_window.h"

namespace quillon::ui {
namespace {

constexpr int kDefaultListDelayMilliseconds = 100;

}  // namespace

App::App(AppState& state, QObject* parent) : QObject(parent), state_(state) {}

App::~App() = default;

bool App::AppOpen() { return state_.loadPreferences(); }

MainWindow* App::openMainWindow(const QStringList& documents) {
  window_ = std::make_unique<MainWindow>(state_);
  window_->quitRequested = [this] { return !AppQuit(); };
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    window_->restoreBounds(screen->availableGeometry());
  }
  window_->show();
  for (const QString& document : documents) window_->Event_OpenDocument(document);
  QTimer::singleShot(kDefaultListDelayMilliseconds, window_.get(),
                     [window = window_.get()] { window->OpenDefaultPrimerList(); });
  return window_.get();
}

bool App::AppQuit() {
  if (state_.QuitFlag) return false;
  if (window_ && !window_->closeDocuments()) return true;
  state_.QuitFlag = true;
  // Stored here, not only by the window's close: a quit from the close box runs inside that
  // close, before its own store, and the preferences are written just below.
  if (window_) {
    window_->storeGeometry();
    window_->close();
  }
  const std::string failure = state_.savePreferencesIfChanged();
  if (!failure.empty()) state_.dialogs().tell(nullptr, QString::fromStdString(failure));
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->isVisible()) (*it)->close();
  }
  return false;
}

void App::keepSettingsBeforeTermination() {
  if (window_) window_->storeGeometry();
  // A failure cannot be shown any more: the session is ending.
  [[maybe_unused]] const std::string failure = state_.savePreferencesIfChanged();
}

}  // namespace quillon::ui
