/*
 * Draws one horizontal bar per amplicon of a PcrResults, one bar per row, in a vertically
 * scrolling area with its scroll bar on the right edge. setResults installs the results and their
 * row order. relayout then computes each bar's horizontal extent from its two primer matches on
 * the current MapView. Painting and hit testing do nothing while extents_ and rowOrder_ differ in
 * size. rowOrder_ maps a row to a 1-based amplicon index, extents_ holds entry index - 1, and
 * barOnRow joins the two with the scroll offset. Hover and left clicks map the pointer back to an
 * amplicon through the same rows, then emit hoverLineChanged or ampliconClicked.
 */
#include "ui/map/amplicon_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "engine/display/map_view.h"
#include "engine/session/pcr_results.h"
#include "ui/widgets/qt_text.h"

namespace quillon::ui {
namespace {

QColor qtColor(RgbColor color) { return QColor(color.red, color.green, color.blue); }

// The bars' rows scroll by whole rows.
constexpr int kRowStep = static_cast<int>(kAmpliconRowStep);

}  // namespace

// The range stays 0 to 0 until results give rows, and every scroll change repaints.
AmpliconArea::AmpliconArea(QWidget* parent) : QWidget(parent), scrollBar_(new QScrollBar(this)) {
  setObjectName("GraphicArea");
  scrollBar_->setObjectName("ScrollBar1");
  scrollBar_->setOrientation(Qt::Vertical);
  scrollBar_->setRange(0, 0);
  scrollBar_->setSingleStep(kRowStep);
  // Tracking delivers move events with no button pressed, which hover needs.
  setMouseTracking(true);
  setAutoFillBackground(true);
  connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { update(); });
}

// A null results pointer empties the rows. Extents are cleared, so nothing is drawn until
// relayout. hovered_ is reset directly, without emitting hoverLineChanged.
void AmpliconArea::setResults(PcrResults* results) {
  results_ = results;
  rowOrder_ = results_ ? ampliconRowOrder(results_->amplicons()) : std::vector<std::int64_t>{};
  extents_.clear();
  hovered_ = 0;
  scrollBar_->setValue(0);
  updateScrollRange();
  update();
}

void AmpliconArea::relayout(const MapView& view, int mapLeft) {
  extents_.clear();
  if (results_) {
    // A rebuild of the amplicons may have changed their number: the rows start over.
    if (std::ssize(rowOrder_) != results_->ampliconCount()) {
      rowOrder_ = ampliconRowOrder(results_->amplicons());
    }
    extents_.reserve(static_cast<std::size_t>(results_->ampliconCount()));
    for (const AmplificationClass& amplicon : results_->amplicons()) {
      // Places a match's symbol on the map with zero offsets and keeps only its origin.
      const auto place = [&](std::int64_t match) {
        const PrimerMatchQueueElement& record = results_->match(match);
        return placeMatchSymbol(view, mapLeft, 0, 0,
                                {results_->isForward(match), record.targetStartMatch,
                                 std::ssize(record.sequence)})
            .origin;
      };
      // Extents follow the order of amplicons(), and barOnRow reads extents_[index - 1], so the
      // n-th amplicon here is the one that index n in rowOrder_ names.
      extents_.push_back(ampliconBarBounds(place(amplicon.PrimerF), place(amplicon.PrimerB),
                                           mapLeft, view.mapWidth(), 0, 0));
    }
  }
  updateScrollRange();
  update();
}

void AmpliconArea::regroupFor(std::int64_t matchIndex, bool forward) {
  // Index 0 means no match and leaves the order as it is.
  if (!results_ || matchIndex == 0) return;
  rowOrder_ = ampliconRowOrder(results_->amplicons(), HoveredMatch{matchIndex, forward});
  // The hovered match's amplicons are on the first rows: show them.
  scrollBar_->setValue(scrollBar_->minimum());
  update();
}

// The width left for bars beside the scroll bar, never negative.
int AmpliconArea::barsWidth() const {
  return std::max(0, width() - scrollBar_->sizeHint().width());
}

// The last row's bar ends at kTemplateTop + rows * kRowStep + kAmpliconBarHeight. The scroll range
// is how far that lies below the area's bottom, 0 when every bar fits. A page is at least one row.
void AmpliconArea::updateScrollRange() {
  const int rows = static_cast<int>(rowOrder_.size());
  const int lastBottom = kTemplateTop + rows * kRowStep + static_cast<int>(kAmpliconBarHeight);
  scrollBar_->setRange(0, std::max(0, lastBottom - height()));
  scrollBar_->setPageStep(std::max(kRowStep, height()));
}

// Row r's bar top is kTemplateTop + (r + 1) * kAmpliconRowStep minus the scroll, so row 0 already
// sits one step below kTemplateTop. Only the top is set here; left and width come from the
// extents.
BarBounds AmpliconArea::barOnRow(std::size_t row) const {
  const std::int64_t index = rowOrder_[row];
  BarBounds bar = extents_[static_cast<std::size_t>(index - 1)];
  bar.top =
      kTemplateTop + static_cast<std::int64_t>(row + 1) * kAmpliconRowStep - scrollBar_->value();
  return bar;
}

// Gives nothing when the layout is out of date, when the amplicon has no row, or when its bar is
// scrolled out of sight.
std::optional<BarBounds> AmpliconArea::visibleBar(std::int64_t index) const {
  if (extents_.size() != rowOrder_.size()) return std::nullopt;
  const auto row = std::find(rowOrder_.begin(), rowOrder_.end(), index);
  if (row == rowOrder_.end()) return std::nullopt;
  const BarBounds bar = barOnRow(static_cast<std::size_t>(row - rowOrder_.begin()));
  if (!barVisible(bar, 0, height())) return std::nullopt;
  return bar;
}

void AmpliconArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(QRect(0, 0, barsWidth(), height()), palette().base());
  // A stale or empty layout leaves only the background.
  if (!results_ || extents_.size() != rowOrder_.size() || rowOrder_.empty()) return;
  painter.setClipRect(QRect(0, 0, barsWidth(), height()));
  // Only the rows in sight: from the first whose top is in the area to the last whose
  // bottom is.
  const int scroll = scrollBar_->value();
  // Integer division goes back from the scroll offset to a row near the top edge, one row before
  // it and clamped to 0. The loop stops at the first row whose top is below the bottom edge.
  const int firstRow = std::max(0, (scroll - kTemplateTop + kRowStep - 1) / kRowStep - 1);
  for (auto row = static_cast<std::size_t>(firstRow); row < rowOrder_.size(); ++row) {
    const BarBounds bar = barOnRow(row);
    if (bar.top > height()) break;
    if (!barVisible(bar, 0, height())) continue;
    const std::int64_t index = rowOrder_[row];
    const QColor colour =
        qtColor(ampliconBarColor(index == hovered_, results_->isSelectedAmplicon(index)));
    QPen pen(colour);
    // The pen's thickness follows the amplicon's score. Flat caps end the line exactly at its two
    // x positions.
    pen.setWidth(ampliconBarThickness(results_->ampliconScore(index)));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The line runs through the middle of the bar's height, starting 2 px in from its left.
    const auto y = static_cast<int>(bar.top) + static_cast<int>(kAmpliconBarHeight) / 2;
    painter.drawLine(static_cast<int>(bar.left) + 2, y, static_cast<int>(bar.left + bar.width), y);
  }
}

std::optional<BarBounds> AmpliconArea::barExtent(std::int64_t index) const {
  // Amplicon indices are 1-based; 0 and indices past the extents give nothing.
  if (index < 1 || index > std::ssize(extents_)) return std::nullopt;
  return extents_[static_cast<std::size_t>(index - 1)];
}

// Undoes barOnRow: the point is moved into content coordinates, divided by the row step and
// reduced by one, because row r starts at (r + 1) steps. A content y of 2.5 steps is row 1. A
// point below the bar's height, in the gap before the next row, or outside the bar's left-to-right
// span gives 0.
std::int64_t AmpliconArea::ampliconAt(QPoint position) const {
  if (!results_ || extents_.size() != rowOrder_.size()) return 0;
  const int y = position.y() + scrollBar_->value() - kTemplateTop;
  const int row = y / kRowStep - 1;
  if (y < 0 || row < 0 || row >= std::ssize(rowOrder_)) return 0;
  const BarBounds bar = barOnRow(static_cast<std::size_t>(row));
  if (!barVisible(bar, 0, height())) return 0;
  if (position.y() >= bar.top + kAmpliconBarHeight) return 0;
  if (position.x() < bar.left || position.x() > bar.left + bar.width) return 0;
  return rowOrder_[static_cast<std::size_t>(row)];
}

void AmpliconArea::setHovered(std::int64_t index) {
  // The same index emits nothing again. Index 0 hides the tooltip and sends an empty line.
  if (index == hovered_) return;
  hovered_ = index;
  if (index == 0) {
    QToolTip::hideText();
    emit hoverLineChanged(QString());
  } else {
    emit hoverLineChanged(qt(results_->ampliconHoverLine(index)));
  }
  update();
}

void AmpliconArea::mouseMoveEvent(QMouseEvent* event) {
  // The tooltip is shown again on each move over a bar, so it follows the pointer.
  const std::int64_t index = ampliconAt(event->position().toPoint());
  setHovered(index);
  if (index != 0) {
    QToolTip::showText(event->globalPosition().toPoint(), qt(results_->ampliconToolTip(index)),
                       this);
  }
}

void AmpliconArea::mousePressEvent(QMouseEvent* event) {
  // Only a left click on a bar acts. The selection is made in the results and repainted before the
  // signal goes out.
  if (event->button() != Qt::LeftButton) return;
  const std::int64_t index = ampliconAt(event->position().toPoint());
  if (index == 0) return;
  results_->selectAmplicon(index);
  update();
  emit ampliconClicked(index);
}

void AmpliconArea::leaveEvent(QEvent*) { setHovered(0); }

// The scroll bar is pinned to the right edge at full height. The range is recomputed because it
// depends on the area's height.
void AmpliconArea::resizeEvent(QResizeEvent*) {
  const int barWidth = scrollBar_->sizeHint().width();
  scrollBar_->setGeometry(width() - barWidth, 0, barWidth, height());
  updateScrollRange();
}

void AmpliconArea::wheelEvent(QWheelEvent* event) {
  // Each 120 units of wheel angle scrolls one row. Integer division makes smaller deltas scroll
  // nothing, and the scroll bar keeps the value within its range.
  scrollBar_->setValue(scrollBar_->value() - event->angleDelta().y() / 120 * kRowStep);
  event->accept();
}

}  // namespace quillon::ui
