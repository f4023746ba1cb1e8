/*
 * Maps the font names of text shapes to Qt fonts and measures texts in those same fonts, so
 * laid-out positions agree with what painting draws.
 */
#include "ui/map/qt_text_measurer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QString>
#include <cmath>

namespace quillon::ui {

QFont qtFont(const StringShape& text) {
  QFont font;
  const QString family = QString::fromStdString(text.textFont);
  if (family.compare("Courier", Qt::CaseInsensitive) == 0 ||
      family.compare("Monaco", Qt::CaseInsensitive) == 0) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  } else if (family.compare("Geneva", Qt::CaseInsensitive) == 0 || family.isEmpty()) {
    font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else {
    font = QFont(family);
  }
  // The size is rounded to whole pixels and kept at least 1, e.g. 0.4 gives 0 and then 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(text.textSize))));
  font.setBold(text.bold);
  font.setItalic(text.italic);
  return font;
}

// Returns the advance width, ascent and descent of the shape's text in its Qt font.
TextExtent QtTextMeasurer::measure(const StringShape& text) const {
  const QFontMetricsF metrics(qtFont(text));
  return TextExtent{metrics.horizontalAdvance(QString::fromStdString(text.text)), metrics.ascent(),
                    metrics.descent()};
}

}  // namespace quillon::ui
