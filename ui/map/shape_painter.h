#pragma once

#include <QPointF>

#include "engine/display/obj2d_converter.h"
#include "engine/display/text_measurer.h"

class QPainter;

namespace quillon::ui {

// Draws `group` on screen as the picture writers write it: members in order, each nested
// group shifted by its own position, opacities as alpha, texts placed by their alignments.
// `offset` is where the group's (0, 0) falls on the painter.
void paintShapes(QPainter& painter, const Obj2DConverter& group, const TextMeasurer& measurer,
                 QPointF offset = {});

}  // namespace quillon::ui
