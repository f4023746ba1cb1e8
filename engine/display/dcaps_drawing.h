#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/obj2d_converter.h"
#include "engine/display/rgb_color.h"
#include "engine/display/text_measurer.h"
#include "engine/texts/localized_texts.h"

namespace quillon {

// The colours of the marker picture.
inline constexpr RgbColor kMarkerEnzymeColor{31, 110, 211};  // the enzyme's name, its site
inline constexpr RgbColor kMarkerCAPSColor{187, 31, 211};    // "CAPS"
inline constexpr RgbColor kMarkerdCAPSColor{211, 31, 211};   // "dCAPS"
inline constexpr RgbColor kMarkerSnpColor{42, 211, 31};      // the SNP's letter
inline constexpr RgbColor kMarkerMismatchColor{241, 9, 48};  // bases the primer changes
inline constexpr RgbColor kMarkerPrimerColor{46, 156, 8};    // the suggested primer's line

// The map shows at most this many bases across the picture's width.
inline constexpr std::int64_t kMarkerMapBases = 1000;

// What the picture of one candidate site shows: the result and the cells of its row.
struct MarkerDrawingInput {
  std::string enzymeName;
  std::string analysisType;  // "CAPS" or "dCAPS", as the row shows it
  std::string enzymeSite;
  std::string targetSite;
  std::int64_t snpPlace = 0;                 // 1-based, in the site
  std::vector<std::int64_t> mismatchPlaces;  // 1-based, in the site
  bool wildType = true;
  bool forwardStrand = true;
  std::string primer;         // empty: no suggested primer
  std::int64_t position = 0;  // the site's leftmost base, 1-based on the target as written
  std::string upstream;       // the row's cells: a distance in bases, "None" or "NR"
  std::string downstream;
  std::int64_t targetLength = 0;
};

// The first base (0 for the target's start) of the stretch the map shows. The map shows the
// first 1000 bases, so on a longer target a site further on would fall off the picture: the
// stretch then moves to centre the site, without running past the target's end.
std::int64_t markerMapOffset(std::int64_t position, std::int64_t targetLength);

// The picture of one candidate site on a canvas `width` x `height`, (x, y) naming the
// baseline's left end of each text: the enzyme and the analysis type, the recognition site
// with the SNP's letter marked, the target site with the mismatches and the SNP marked, the
// suggested primer when there is one, and a map of the target with the primer, the site,
// the next sites of the same enzyme and a 100-base scale bar.
Obj2DConverter markerDrawing(const MarkerDrawingInput& input, double width, double height,
                             const TextMeasurer& measurer,
                             const LocalizedTexts& texts = LocalizedTexts::englishDefaults());

}  // namespace quillon
