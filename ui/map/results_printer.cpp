/*
 * Prints a composed results page or writes it as a PICT, SVG or JPEG file. Every on-screen
 * rendering goes through the SVG writer and QSvgRenderer, and the PICT and SVG files come from the
 * same vector shapes, so printer, bitmap and vector output come from one description of the page.
 * Failures are shown to the user through the dialogs and reported as an Outcome.
 */
#include "ui/map/results_printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/display/pict_writer.h"
#include "engine/display/svg_writer.h"
#include "engine/io/file_io.h"
#include "engine/texts/localized_texts.h"
#include "engine/user_error.h"
#include "ui/dialogs/user_dialogs.h"
#include "ui/widgets/qt_text.h"

namespace quillon::ui {

namespace {

// The message of a picture file that cannot be created, as the application has always
// worded it.
constexpr const char* kPictNotCreated = "probleme pour créér le fichier";

QString translated(const char* text) { return QCoreApplication::translate("ResultsPrinter", text); }

QRectF frameOf(const PrintPage& page) {
  return QRectF(0, 0, page.shapes.imageWidth, page.shapes.imageHeight);
}

// Draws the vector page into `target` of `painter`, the frame stretched to fill it.
void drawPage(QPainter& painter, const QRectF& target, const PrintPage& page,
              const TextMeasurer& measurer) {
  // The page is written as SVG and drawn back. The view box is the frame, so shapes are scaled to
  // the target by the frame's size and not by the drawing's bounds.
  QSvgRenderer renderer(QByteArray::fromStdString(export2svg(page.shapes, measurer)));
  // The document is sized to what it draws; the page is its frame, margins included.
  renderer.setViewBox(frameOf(page));
  renderer.render(&painter, target);
}

std::string jpegBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes.toStdString();
}

enum class ExportType { Pict, Svg, Jpeg, None };

// Only the end of the chosen name decides, whatever the filter chosen in the dialog.
ExportType exportTypeOf(const QString& file) {
  const QString ending = file.right(3).toLower();
  // Names shorter than three characters are no export type. The test is on the name's case-folded
  // end only, so "Map.SVG" is Svg and "map.jpeg" is None.
  if (file.size() < 3) return ExportType::None;
  if (ending == "pct") return ExportType::Pict;
  if (ending == "svg") return ExportType::Svg;
  if (ending == "jpg") return ExportType::Jpeg;
  return ExportType::None;
}

}  // namespace

QImage pageImage(const PrintPage& page, const TextMeasurer& measurer) {
  // Both sides are at least 1 so that an empty page still gives a valid image; the white fill
  // stands in for the paper behind the shapes.
  QImage image(std::max(1, page.shapes.imageWidth), std::max(1, page.shapes.imageHeight),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  drawPage(painter, frameOf(page), page, measurer);
  return image;
}

ResultsPrinter::ResultsPrinter(UserDialogs& dialogs, const LocalizedTexts& texts,
                               const TextMeasurer& measurer, QPrinter& printSettings)
    : dialogs_(dialogs), texts_(texts), measurer_(measurer), printSettings_(printSettings) {}

ResultsPrinter::Outcome ResultsPrinter::PrintResults(QWidget* over, const PrintPageInputs& inputs,
                                                     bool toPrinter) {
  // The printer dialog comes before the page is composed, so a cancel composes nothing.
  if (toPrinter && !dialogs_.choosePrinting(over, printSettings_)) return Outcome::Cancelled;
  const PrintPage page = composePrintPage(inputs, measurer_);
  return toPrinter ? print(over, page) : exportPage(over, page);
}

bool ResultsPrinter::PageSetup(QWidget* over) {
  return dialogs_.choosePageSetup(over, printSettings_);
}

// One page: the picture at the top left of the printable area, as wide as the area.
ResultsPrinter::Outcome ResultsPrinter::print(QWidget* over, const PrintPage& page) {
  QPainter painter;
  if (!painter.begin(&printSettings_)) {
    dialogs_.tell(over, translated("The page could not be printed."),
                  printSettings_.outputFileName());
    return Outcome::Failed;
  }
  const QRectF area = printSettings_.pageLayout().paintRectPixels(printSettings_.resolution());
  // The height keeps the page's aspect at the area's width: 600 by 400 on an area 1200 wide gives
  // trunc(400 × 1200 / 600) = 800. The max guards against a zero width.
  const double width = std::max(1, page.shapes.imageWidth);
  const double height = std::trunc(page.shapes.imageHeight * area.width() / width);
  drawPage(painter, QRectF(0, 0, area.width(), height), page, measurer_);
  painter.end();
  return Outcome::Printed;
}

ResultsPrinter::Outcome ResultsPrinter::exportPage(QWidget* over, const PrintPage& page) {
  const std::optional<QString> file = dialogs_.chooseFileToSave(
      over, qt(texts_.Mulltilinguisme("TSaveGraphicMap")), QString::fromUtf8(kGraphicExportName),
      QString::fromUtf8(kGraphicExportFilter));
  if (!file) return Outcome::Cancelled;
  const ExportType type = exportTypeOf(*file);
  std::string content;
  switch (type) {
    case ExportType::Pict:
      content = export2pict(page.shapes, measurer_);
      break;
    case ExportType::Svg:
      content = export2svg(page.shapes, measurer_);
      break;
    case ExportType::Jpeg:
      content = jpegBytes(pageImage(page, measurer_));
      break;
    case ExportType::None:
      return Outcome::NotAnExportType;
  }
  // A UserError from the save is shown to the user and becomes Failed; other exceptions go on to
  // the caller.
  try {
    saveFileAtomically(file->toStdString(), content);
  } catch (const UserError& error) {
    // PICT failures show the fixed message with the error as detail; the other types show only the
    // error text.
    if (type == ExportType::Pict) {
      dialogs_.tell(over, QString::fromUtf8(kPictNotCreated), QString::fromUtf8(error.what()));
    } else {
      dialogs_.tell(over, QString::fromUtf8(error.what()));
    }
    return Outcome::Failed;
  }
  return Outcome::Written;
}

}  // namespace quillon::ui
