#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "engine/display/match_symbols.h"
#include "ui/map/map_overlay.h"

namespace quillon {
class PcrResults;
}

namespace quillon::ui {

// The match symbols of a PCR run over the map strip: forward triangles above the target line,
// reverse ones below it, in their primer family's colour. Hovering a symbol flashes the border
// of every symbol of the same primer and tells which match is hovered, so the amplicon area
// can bring its amplicons to the top; a click selects the match and says which.
//
// The overlay reads the results it is given and never owns them. When the window clears or
// replaces them it calls setResults again, which stops the flash: a flash that outlived its
// symbols would go on reading matches that are gone.
class MatchSymbolsOverlay : public QObject, public MapOverlay {
  Q_OBJECT

 public:
  explicit MatchSymbolsOverlay(QObject* parent = nullptr);

  // The run to show, or null for none. Also after the results were cleared or rebuilt.
  void setResults(PcrResults* results);
  // The widget the symbols' tooltips belong to (the map strip); none shows no tooltip.
  void setToolTipWidget(QWidget* widget) { toolTipWidget_ = widget; }

  void paint(QPainter& painter, const MapView& view, QSize stripSize) override;
  bool hover(QPoint position, const MapView& view, QSize stripSize) override;
  void leave() override;
  bool click(QPoint position, const MapView& view, QSize stripSize) override;

  // Where match `index` is drawn in a strip of `stripSize`.
  static SymbolPlacement placementOf(const PcrResults& results, std::int64_t index,
                                     const MapView& view, QSize stripSize);

  // The hovered match, or 0.
  std::int64_t hoveredMatch() const { return flash_.hovered(); }
  bool isFlashing() const { return timer_.isActive(); }
  const FlashAnimation& flash() const { return flash_; }
  // The border colour match `index` is drawn with now: the flash colour while its primer is
  // hovered, black otherwise.
  QColor borderColorOf(std::int64_t index) const;

 signals:
  // A match symbol was clicked; it is now the selected match.
  void matchClicked(std::int64_t index);
  // The mouse entered match `index` (its direction given), or left the symbols (index 0).
  void hoveredMatchChanged(std::int64_t index, bool forward);
  // "ID (start)" of the hovered match; empty when the mouse leaves.
  void hoverLineChanged(const QString& line);
  // The symbols' look changed (a flash step, a hover, a selection): repaint the strip.
  void repaintNeeded();

 private:
  void startHover(std::int64_t index, QPoint symbolTopLeft);
  void stopHover();
  void onTick();
  bool isFlashed(std::int64_t index) const;
  std::vector<SymbolPlacement> placements(const MapView& view, QSize stripSize) const;

  PcrResults* results_ = nullptr;
  QPointer<QWidget> toolTipWidget_;
  FlashAnimation flash_;
  QTimer timer_;
};

}  // namespace quillon::ui
