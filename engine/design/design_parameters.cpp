#include "engine/design/design_parameters.h"

#include <algorithm>

namespace quillon {
namespace {

using Length = std::int64_t;

bool lengthsAreValid(const DesignParameters& p) { return 1 <= p.LAmpMin && p.LAmpMin <= p.LAmpMax; }
bool noZoneGiven(const DesignParameters& p) {
  return p.xFmin == 0 && p.xFmax == 0 && p.xBmin == 0 && p.xBmax == 0;
}
bool onlyOuterBounds(const DesignParameters& p) {
  return 1 <= p.xFmin && p.xFmin <= p.xBmax && p.xFmax == 0 && p.xBmin == 0;
}
bool onlyForwardZone(const DesignParameters& p) {
  return 1 <= p.xFmin && p.xFmin <= p.xFmax && p.xBmin == 0 && p.xBmax == 0;
}
bool onlyReverseZone(const DesignParameters& p) {
  return 1 <= p.xBmin && p.xBmin <= p.xBmax && p.xFmin == 0 && p.xFmax == 0;
}

// Case A: any product of the given lengths anywhere on the target.
void spanTheTarget(DesignParameters& p, Length LenSeq) {
  p.xFmin = 1;
  p.xBmax = LenSeq;
  p.xFmax = LenSeq - p.LAmpMin + 1;
  p.xBmin = p.LAmpMin;
}

// Case B: the product lies between the two outer bounds.
void fillBetweenOuterBounds(DesignParameters& p, Length shortestField) {
  const Length outer = p.xBmax - p.xFmin + 1;
  p.LAmpMax = p.LAmpMax != 0 ? std::min(p.LAmpMax, outer) : outer;
  if (p.LAmpMin == 0) p.LAmpMin = shortestField;
  p.xFmax = p.xBmax - p.LAmpMin + 1;
  p.xBmin = p.LAmpMin + p.xFmin - 1;
}

// Case C: reverse primers as far as the lengths reach from the forward zone. A reverse
// primer's 5' base is the rightmost base of its product, so the zone may end on the
// target's last base.
void fillFromForwardZone(DesignParameters& p, Length LenSeq, Length shortestField,
                         Length longestField) {
  if (p.LAmpMax == 0) p.LAmpMax = longestField - p.xFmin + 1;
  if (p.LAmpMin == 0) p.LAmpMin = shortestField;
  p.xBmin = p.xFmin + p.LAmpMin - 1;
  p.xBmax = std::min(LenSeq, p.xFmax + p.LAmpMax - 1);
}

// Case D: forward primers anywhere before the reverse zone, up to the last start that
// still gives the shortest product with the zone's last reverse primer.
void fillFromReverseZone(DesignParameters& p, Length shortestField) {
  if (p.LAmpMax == 0) p.LAmpMax = p.xBmax + 1;
  if (p.LAmpMin == 0) p.LAmpMin = shortestField;
  p.xFmin = 1;
  p.xFmax = p.xBmax - p.LAmpMin + 1;
}

// Case E: each missing bound from the others, in a fixed order, then the lengths made to
// fit between the inner and the outer bounds of the zones.
void fillWhatIsMissing(DesignParameters& p, Length LenSeq, Length shortestField,
                       Length longestField) {
  if (p.xFmin == 0) p.xFmin = std::max<Length>(1, p.xBmin - p.LAmpMax + 1);
  if (p.xFmax == 0) p.xFmax = std::max(LenSeq - p.LAmpMin, p.xBmax - p.LAmpMin + 1);
  if (p.xBmin == 0) p.xBmin = p.xFmin + p.LAmpMin - 1;
  if (p.xBmax == 0) p.xBmax = std::min(p.xFmax + p.LAmpMax - 1, LenSeq);
  const Length inner = p.xBmin - p.xFmax + 1;
  const Length outer = p.xBmax - p.xFmin + 1;
  if (p.LAmpMin < inner || outer < p.LAmpMin || p.LAmpMin == 0) {
    p.LAmpMin = std::max(inner, shortestField);
  }
  if (outer < p.LAmpMax || p.LAmpMax < inner || p.LAmpMax == 0) {
    p.LAmpMax = std::min(outer, longestField);
  }
}

}  // namespace

DesignParameters completeZonesAndLengths(DesignParameters p, std::int64_t LenSeq) {
  const Length shortestField = kShortestAmpliconField;
  const Length longestField = LenSeq;
  if (lengthsAreValid(p) && noZoneGiven(p)) {
    spanTheTarget(p, LenSeq);
  } else if (onlyOuterBounds(p)) {
    fillBetweenOuterBounds(p, shortestField);
  } else if (onlyForwardZone(p)) {
    fillFromForwardZone(p, LenSeq, shortestField, longestField);
  } else if (onlyReverseZone(p)) {
    fillFromReverseZone(p, shortestField);
  } else {
    fillWhatIsMissing(p, LenSeq, shortestField, longestField);
  }
  return p;
}

}  // namespace quillon
