/*
 * Builds the three standard search presets, with values in MATCH_preset's field order: name, seed
 * size, seed slide, weak and strong cut-offs, comment, priming length.
 */
#include "engine/hybridisation/match_preset.h"

namespace quillon {

std::vector<MATCH_preset> standardMatchPresets() {
  // Weak cut-offs rise from 30 to 50 to 80, so each later preset reports fewer matches; only Smart
  // tries seven seed positions.
  return {
      MATCH_preset{
          "Smart", 6, 7, 30, 80,
          " A preset with high sensititivy allowing dCAPS analysis and perfect 'primer "
          "recycling'. Should be limited to a reasonable nubmer of primer and few kb of template "
          "sequence (to adjust depending of the computer performance.",
          16},
      MATCH_preset{"Classic", 6, 1, 50, 90,
                   "the classic and fast way for searching for primers that match perfectly at "
                   "the 3' end and that should work on any context.",
                   18},
      MATCH_preset{"Fast and furious", 9, 1, 80, 95,
                   "To search for very strong matches for huge primer list and hundred of "
                   "thousand nucleotide long templates!.",
                   20},
  };
}

}  // namespace quillon
