/*
 * Draws a PCR run's match symbols over the map strip and turns mouse moves and clicks into hover,
 * flash and selection. Symbol positions are recomputed from the view on every paint, hover and
 * click, so they follow zooms and scrolls with no cached layout; a match's place in the placement
 * vector is its index minus one. Hovering starts a timer whose ticks advance the flash animation
 * and ask for repaints. stopHover ends it, and leaving, new results, a move off the symbols and
 * results that shrank under the hover all go through it.
 */
#include "ui/map/match_symbols_overlay.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QToolTip>
#include <algorithm>

#include "engine/session/pcr_results.h"
#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

// Opacity percent to alpha, truncated: 50 % gives 12750 / 100 = 127.
QColor qtColor(RgbColor color, Opacity opacity = {}) {
  return QColor(color.red, color.green, color.blue, opacity.percent() * 255 / 100);
}

RgbColor rgbOf(const RGBColor& color) { return {color.red, color.green, color.blue}; }

// A symbol is drawn smaller than its square unless hovered; it shrinks towards the middle of
// its triangle so that the tip still points at the site.
constexpr double kShapeCentreX = 6.0;
constexpr double kShapeCentreY = 10.0;

// The path starts at the first segment's start and then follows only each segment's end point, so
// the outline is taken as one closed chain.
void drawFigure(QPainter& painter, const FigureShape& figure, QPointF at) {
  if (figure.segments.empty()) return;
  QPainterPath path(QPointF(figure.segments.front().x, figure.segments.front().y));
  for (const FigureSegment& segment : figure.segments) path.lineTo(segment.x2, segment.y2);
  path.closeSubpath();
  painter.save();
  // Scales about (kShapeCentreX, kShapeCentreY) from the symbol's top left. With scale 0.5 the
  // figure's point (0, 0) lands at at + (6, 10) - (3, 5) = at + (3, 5).
  painter.translate(at + QPointF(kShapeCentreX, kShapeCentreY));
  painter.scale(figure.scale, figure.scale);
  painter.translate(-kShapeCentreX, -kShapeCentreY);
  QPen pen(qtColor(figure.borderColor, figure.border));
  pen.setWidthF(figure.borderWidth);
  painter.setPen(pen);
  painter.setBrush(qtColor(figure.fillColor, figure.fill));
  painter.drawPath(path);
  painter.restore();
}

}  // namespace

MatchSymbolsOverlay::MatchSymbolsOverlay(QObject* parent) : QObject(parent) {
  timer_.setInterval(FlashAnimation::kPeriodMs);
  connect(&timer_, &QTimer::timeout, this, &MatchSymbolsOverlay::onTick);
}

void MatchSymbolsOverlay::setResults(PcrResults* results) {
  stopHover();
  results_ = results;
  emit repaintNeeded();
}

SymbolPlacement MatchSymbolsOverlay::placementOf(const PcrResults& results, std::int64_t index,
                                                 const MapView& view, QSize stripSize) {
  const PrimerMatchQueueElement& match = results.match(index);
  // In the strip's own coordinates the map starts at 0.
  return placeMatchSymbol(
      view, 0, 0, stripSize.height(),
      {results.isForward(index), match.targetStartMatch, std::ssize(match.sequence)});
}

std::vector<SymbolPlacement> MatchSymbolsOverlay::placements(const MapView& view,
                                                             QSize stripSize) const {
  std::vector<SymbolPlacement> symbols;
  if (!results_) return symbols;
  symbols.reserve(static_cast<std::size_t>(results_->matchCount()));
  // Matches are numbered from 1; placement i - 1 belongs to match i.
  for (std::int64_t i = 1; i <= results_->matchCount(); ++i) {
    symbols.push_back(placementOf(*results_, i, view, stripSize));
  }
  return symbols;
}

bool MatchSymbolsOverlay::isFlashed(std::int64_t index) const {
  const auto& targets = flash_.targets();
  // A stale flash target counts only while the timer runs, so a stopped flash draws no coloured
  // border.
  return timer_.isActive() && std::find(targets.begin(), targets.end(), index) != targets.end();
}

QColor MatchSymbolsOverlay::borderColorOf(std::int64_t index) const {
  return isFlashed(index) ? qtColor(flash_.color()) : QColor(Qt::black);
}

void MatchSymbolsOverlay::paint(QPainter& painter, const MapView& view, QSize stripSize) {
  if (!results_ || !view.hasSomethingToDraw()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const std::vector<SymbolPlacement> symbols = placements(view, stripSize);
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (!symbols[i].visible) continue;
    // Flash, selection and weakness choose the style. The border colour is passed on as RGB bytes,
    // with its alpha dropped.
    const auto index = static_cast<std::int64_t>(i) + 1;
    const SymbolStyle style = matchSymbolStyle(isFlashed(index), results_->isSelectedMatch(index),
                                               results_->isWeak(index));
    const QColor border = borderColorOf(index);
    const FigureShape figure = matchSymbolFigure(
        results_->isForward(index), rgbOf(results_->matchColor(index)),
        {static_cast<std::uint8_t>(border.red()), static_cast<std::uint8_t>(border.green()),
         static_cast<std::uint8_t>(border.blue())},
        style);
    drawFigure(
        painter, figure,
        QPointF(static_cast<double>(symbols[i].origin), static_cast<double>(symbols[i].top)));
  }
  painter.restore();
}

bool MatchSymbolsOverlay::hover(QPoint position, const MapView& view, QSize stripSize) {
  if (!results_) return false;
  const std::vector<SymbolPlacement> symbols = placements(view, stripSize);
  const std::optional<std::size_t> under = symbolAt(symbols, position.x(), position.y());
  // Off every symbol: ends a hover if there was one and returns false, so the strip shows its
  // position tag again.
  if (!under) {
    if (flash_.hovered() != 0) stopHover();
    return false;
  }
  const auto index = static_cast<std::int64_t>(*under) + 1;
  // Moving within the same symbol does nothing, so the flash is not restarted on every mouse move.
  if (index != flash_.hovered()) {
    const SymbolPlacement& symbol = symbols[*under];
    startHover(index, QPoint(static_cast<int>(symbol.origin), static_cast<int>(symbol.top)));
  }
  return true;
}

void MatchSymbolsOverlay::startHover(std::int64_t index, QPoint symbolTopLeft) {
  // Only brothers inside 1..matchCount are flashed, so the flash never names a match the results
  // do not hold.
  flash_.reinit(index);
  for (const std::int64_t brother : results_->match(index).brothers.indexes()) {
    if (brother >= 1 && brother <= results_->matchCount()) flash_.addBro(brother);
  }
  // A record outside any primer's range still flashes itself.
  if (flash_.targets().empty()) flash_.addBro(index);
  timer_.start();
  const QString line = qt(results_->matchHoverLine(index));
  emit hoverLineChanged(line);
  emit hoveredMatchChanged(index, results_->isForward(index));
  if (toolTipWidget_) {
    // Beside the symbol, clear of the pointer: a tip under the pointer would take the mouse
    // from the map, which would end the hover at once.
    const int gap = kMatchSymbolSize + 2;
    // Forward symbols get the tip above and to the right, reverse ones below and to the right,
    // each kMatchSymbolSize + 2 pixels off the symbol's top left.
    const QPoint at = symbolTopLeft + QPoint(gap, results_->isForward(index) ? -gap : gap);
    QToolTip::showText(toolTipWidget_->mapToGlobal(at), line, toolTipWidget_);
  }
  emit repaintNeeded();
}

void MatchSymbolsOverlay::stopHover() {
  // The timer and flash are always reset. Signals go out only when something was hovered, so
  // calling this while idle (as setResults does) sends no hover signals.
  const bool wasHovering = flash_.hovered() != 0 || timer_.isActive();
  timer_.stop();
  flash_.clear();
  if (!wasHovering) return;
  if (toolTipWidget_) QToolTip::hideText();
  emit hoverLineChanged(QString());
  // Index 0 tells listeners the mouse left the symbols; the direction is ignored then.
  emit hoveredMatchChanged(0, true);
  emit repaintNeeded();
}

void MatchSymbolsOverlay::leave() { stopHover(); }

bool MatchSymbolsOverlay::click(QPoint position, const MapView& view, QSize stripSize) {
  if (!results_) return false;
  const std::vector<SymbolPlacement> symbols = placements(view, stripSize);
  const std::optional<std::size_t> under = symbolAt(symbols, position.x(), position.y());
  if (!under) return false;
  const auto index = static_cast<std::int64_t>(*under) + 1;
  // The selection is changed in the results before the signals, so receivers already see the new
  // selected match.
  results_->selectMatch(index);
  emit repaintNeeded();
  emit matchClicked(index);
  return true;
}

void MatchSymbolsOverlay::onTick() {
  // Results emptied behind the overlay's back: nothing is left to flash.
  if (!results_ || results_->empty() || flash_.hovered() > results_->matchCount()) {
    stopHover();
    return;
  }
  flash_.tick();
  emit repaintNeeded();
}

}  // namespace quillon::ui
