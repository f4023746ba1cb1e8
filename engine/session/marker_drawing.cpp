/*
 * Copies one dCAPS result's fields and four cells of its result row into a MarkerDrawingInput,
 * together with the target length, so that the drawing needs nothing else.
 */
#include "engine/session/marker_drawing.h"

namespace quillon {

MarkerDrawingInput markerDrawingInput(const dCAPS_result& result, const dCAPSRow& row,
                                      std::int64_t targetLength) {
  MarkerDrawingInput input;
  input.enzymeName = result.EnzName;
  // The analysis type, the primer and the neighbouring sites come from the row's cells, not from
  // the result, so the row passed must be the one shown for this result.
  input.analysisType = row[kdCAPSAnalysisColumn];
  input.enzymeSite = result.EnzSite;
  input.targetSite = result.TargetSite;
  input.snpPlace = result.deltaEditedNuclPos;
  input.mismatchPlaces = result.deltaUnmatchingPos;
  input.wildType = result.WTversion;
  input.forwardStrand = result.ForwardStrand;
  input.primer = row[kdCAPSPrimerColumn];
  input.position = result.position;
  input.upstream = row[kdCAPSUpstreamColumn];
  input.downstream = row[kdCAPSDownstreamColumn];
  input.targetLength = targetLength;
  return input;
}

}  // namespace quillon
