/*
 * Drives ResultsPrinter through scripted dialogs. A file pick or a print-dialog answer is queued
 * first; then PrintResults runs on a fixed set of page inputs, and its Outcome and the files left
 * in a temporary folder are checked. Exports are compared byte for byte with export2svg and
 * export2pict applied to composePrintPage with the same fixed-pitch measurer. The last argument of
 * PrintResults picks printing (true) or export to a file (false).
 */
#include "ui/map/results_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <optional>

#include "engine/display/pict_writer.h"
#include "engine/display/svg_writer.h"
#include "engine/display/text_measurer.h"
#include "engine/texts/localized_texts.h"
#include "tests/ui/scripted_dialogs.h"

namespace quillon::ui {
namespace {

// A run with a map strip, a match on each strand and two amplicons.
PrintPageInputs run() {
  PrintPageInputs inputs;
  RectShape line{.x = 200, .y = 20, .width = 400, .height = 4};
  inputs.mapStrip.append(line);
  inputs.areaLeft = 30;
  inputs.mapWidth = 400;
  // The name holds &, < and >, which SVG text must escape for the file to load in the renderer
  // below.
  inputs.targetName = "pUC19 & <friends>";
  inputs.drawingScale = 7.5;
  inputs.strongCutOff = 60;
  // The first match sets a family colour; the second leaves it at its default.
  inputs.matches = {PrintedMatch{.origin = 80,
                                 .forward = true,
                                 .primerId = "M13F",
                                 .score = 95,
                                 .familyColor = RgbColor{0, 160, 0}},
                    PrintedMatch{.origin = 400, .forward = false, .primerId = "M13R", .score = 40}};
  inputs.amplicons = {PrintedAmplicon{.left = 80, .width = 322, .score = 90, .size = 2415},
                      PrintedAmplicon{.left = 120, .width = 100, .score = 50, .size = 750}};
  return inputs;
}

int nonWhitePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != qRgb(255, 255, 255);
  }
  return count;
}

class ResultsPrinterTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
  QStringList written() const { return QDir(folder.path()).entryList(QDir::Files); }

  // std::nullopt scripts a cancelled file dialog; each call uses up one scripted pick.
  ResultsPrinter::Outcome exportTo(std::optional<QString> file) {
    dialogs.pickFile(std::move(file));
    return printer.PrintResults(nullptr, run(), false);
  }

  QTemporaryDir folder;
  ScriptedDialogs dialogs;
  FixedPitchTextMeasurer measurer;
  QPrinter settings;
  // Declared last, so dialogs, measurer and settings already exist when printer takes them.
  ResultsPrinter printer{dialogs, LocalizedTexts::englishDefaults(), measurer, settings};
};

QByteArray contentOf(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  return in.readAll();
}

TEST_F(ResultsPrinterTest, AnExportedSvgLoadsAndDrawsThePage) {
  ASSERT_EQ(exportTo(path("map.svg")), ResultsPrinter::Outcome::Written);
  QSvgRenderer renderer(contentOf(path("map.svg")));
  ASSERT_TRUE(renderer.isValid());
  QImage image(renderer.defaultSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  // More than 1000 non-white pixels shows the page was drawn, not just an empty canvas of the
  // right size.
  EXPECT_GT(nonWhitePixels(image), 1000);
}

// The type is the end of the name, in any case; any other name writes nothing and says
// nothing.
TEST_F(ResultsPrinterTest, ExportsByTheEndOfTheChosenName) {
  // Composed like the printer's own page, so its shapes give the expected bytes and image size.
  const PrintPage page = composePrintPage(run(), measurer);
  struct Case {
    QString name;
    ResultsPrinter::Outcome outcome;
    QByteArray content;  // empty: check only that it starts with `start`
    QByteArray start;
  };
  const QByteArray svg = QByteArray::fromStdString(export2svg(page.shapes, measurer));
  const QByteArray pict = QByteArray::fromStdString(export2pict(page.shapes, measurer));
  // Upper-, lower- or mixed-case extensions all export. Names ending in .txt or .png write
  // nothing, even when .svg appears earlier in the name. The JPEG is checked only by its opening
  // bytes.
  for (const Case& c : {Case{"a.svg", ResultsPrinter::Outcome::Written, svg, {}},
                        Case{"b.SVG", ResultsPrinter::Outcome::Written, svg, {}},
                        Case{"c.Pct", ResultsPrinter::Outcome::Written, pict, {}},
                        Case{"d.JPG", ResultsPrinter::Outcome::Written, {}, "\xFF\xD8\xFF"},
                        Case{"e.svg.txt", ResultsPrinter::Outcome::NotAnExportType, {}, {}},
                        Case{"f.png", ResultsPrinter::Outcome::NotAnExportType, {}, {}}}) {
    EXPECT_EQ(exportTo(path(c.name)), c.outcome) << c.name.toStdString();
    const QByteArray content = contentOf(path(c.name));
    if (c.outcome != ResultsPrinter::Outcome::Written) {
      EXPECT_FALSE(QFile::exists(path(c.name))) << c.name.toStdString();
    } else if (!c.content.isEmpty()) {
      EXPECT_EQ(content, c.content) << c.name.toStdString();
    } else {
      EXPECT_TRUE(content.startsWith(c.start)) << c.name.toStdString();
    }
  }
  EXPECT_TRUE(dialogs.told.empty());

  QImage jpeg;
  ASSERT_TRUE(jpeg.load(path("d.JPG"), "JPG"));
  // The JPEG takes the page's image width and height.
  EXPECT_EQ(jpeg.size(), QSize(page.shapes.imageWidth, page.shapes.imageHeight));
  EXPECT_GT(nonWhitePixels(jpeg), 1000);

  EXPECT_EQ(exportTo(std::nullopt), ResultsPrinter::Outcome::Cancelled);
  // The cancelled pick writes nothing, so only the four exports are in the folder.
  EXPECT_EQ(written(), (QStringList{"a.svg", "b.SVG", "c.Pct", "d.JPG"}));
}

TEST_F(ResultsPrinterTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  // Each name points into a folder that does not exist; the export must fail without creating it.
  for (const char* name : {"no folder/map.pct", "no folder/map.svg", "no folder/map.jpg"}) {
    EXPECT_EQ(exportTo(path(name)), ResultsPrinter::Outcome::Failed) << name;
  }
  ASSERT_EQ(dialogs.told.size(), 3u);
  // The .pct failure gives a fixed message, while the svg and jpg failures name the file.
  EXPECT_EQ(dialogs.told[0], QString::fromUtf8("probleme pour créér le fichier"));
  for (const QString& message : {dialogs.told[1], dialogs.told[2]}) {
    EXPECT_TRUE(message.contains("map.")) << message.toStdString();
  }
  EXPECT_TRUE(written().isEmpty());
  EXPECT_FALSE(QDir(path("no folder")).exists());
}

TEST_F(ResultsPrinterTest, PrintsOnePageThroughThePrintDialog) {
  // PDF output makes a print land in a file that can be checked; settings is the same QPrinter the
  // printer was built with.
  settings.setOutputFormat(QPrinter::PdfFormat);
  settings.setOutputFileName(path("cancelled.pdf"));
  // A rejected print dialog gives Cancelled and leaves cancelled.pdf unwritten.
  dialogs.printings.push_back(false);
  EXPECT_EQ(printer.PrintResults(nullptr, run(), true), ResultsPrinter::Outcome::Cancelled);
  EXPECT_TRUE(written().isEmpty());

  settings.setOutputFileName(path("page.pdf"));
  dialogs.printings.push_back(true);
  EXPECT_EQ(printer.PrintResults(nullptr, run(), true), ResultsPrinter::Outcome::Printed);
  const QByteArray pdf = contentOf(path("page.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_GT(pdf.size(), 1000);
  EXPECT_TRUE(dialogs.told.empty());
}

}  // namespace
}  // namespace quillon::ui
