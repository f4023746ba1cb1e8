/*
 * Tracks a bar's top in its window's coordinates and lets mouse drags move it under
 * splitterMoveY's rules. A press records the grab point; each drag event passes the pointer's
 * offset from it to moveY, which applies the clamped move, restarts the timer, remembers the move
 * and emits moved. setPosition and keepWithinBorders place the bar directly, also emitting moved.
 */
#include "ui/widgets/splitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace quillon::ui {
namespace {

// Integer division gives 16 ms per tick, so 3 ticks pass after 48 ms.
constexpr qint64 kMillisecondsPerTick = 1000 / 60;
constexpr int kMinimumTicksBetweenMoves = 3;

}  // namespace

int splitterMoveY(int dy, int barTop, int windowHeight, int borderTop, int borderBottom,
                  qint64 ticksSinceLastMove, int previousMove) {
  if (ticksSinceLastMove < kMinimumTicksBetweenMoves || dy == 0 || dy == -previousMove) return 0;
  // Example: barTop 100, borderTop 40, dy -80 gives max(-80, -60) = -60, and the bar stops at 40.
  if (dy < 0) dy = std::max(dy, borderTop - barTop);
  if (dy > 0) dy = std::min(dy, windowHeight - borderBottom - barTop);
  if ((dy < 0 && barTop < borderTop) || (dy > 0 && windowHeight - borderBottom < barTop)) return 0;
  return dy;
}

splitter::splitter(QWidget* window, QWidget* parent) : QWidget(parent), myWindow(window) {
  setObjectName("splitterHauteur");
  setFixedHeight(4);
  setCursor(Qt::SplitVCursor);
  sinceLastMove_.start();
}

int splitter::moveY(int dy) {
  // Whole ticks of 1/60 s since the last applied move.
  const qint64 ticks = sinceLastMove_.elapsed() / kMillisecondsPerTick;
  const int height = myWindow ? myWindow->height() : 0;
  const int applied = splitterMoveY(dy, top_, height, BorderTopMin, BorderBottomMin, ticks, pdY);
  if (applied == 0) return 0;
  top_ += applied;
  sinceLastMove_.restart();
  // Kept so that the next call can drop a move of exactly -applied.
  pdY = applied;
  emit moved(top_);
  return applied;
}

void splitter::keepWithinBorders() {
  if (top_ < BorderTopMin) setPosition(BorderTopMin);
  const int height = myWindow ? myWindow->height() : 0;
  if (height > 0 && top_ > height - BorderBottomMin) {
    setPosition(std::max(BorderTopMin, height - BorderBottomMin));
  }
}

void splitter::setPosition(int top) {
  if (top == top_) return;
  top_ = top;
  emit moved(top_);
}

void splitter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QColor(153, 153, 153));
  painter.drawLine(0, height() / 2, width(), height() / 2);
}

void splitter::mousePressEvent(QMouseEvent* event) {
  // Later moves measure dy from this point, in the bar's own coordinates.
  Y0 = static_cast<int>(event->position().y());
}

void splitter::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  moveY(static_cast<int>(event->position().y()) - Y0);
}

}  // namespace quillon::ui
