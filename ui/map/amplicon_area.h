#pragma once

#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/display/match_symbols.h"

namespace quillon {
class PcrResults;
class MapView;
}  // namespace quillon

namespace quillon::ui {

// The amplicon area under the map strips: one horizontal bar per amplicon of the run, from its
// forward primer's symbol to its reverse primer's, one row each, with a vertical scroll bar
// ("ScrollBar1") when the rows do not fit. Strong amplicons are drawn thicker, the selected one
// in its own colour. Hovering a primer's symbol brings that match's amplicons to the top rows.
//
// The bars are laid out from the map's view (relayout, after a zoom, a scroll, a resize or a
// rebuild of the amplicons) and only the rows in sight are painted or scored, so a run with
// thousands of amplicons stays fluid.
class AmpliconArea : public QWidget {
  Q_OBJECT

 public:
  explicit AmpliconArea(QWidget* parent = nullptr);

  // The run to show, or null for none; the rows go back to index order and the scroll bar to
  // the top. Call relayout next.
  void setResults(PcrResults* results);
  // Places the bars for the map's current view; the map's left edge is `mapLeft` in this
  // widget's coordinates. Keeps the current row order.
  void relayout(const MapView& view, int mapLeft);

  QScrollBar* scrollBar() const { return scrollBar_; }
  // The amplicons from the top row down.
  const std::vector<std::int64_t>& rowOrder() const { return rowOrder_; }
  // Where amplicon `index` is drawn now, in this widget's coordinates; none when out of sight.
  std::optional<BarBounds> visibleBar(std::int64_t index) const;
  // The horizontal extent of amplicon `index` from its symbols, in this widget's coordinates,
  // whatever its row; none for an index out of range.
  std::optional<BarBounds> barExtent(std::int64_t index) const;
  // The amplicon under the mouse, or 0.
  std::int64_t hoveredAmplicon() const { return hovered_; }
  // Top of the row before the first: row r lies r x kAmpliconRowStep below it.
  static constexpr int kTemplateTop = -7;

 public slots:
  // The match under the mouse on the map changed: its amplicons move to the top rows, shortest
  // first. Index 0 (the mouse left) keeps the rows as they are, so the user can reach them.
  void regroupFor(std::int64_t matchIndex, bool forward);

 signals:
  void ampliconClicked(std::int64_t index);
  // "F+B (size nucl., GC%GC)" of the bar under the mouse; empty when it leaves the bars.
  void hoverLineChanged(const QString& line);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int barsWidth() const;
  void updateScrollRange();
  // The bar at a row, in this widget's coordinates (scrolled).
  BarBounds barOnRow(std::size_t row) const;
  std::int64_t ampliconAt(QPoint position) const;
  void setHovered(std::int64_t index);

  PcrResults* results_ = nullptr;
  QScrollBar* scrollBar_;
  std::vector<std::int64_t> rowOrder_;
  // Per amplicon (index - 1): the horizontal extent from the symbols' origins.
  std::vector<BarBounds> extents_;
  std::int64_t hovered_ = 0;
};

}  // namespace quillon::ui
