#pragma once

#include <QImage>
#include <QString>

#include "engine/display/print_page.h"

class QPrinter;
class QWidget;

namespace quillon {
class LocalizedTexts;
class TextMeasurer;
}  // namespace quillon

namespace quillon::ui {

class UserDialogs;

// The export types of the save dialog, in its order.
inline constexpr const char* kGraphicExportFilter =
    "PICT (vector) (*.pct);;SVG (vector) (*.svg);;JPEG (bitmap) (*.jpg)";
inline constexpr const char* kGraphicExportName = "Quillon graphic map";

// The page as a picture on white, the size of its frame: the bitmap that is saved as JPEG,
// drawn from the same vector page as the written files so that all of them look alike.
QImage pageImage(const PrintPage& page, const TextMeasurer& measurer);

// Prints a PCR run's results page or saves it as a picture. The print settings are the
// application's, shared with the page set-up command; texts are measured by `measurer`,
// which must be the one the page's labels were composed with (the window passes its fonts').
class ResultsPrinter {
 public:
  enum class Outcome {
    Cancelled,        // the print or save dialog was cancelled
    Printed,          // the page went to the printer (or its PDF file)
    Written,          // the picture file was written
    NotAnExportType,  // the chosen name ends in none of the export types: nothing written
    Failed,           // the user was told why nothing was printed or written
  };

  ResultsPrinter(UserDialogs& dialogs, const LocalizedTexts& texts, const TextMeasurer& measurer,
                 QPrinter& printSettings);

  // Composes the page and prints it (toPrinter) or exports it to the file chosen in the
  // save dialog, its type given by the last three letters of the name (pct, svg or jpg).
  Outcome PrintResults(QWidget* over, const PrintPageInputs& inputs, bool toPrinter);
  // The page set-up dialog on the shared print settings; true when accepted.
  bool PageSetup(QWidget* over);

 private:
  Outcome print(QWidget* over, const PrintPage& page);
  Outcome exportPage(QWidget* over, const PrintPage& page);

  UserDialogs& dialogs_;
  const LocalizedTexts& texts_;
  const TextMeasurer& measurer_;
  QPrinter& printSettings_;
};

}  // namespace quillon::ui
