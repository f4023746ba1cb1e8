#pragma once

#include <QPoint>
#include <QSize>

class QPainter;

namespace quillon {
class MapView;
}

namespace quillon::ui {

// What the map strip draws over the target line and lets the mouse reach first: the match
// symbols of a run. The strip owns the view; the overlay only reads it.
class MapOverlay {
 public:
  virtual ~MapOverlay() = default;

  // Draws over the target line, in the strip's own coordinates.
  virtual void paint(QPainter& painter, const MapView& view, QSize stripSize) = 0;
  // The mouse moved to `position`; true while it is over something of the overlay, so that
  // the strip hides its position tag and keeps the click for the overlay.
  virtual bool hover(QPoint position, const MapView& view, QSize stripSize) = 0;
  // The mouse left the strip.
  virtual void leave() = 0;
  // A plain click at `position`; true when the overlay took it.
  virtual bool click(QPoint position, const MapView& view, QSize stripSize) = 0;
};

}  // namespace quillon::ui
