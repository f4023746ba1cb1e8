#include "engine/display/map_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace quillon {

ZoomMode zoomModeOf(int code) {
  switch (code) {
    case 1:
      return ZoomMode::In;
    case -1:
      return ZoomMode::Out;
    case 2:
      return ZoomMode::Full;
    case -2:
      return ZoomMode::WholeTarget;
    default:
      return ZoomMode::Redraw;
  }
}

std::optional<ZoomMode> zoomModeForKey(char key) {
  switch (std::toupper(static_cast<unsigned char>(key))) {
    case 'P':
      return ZoomMode::In;
    case 'M':
      return ZoomMode::Out;
    case 'N':
      return ZoomMode::Full;
    case 'O':
      return ZoomMode::WholeTarget;
    default:
      return std::nullopt;
  }
}

MapView::MapView(std::int64_t mapWidth, std::int64_t targetLength, float drawingScaleMin)
    : mapWidth_(std::max<std::int64_t>(0, mapWidth)),
      targetLength_(std::max<std::int64_t>(0, targetLength)) {
  if (std::isfinite(drawingScaleMin) && drawingScaleMin > 0) drawingScaleMin_ = drawingScaleMin;
  setLimits();
  zoom(ZoomMode::WholeTarget);
}

void MapView::setFontWidth(float characterWidth) {
  // A font that measures nothing (no screen yet) keeps the smallest scale it had.
  if (std::isfinite(characterWidth) && characterWidth > 0) {
    drawingScaleMin_ = 1.0F / characterWidth;
  }
  setLimits();
  setScale(drawingScale_);
  setOrigin(static_cast<double>(visibleOrigin_));
}

void MapView::setTargetLength(std::int64_t targetLength) {
  targetLength_ = std::max<std::int64_t>(0, targetLength);
  setLimits();
  zoom(ZoomMode::WholeTarget);
}

void MapView::resize(std::int64_t lastWindowWidth, std::int64_t newWindowWidth,
                     std::int64_t newMapWidth) {
  double scale = drawingScale_;
  // Before the first layout a width may still be 0: there is no stretch to keep then.
  if (lastWindowWidth > 0 && newWindowWidth > 0) {
    scale = scale * static_cast<double>(lastWindowWidth) / static_cast<double>(newWindowWidth);
  }
  mapWidth_ = std::max<std::int64_t>(0, newMapWidth);
  setLimits();
  setScale(scale);
  setOrigin(static_cast<double>(visibleOrigin_));
}

void MapView::zoom(ZoomMode mode, const TargetSelection& selection) {
  const bool selected = selection.length > 0;
  const double width = static_cast<double>(mapWidth_);
  switch (mode) {
    case ZoomMode::In: {
      const double oldSpan = visibleSpan();
      setScale(std::max(drawingScale_ / 2.0F, drawingScaleMin_));
      if (selected) {
        centreOn(selection);
      } else {
        // Moving the left edge by half the span given up keeps the centre where it was: half
        // the new view when the scale halves, nothing when full zoom is already reached.
        setOrigin(static_cast<double>(visibleOrigin_) + std::trunc((oldSpan - visibleSpan()) / 2));
      }
      break;
    }
    case ZoomMode::Out:
      setScale(std::min(scaleMax_, drawingScale_ * 2.0F));
      if (selected) {
        centreOn(selection);
      } else {
        setOrigin(std::max(1.0, static_cast<double>(visibleOrigin_) - visibleSpan() / 2));
      }
      break;
    case ZoomMode::Full: {
      // The old centre becomes the new left edge.
      const double lastOrigin =
          std::trunc(static_cast<double>(targetLength_) - drawingScaleMin_ * width);
      const double oldCentre = static_cast<double>(visibleOrigin_) + drawingScale_ * width / 2;
      setScale(drawingScaleMin_);
      setOrigin(std::min(lastOrigin, std::max(1.0, oldCentre)));
      break;
    }
    case ZoomMode::WholeTarget:
      setScale(mapWidth_ > 0 ? static_cast<double>(targetLength_) / width : scaleMax_);
      setOrigin(1);
      break;
    case ZoomMode::Redraw:
      setOrigin(static_cast<double>(visibleOrigin_));
      break;
  }
}

void MapView::scrollTo(std::int64_t origin) { setOrigin(static_cast<double>(origin)); }

void MapView::scrollByWheel(std::int64_t delta) {
  const double distance = static_cast<double>(delta) * static_cast<double>(delta) * drawingScale_;
  const double origin = static_cast<double>(visibleOrigin_);
  setOrigin(delta > 0 ? origin + distance : origin - distance);
}

std::int64_t MapView::nucleotideVisibleNumber() const {
  return static_cast<std::int64_t>(visibleSpan());
}

std::int64_t MapView::visibleEnd() const {
  return static_cast<std::int64_t>(visibleSpan() + static_cast<double>(visibleOrigin_) + 1);
}

std::optional<std::int64_t> MapView::positionAt(double x) const {
  if (!hasSomethingToDraw()) return std::nullopt;
  const auto position =
      static_cast<std::int64_t>(x * drawingScale_ + static_cast<double>(visibleOrigin_));
  return std::clamp<std::int64_t>(position, 1, targetLength_);
}

double MapView::xOf(std::int64_t position) const {
  return static_cast<double>(position - visibleOrigin_) / drawingScale_;
}

MapScrollRange MapView::scrollRange() const {
  MapScrollRange range;
  range.pageStep = nucleotideVisibleNumber();
  range.maximum = std::max(range.minimum, targetLength_ - range.pageStep);
  range.value = visibleOrigin_;
  return range;
}

TargetSelection MapView::dragSelection(double downX, std::optional<double> dragX) const {
  TargetSelection selection;
  const double left = dragX ? std::min(downX, *dragX) : downX;
  const std::optional<std::int64_t> first = positionAt(left);
  if (!first) return selection;
  selection.start = *first - 1;  // the editor counts from 0
  if (dragX) {
    const auto length = static_cast<std::int64_t>(std::abs(*dragX - downX) * drawingScale_);
    selection.length = std::min(length, targetLength_ - selection.start);
  }
  return selection;
}

SelectionBand MapView::selectionBand(const TargetSelection& selection, std::int64_t mapLeft) const {
  const std::int64_t mapRight = mapLeft + mapWidth_;
  const auto start = static_cast<std::int64_t>(
      static_cast<double>(mapLeft) +
      static_cast<double>(selection.start + 1 - visibleOrigin_) / drawingScale_);
  SelectionBand band;
  band.left = std::clamp(start, mapLeft, mapRight);
  if (selection.length <= 0) return band;
  const std::int64_t end =
      start + std::llround(static_cast<double>(selection.length) / drawingScale_);
  // A selection wholly before or after the view leaves an empty band, not a negative one.
  band.width = std::max<std::int64_t>(0, std::min(end, mapRight) - band.left);
  return band;
}

void MapView::setLimits() {
  // The whole target at once, but never finer than full zoom: a target shorter than the
  // map holds at full zoom, and no target or no width gives full zoom, not a scale of 0.
  double whole = 0;
  if (mapWidth_ > 0) whole = static_cast<double>(targetLength_) / static_cast<double>(mapWidth_);
  scaleMax_ = std::max(drawingScaleMin_, static_cast<float>(whole));
}

void MapView::zoomToStretch(double x1, double x2) {
  if (!hasSomethingToDraw() || std::abs(x2 - x1) < 1) return;
  const double first = static_cast<double>(visibleOrigin_) + std::min(x1, x2) * drawingScale_;
  const double bases = std::abs(x2 - x1) * drawingScale_;
  setScale(bases / static_cast<double>(mapWidth_));
  // At a limit the stretch keeps its centre in the middle of the view. Rounded, as the
  // float scale leaves a view a hair wider than the stretch.
  setOrigin(std::round(first + (bases - visibleSpan()) / 2));
}

void MapView::setScale(double scale) {
  if (!std::isfinite(scale)) scale = scaleMax_;
  drawingScale_ = std::clamp(static_cast<float>(scale), drawingScaleMin_, scaleMax_);
}

void MapView::setOrigin(double origin) {
  // The last origin leaves the end of the target at the right edge of the map.
  const double last = std::max(1.0, std::trunc(static_cast<double>(targetLength_) - visibleSpan()));
  if (!std::isfinite(origin)) origin = 1;
  visibleOrigin_ = static_cast<std::int64_t>(std::clamp(std::trunc(origin), 1.0, last));
}

void MapView::centreOn(const TargetSelection& selection) {
  const double centre =
      std::trunc(static_cast<double>(selection.start) + static_cast<double>(selection.length) / 2);
  const double origin = std::max(1.0, centre - visibleSpan() / 2);
  setOrigin(std::min(static_cast<double>(targetLength_) - visibleSpan(), origin));
}

}  // namespace quillon
