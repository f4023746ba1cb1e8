#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>

namespace quillon::ui {

// Runs the event loop until `done` holds, for at most `limitMs`; false when it never did.
inline bool waitUntil(const std::function<bool()>& done, int limitMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > limitMs) return false;
    QTest::qWait(2);
  }
  return true;
}

}  // namespace quillon::ui
