#pragma once

#include <cstdint>
#include <vector>

namespace quillon {

// The six zone and amplicon length fields of the design window.
enum class ZoneField { xFmin, xFmax, xBmin, xBmax, LAmpMin, LAmpMax };

// Their values as typed; 0 (an empty field) means "not set".
struct ZoneFieldValues {
  std::int64_t xFmin = 0;
  std::int64_t xFmax = 0;
  std::int64_t xBmin = 0;
  std::int64_t xBmax = 0;
  std::int64_t LAmpMin = 0;
  std::int64_t LAmpMax = 0;
};

// What a change of one field does to the marks of the others: the fields it checks lose
// their mark, then those in conflict with it are marked. The marks are hints for the user;
// the search reads the values, not the marks.
struct ZoneFieldMarks {
  std::vector<ZoneField> cleared;
  std::vector<ZoneField> marked;
};

// The marks after `changed` took its value in `values`, on a target of `LenSeq` bases.
ZoneFieldMarks zoneFieldMarks(ZoneField changed, const ZoneFieldValues& values,
                              std::int64_t LenSeq);

// The zones and amplicon lengths that surround a target selection (0-based `start`,
// `length` bases) with `margin` bases on each side, on a target of `LenSeq` bases.
// Ticking the selection box ends the forward zone on the first selected base; editing the
// margin ends it on the base before the selection. The reverse zone starts on the last
// selected base either way, and the amplicon spans the selection plus both margins.
ZoneFieldValues zonesFromTickedSelection(std::int64_t start, std::int64_t length,
                                         std::int64_t margin, std::int64_t LenSeq);
ZoneFieldValues zonesFromEditedMargin(std::int64_t start, std::int64_t length, std::int64_t margin,
                                      std::int64_t LenSeq);

}  // namespace quillon
