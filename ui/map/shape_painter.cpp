/*
 * Paints a tree of shape groups with QPainter, the on-screen counterpart of the picture writers.
 * paintShapes starts at the root group's offset, and ShapePainter visits each member by kind.
 * Nested groups add their own x and y to the offset before their members are painted, so every
 * shape is placed relative to its enclosing groups.
 */
#include "ui/map/shape_painter.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <variant>

#include "engine/display/text_placement.h"
#include "ui/map/qt_text_measurer.h"

namespace quillon::ui {
namespace {

QColor qtColor(RgbColor color, Opacity opacity) {
  // Alpha rounded to nearest: 50 % gives (12750 + 50) / 100 = 128.
  return QColor(color.red, color.green, color.blue, (opacity.percent() * 255 + 50) / 100);
}

// A stroke of width 0 or fully transparent draws nothing, as in the written pictures.
QPen strokeOf(RgbColor color, Opacity opacity, double width) {
  if (width <= 0 || opacity.percent() == 0) return Qt::NoPen;
  // Flat ends: a line from x to x2 covers exactly x to x2, so stretches of the map line meet
  // without overlapping.
  return QPen(qtColor(color, opacity), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

class ShapePainter {
 public:
  ShapePainter(QPainter& painter, const TextMeasurer& measurer)
      : painter_(painter), measurer_(measurer) {}

  void paintMembers(const Obj2DConverter& group, QPointF offset) {
    for (const Shape& member : group.members()) {
      // std::visit picks the paint overload for the member's kind, including nested groups, which
      // recurse.
      std::visit([&](const auto& shape) { paint(shape, offset); }, member.kind());
    }
  }

 private:
  void paint(const Obj2DConverter& nested, QPointF offset) {
    paintMembers(nested, offset + QPointF(nested.x, nested.y));
  }

  void paint(const CurveShape& line, QPointF offset) {
    const QPen pen = strokeOf(line.borderColor, line.border, line.borderWidth);
    if (pen.style() == Qt::NoPen) return;
    painter_.setPen(pen);
    painter_.drawLine(QLineF(offset + QPointF(line.x, line.y), offset + QPointF(line.x2, line.y2)));
  }

  void paint(const RectShape& rect, QPointF offset) {
    // Placed by its centre, on whole pixels as the writers place it.
    const QRectF area(offset.x() + rect.x - half(rect.width),
                      offset.y() + rect.y - half(rect.height), rect.width, rect.height);
    painter_.setPen(strokeOf(rect.borderColor, rect.border, rect.borderWidth));
    painter_.setBrush(rect.fill.percent() == 0 ? QBrush(Qt::NoBrush)
                                               : QBrush(qtColor(rect.fillColor, rect.fill)));
    painter_.drawRect(area);
  }

  void paint(const FigureShape& figure, QPointF offset) {
    if (figure.segments.empty()) return;
    // The outline's points are scaled about the figure's own origin, then shifted.
    const auto point = [&](double x, double y) {
      // Unlike the overlay's symbols, figures here are scaled about their own origin before the
      // offset is added.
      return offset + QPointF(x * figure.scale, y * figure.scale);
    };
    QPainterPath outline;
    outline.moveTo(point(figure.segments.front().x, figure.segments.front().y));
    for (const FigureSegment& segment : figure.segments) {
      // A segment that does not start where the previous one ended is joined to it by a line, so
      // the outline stays one path.
      if (outline.currentPosition() != point(segment.x, segment.y)) {
        outline.lineTo(point(segment.x, segment.y));
      }
      outline.lineTo(point(segment.x2, segment.y2));
    }
    outline.closeSubpath();
    painter_.setPen(strokeOf(figure.borderColor, figure.border, figure.borderWidth));
    painter_.setBrush(figure.fill.percent() == 0 ? QBrush(Qt::NoBrush)
                                                 : QBrush(qtColor(figure.fillColor, figure.fill)));
    painter_.drawPath(outline);
  }

  void paint(const StringShape& text, QPointF offset) {
    if (text.text.empty()) return;
    // The origin comes from the same measurer's extent, so alignment matches how the writers
    // placed the text.
    const TextOrigin origin = placeText(text, measurer_.measure(text));
    painter_.setFont(qtFont(text));
    painter_.setPen(qtColor(text.fillColor, text.fill));
    painter_.drawText(offset + QPointF(origin.left, origin.baseline),
                      QString::fromStdString(text.text));
  }

  QPainter& painter_;
  const TextMeasurer& measurer_;
};

}  // namespace

void paintShapes(QPainter& painter, const Obj2DConverter& group, const TextMeasurer& measurer,
                 QPointF offset) {
  // Save and restore keep the pen, brush and font set by the shapes from leaking into the caller's
  // painter.
  painter.save();
  ShapePainter(painter, measurer).paintMembers(group, offset + QPointF(group.x, group.y));
  painter.restore();
}

}  // namespace quillon::ui
