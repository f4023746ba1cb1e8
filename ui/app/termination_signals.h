#pragma once

#include <functional>

class QObject;

namespace quillon::ui {

// Turns SIGTERM, SIGINT and SIGHUP (a logout, a kill, Ctrl+C in a terminal) into an ordinary
// end of the event loop, so that the windows are destroyed and every document releases the
// lock file it holds; killed outright, the application would leave the lists locked and
// every later opening read-only. `beforeQuit` runs first, on the interface thread, to keep
// what can be kept without asking anyone (the preferences and recent lists). Call once, after
// the QApplication exists.
void quitOnTerminationSignals(QObject* parent, std::function<void()> beforeQuit);

}  // namespace quillon::ui
