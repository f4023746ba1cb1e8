#pragma once

class QObject;

namespace quillon::ui {

// Turns SIGTERM, SIGINT and SIGHUP (a logout, a kill, Ctrl+C in a terminal) into an ordinary
// end of the event loop, so that the windows are destroyed and every document releases the
// lock file it holds; killed outright, the application would leave the lists locked and
// every later opening read-only. Call once, after the QApplication exists.
void quitOnTerminationSignals(QObject* parent);

}  // namespace quillon::ui
