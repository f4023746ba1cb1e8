#pragma once

#include <cstdint>
#include <optional>

#include "engine/targets/target_search.h"

namespace quillon {

// What the zoom buttons and keys ask of the map. Any other code behaves like Redraw.
enum class ZoomMode { Redraw = 0, In = 1, Out = -1, Full = 2, WholeTarget = -2 };

ZoomMode zoomModeOf(int code);
// The zoom keys of the main window and the target editor: P(lus), M(inus), N (full zoom),
// O (whole target), in either case; none for any other key, which is passed on.
std::optional<ZoomMode> zoomModeForKey(char key);

// The horizontal scroll bar under the map, in target positions.
struct MapScrollRange {
  std::int64_t minimum = 1;
  std::int64_t maximum = 1;
  std::int64_t value = 1;
  std::int64_t pageStep = 0;
};

// The selection band over the map line, in pixels of the window.
struct SelectionBand {
  std::int64_t left = 0;
  std::int64_t width = 0;
};

// The map's coordinate system: a target of `targetLength` nucleotides drawn across `mapWidth`
// pixels, `DrawingScale` nucleotides per pixel from `visibleOrigin` (1-based) at the left edge.
//
// The scale always lies within [DrawingScaleMin, ScaleMax] and ScaleMax never falls below
// DrawingScaleMin, so that the scale is never 0 (every pixel position divides by it) whatever
// comes first: no target, a window of width 0 before its layout ends, a short target whose
// whole view would be below full zoom, or a window made much wider. The origin always lies
// within the target, so the view never starts before position 1 nor after its last base.
class MapView {
 public:
  // The initial smallest scale, before the map font is measured.
  static constexpr float kInitialDrawingScaleMin = 0.1F;

  // A view of the whole target.
  MapView(std::int64_t mapWidth, std::int64_t targetLength,
          float drawingScaleMin = kInitialDrawingScaleMin);

  float DrawingScale() const { return drawingScale_; }
  float DrawingScaleMin() const { return drawingScaleMin_; }
  float ScaleMax() const { return scaleMax_; }
  std::int64_t visibleOrigin() const { return visibleOrigin_; }
  std::int64_t mapWidth() const { return mapWidth_; }
  std::int64_t targetLength() const { return targetLength_; }

  // Nothing is drawn, and no position is shown, for an empty target or a map without width.
  bool hasSomethingToDraw() const { return targetLength_ > 0 && mapWidth_ > 0; }

  // Full zoom shows one nucleotide per character of the map font: the smallest scale is the
  // inverse of the font's character width (pixels).
  void setFontWidth(float characterWidth);

  // A new or edited target: the whole target from position 1.
  void setTargetLength(std::int64_t targetLength);

  // The window changed width: the same stretch of target stays visible, within the limits.
  void resize(std::int64_t lastWindowWidth, std::int64_t newWindowWidth, std::int64_t newMapWidth);

  // The zoom modes. With a selection (length above 0) the new view is centred on it.
  void zoom(ZoomMode mode, const TargetSelection& selection = {});

  // Shows the stretch between two map-relative xs (a shift-drag) across the whole map, as
  // near as the zoom limits allow; a stretch narrower than a pixel changes nothing.
  void zoomToStretch(double x1, double x2);

  // The scroll bar moved.
  void scrollTo(std::int64_t origin);

  // A horizontal wheel turn of `delta`: the view moves by delta squared pixels' worth of
  // target, so a fast turn travels further; a positive delta moves towards the end.
  void scrollByWheel(std::int64_t delta);

  // The restore button: the whole target from position 1.
  void restore() { zoom(ZoomMode::WholeTarget); }

  bool canZoomIn() const { return drawingScale_ > drawingScaleMin_; }
  bool canZoomOut() const { return drawingScale_ < scaleMax_; }

  // Nucleotides across the map, truncated.
  std::int64_t nucleotideVisibleNumber() const;
  // One past the last visible position, truncated.
  std::int64_t visibleEnd() const;

  // The target position at map-relative x, within the target; none for an empty target.
  std::optional<std::int64_t> positionAt(double x) const;
  // The map-relative x of the left edge of 1-based `position`.
  double xOf(std::int64_t position) const;

  MapScrollRange scrollRange() const;

  // The editor selection a drag on the map makes, from the mouse-down x to the current x
  // (none yet: an insertion point at the mouse-down position). It starts on the base under
  // the leftmost of the two points, as the position tag shows it, and stays within the target.
  TargetSelection dragSelection(double downX, std::optional<double> dragX) const;

  // The band over `selection`, for a map whose left edge is at `mapLeft` in the window; it
  // never reaches outside the map and has width 0 when the selection is empty or out of view.
  SelectionBand selectionBand(const TargetSelection& selection, std::int64_t mapLeft) const;

 private:
  void setLimits();
  void setScale(double scale);
  void setOrigin(double origin);
  void centreOn(const TargetSelection& selection);
  double visibleSpan() const { return static_cast<double>(mapWidth_) * drawingScale_; }

  std::int64_t mapWidth_ = 0;
  std::int64_t targetLength_ = 0;
  float drawingScaleMin_ = kInitialDrawingScaleMin;
  float scaleMax_ = kInitialDrawingScaleMin;
  float drawingScale_ = kInitialDrawingScaleMin;
  std::int64_t visibleOrigin_ = 1;
};

}  // namespace quillon
