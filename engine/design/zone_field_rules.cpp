/*
 * Decides which zone and amplicon-length fields clash after the user edits one field, and derives
 * all six fields from a selection on the target. zoneFieldMarks first lists the fields whose marks
 * are cleared for the edited field, then lets that field's helper append the fields that still
 * conflict with the new values. The two zone builders fill every value from a selection start,
 * length and margin.
 */
#include "engine/design/zone_field_rules.h"

#include <algorithm>

namespace quillon {
namespace {

// A value of zero or below means the field is empty.
bool isSet(std::int64_t value) { return value >= 1; }

using enum ZoneField;

// Marks the fields in conflict with a changed forward bound.
void markForForwardMin(const ZoneFieldValues& v, std::int64_t LenSeq, ZoneFieldMarks& marks) {
  if (isSet(v.xFmax) && v.xFmax < v.xFmin) marks.marked.push_back(xFmax);
  if (isSet(v.xBmin) && v.xBmin < v.xFmin) marks.marked.push_back(xBmin);
  // A reverse bound before xFmin leaves no possible amplicon, so the length check is skipped.
  if (isSet(v.xBmax) && v.xBmax < v.xFmin) {
    marks.marked.push_back(xBmax);
    return;
  }
  // The longest amplicon from xFmin runs to xBmax, or to the target's end when xBmax is empty;
  // xFmin 10 on a 100-base target gives 91.
  const std::int64_t longest = isSet(v.xBmax) ? v.xBmax - v.xFmin + 1 : LenSeq - v.xFmin + 1;
  if (isSet(v.LAmpMax) && v.LAmpMax > longest) marks.marked.push_back(LAmpMax);
}

void markForForwardMax(const ZoneFieldValues& v, std::int64_t LenSeq, ZoneFieldMarks& marks) {
  if (isSet(v.xFmin) && v.xFmin > v.xFmax) marks.marked.push_back(xFmin);
  if (isSet(v.xBmin) && v.xBmin < v.xFmin) marks.marked.push_back(xBmin);
  if (isSet(v.xBmax) && v.xBmax < v.xFmin) marks.marked.push_back(xBmax);
  if (!isSet(v.LAmpMin)) return;
  const std::int64_t longest = isSet(v.xBmax) ? v.xBmax - v.xFmax + 1 : LenSeq - v.xFmax + 1;
  // LAmpMin is marked when the gap from xFmax to xBmin already exceeds it, or when it exceeds the
  // longest amplicon reachable from xFmax.
  if ((isSet(v.xBmin) && v.xBmin - v.xFmax > v.LAmpMin) || v.LAmpMin > longest) {
    marks.marked.push_back(LAmpMin);
  }
}

void markForReverseMin(const ZoneFieldValues& v, ZoneFieldMarks& marks) {
  if (isSet(v.xBmax) && v.xBmax < v.xBmin) marks.marked.push_back(xBmax);
  if (isSet(v.xFmin) && v.xFmin > v.xBmin) marks.marked.push_back(xFmin);
  if (isSet(v.xFmax) && v.xFmax > v.xBmin) marks.marked.push_back(xFmax);
  if (!isSet(v.LAmpMin)) return;
  // LAmpMin is marked when the shortest reach from xFmax to xBmin exceeds it, or when it exceeds
  // the span from xFmin to xBmin.
  if ((isSet(v.xFmax) && v.xBmin - v.xFmax + 1 > v.LAmpMin) || v.xBmin - v.xFmin < v.LAmpMin) {
    marks.marked.push_back(LAmpMin);
  }
}

void markForReverseMax(const ZoneFieldValues& v, ZoneFieldMarks& marks) {
  if (isSet(v.xBmin) && v.xBmin > v.xBmax) marks.marked.push_back(xBmin);
  if (isSet(v.xFmin) && v.xFmin > v.xBmax) marks.marked.push_back(xFmin);
  // An xFmax more than one past xBmin also skips the length check.
  if (isSet(v.xFmax) && v.xFmax > v.xBmin + 1) {
    marks.marked.push_back(xFmax);
    return;
  }
  if (isSet(v.LAmpMax) && v.LAmpMax > v.xBmax - v.xFmin + 1) marks.marked.push_back(LAmpMax);
}

void markForAmpliconMin(const ZoneFieldValues& v, ZoneFieldMarks& marks) {
  if (isSet(v.LAmpMax) && v.LAmpMax < v.LAmpMin) marks.marked.push_back(LAmpMax);
  // An LAmpMin shorter than the inner gap marks both bounds of that gap together.
  if (isSet(v.xFmax) && isSet(v.xBmin) && v.LAmpMin < v.xBmin - v.xFmax + 1) {
    marks.marked.insert(marks.marked.end(), {xFmax, xBmin});
  }
  if (isSet(v.xBmax) && isSet(v.xFmin) && v.xBmax - v.xFmin + 1 < v.LAmpMin) {
    marks.marked.insert(marks.marked.end(), {xBmax, xFmin});
  }
}

void markForAmpliconMax(const ZoneFieldValues& v, ZoneFieldMarks& marks) {
  if (isSet(v.LAmpMin) && v.LAmpMin > v.LAmpMax) marks.marked.push_back(LAmpMin);
  if (isSet(v.xFmin) && isSet(v.xBmax) && v.xBmax - v.xFmin + 1 < v.LAmpMax) {
    marks.marked.insert(marks.marked.end(), {xFmin, xBmax});
  }
}

}  // namespace

ZoneFieldMarks zoneFieldMarks(ZoneField changed, const ZoneFieldValues& values,
                              std::int64_t LenSeq) {
  ZoneFieldMarks marks;
  // Each case clears exactly the fields its helper may mark.
  switch (changed) {
    case xFmin:
      marks.cleared = {xFmax, xBmin, xBmax, LAmpMax};
      markForForwardMin(values, LenSeq, marks);
      break;
    case xFmax:
      marks.cleared = {xFmin, xBmin, xBmax, LAmpMin};
      markForForwardMax(values, LenSeq, marks);
      break;
    case xBmin:
      marks.cleared = {xBmax, xFmin, xFmax, LAmpMin};
      markForReverseMin(values, marks);
      break;
    case xBmax:
      marks.cleared = {xBmin, xFmin, xFmax, LAmpMax};
      markForReverseMax(values, marks);
      break;
    case LAmpMin:
      marks.cleared = {LAmpMax, xFmax, xBmin, xBmax, xFmin};
      markForAmpliconMin(values, marks);
      break;
    case LAmpMax:
      marks.cleared = {LAmpMin, xFmin, xBmax};
      markForAmpliconMax(values, marks);
      break;
  }
  return marks;
}

// With start 99, length 50, margin 20 and a 1000-base target, the forward zone is 80 to 100, the
// reverse zone 149 to 169, and the amplicon lengths 50 to 90.
ZoneFieldValues zonesFromTickedSelection(std::int64_t start, std::int64_t length,
                                         std::int64_t margin, std::int64_t LenSeq) {
  ZoneFieldValues zones;
  zones.xFmax = start + 1;
  // Both outer bounds are clamped to the target's ends.
  zones.xFmin = std::max<std::int64_t>(1, start + 1 - margin);
  zones.xBmin = start + length;
  zones.xBmax = std::min(zones.xBmin + margin, LenSeq);
  zones.LAmpMin = length;
  zones.LAmpMax = 2 * margin + length;
  return zones;
}

// The same as the ticked selection, except that the forward zone ends at start itself, one
// position earlier; the reverse zone and lengths are unchanged.
ZoneFieldValues zonesFromEditedMargin(std::int64_t start, std::int64_t length, std::int64_t margin,
                                      std::int64_t LenSeq) {
  ZoneFieldValues zones = zonesFromTickedSelection(start, length, margin, LenSeq);
  zones.xFmax = start;
  zones.xFmin = std::max<std::int64_t>(1, start - margin);
  return zones;
}

}  // namespace quillon
