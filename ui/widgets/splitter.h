#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace quillon::ui {

// The vertical move a drag of the bar may apply, 0 for none: moves closer than 3 ticks
// (1/60 s) apart, and a move that exactly undoes the previous one, are dropped, so that a
// quick drag does not shake the panes; the bar stays `borderTop` pixels below the window's
// top and `borderBottom` above its bottom.
int splitterMoveY(int dy, int barTop, int windowHeight, int borderTop, int borderBottom,
                  qint64 ticksSinceLastMove, int previousMove);

// A horizontal bar that the user drags to move the border between the panes above it (whose
// height follows it) and the ones below it (whose top follows it). The window lays the
// panes out from `position()`, the bar's top; the bar keeps it within its borders.
class splitter : public QWidget {
  Q_OBJECT

 public:
  explicit splitter(QWidget* window, QWidget* parent = nullptr);

  void InitBorderTop(int pixels) { BorderTopMin = pixels; }
  void InitBorderBottom(int pixels) { BorderBottomMin = pixels; }

  // Applies a move by `dy` pixels under the rules above; returns the move applied.
  int moveY(int dy);
  // After a window resize: a bar left above its top border is pulled back down.
  void keepWithinBorders();
  // The bar's top in the window's coordinates.
  int position() const { return top_; }
  void setPosition(int top);

 signals:
  void moved(int top);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QPointer<QWidget> myWindow;
  int BorderTopMin = 0;
  int BorderBottomMin = 0;
  int Y0 = 0;
  int pdY = 0;
  int top_ = 0;
  QElapsedTimer sinceLastMove_;
};

}  // namespace quillon::ui
