#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/obj2d_converter.h"
#include "engine/display/rgb_color.h"
#include "engine/display/text_measurer.h"

namespace quillon {

// A primer match as the printed page shows it: a triangle over the map and its ID on a label.
struct PrintedMatch {
  // x of the symbol's left edge in window coordinates, as last placed on screen.
  int origin = 0;
  bool forward = true;
  std::string primerId;
  // The match score (0 to 100).
  int score = 0;
  bool hovered = false;
  bool selected = false;
  // The colour label of the primer's family, which fills a strong match's triangle.
  RgbColor familyColor = kBlack;
};

// An amplicon as the printed page shows it: a line under the map with its size on a label.
// Bars are printed one row each, in the order given.
struct PrintedAmplicon {
  double left = 0;
  double width = 0;
  // The amplification score, already computed.
  int score = 0;
  std::int64_t size = 0;
  bool hovered = false;
  bool selected = false;
};

struct PrintPageInputs {
  // The map strip's shapes, in the strip's own coordinates (the group at (0, 0)).
  Obj2DConverter mapStrip;
  // The left of the amplicon area and the width of the map, in window pixels.
  double areaLeft = 0;
  double mapWidth = 0;
  std::string targetName;
  // Bases per pixel of the map.
  double drawingScale = 1;
  // The match preset's cut-off: a printed match scoring below it shows an empty triangle.
  int strongCutOff = 0;
  std::vector<PrintedMatch> matches;
  std::vector<PrintedAmplicon> amplicons;
};

// The composed page. `shapes` is the top-level group (at (0, 0)) with the map strip moved to
// (area left, 53), the title, the symbols and the bars 20 pixels down, and the scale bar; its
// imageWidth and imageHeight hold the picture frame that the writers and the bitmap use.
// When a label would stand out left of the page, everything but the title moves right by as
// much (the map, symbol and bar groups by their x, the scale bar by its own coordinates).
struct PrintPage {
  Obj2DConverter shapes;
  // The page's width, which covers everything drawn, and its height before the 20-pixel
  // band that the vector page adds above the map (amplicons x 15 + 90).
  int width = 0;
  int height = 0;
};

// The scale bar under the amplicons: `bases` nucleotides drawn `pixels` long, a round power
// of ten that gives a bar of 10 to 100 pixels at the usual scales.
struct ScaleBar {
  std::int64_t bases = 0;
  int pixels = 0;
};

ScaleBar scaleBarFor(double drawingScale);

// Composes the page of a PCR run's results, measuring texts with `measurer` (which must be
// the one the page is then written with, so that labels fit their backgrounds).
PrintPage composePrintPage(const PrintPageInputs& inputs, const TextMeasurer& measurer);

}  // namespace quillon
