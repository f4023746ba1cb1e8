/*
 * Builds the stretch of target a primer covers, either as it appears on the displayed strand or as
 * the primer reads it for scoring. Both functions clamp the 1-based span start to start + length -
 * 1 to the target. Positions before the target become spaces. The scored form pads both ends to
 * exactly `length` and, for a backward primer, writes the reverse complement through the partner
 * table.
 */
#include "engine/pcr/primer_site.h"

#include <algorithm>
#include <array>

namespace quillon {
namespace {

// The partner of each target letter on the other strand. A letter that is no plain base
// pairs with nothing, like a position outside the target.
constexpr std::array<char, 256> makePartnerTable() {
  std::array<char, 256> table{};
  table.fill(' ');
  table['A'] = 'T';
  table['C'] = 'G';
  table['G'] = 'C';
  table['T'] = 'A';
  table['a'] = 't';
  table['c'] = 'g';
  table['g'] = 'c';
  table['t'] = 'a';
  return table;
}
constexpr auto kPartner = makePartnerTable();

}  // namespace

std::string displayedSite(std::string_view target, std::int64_t start, std::int64_t length) {
  const auto size = std::ssize(target);
  const std::int64_t first = std::max<std::int64_t>(start, 1);
  const std::int64_t last = std::min(start + length - 1, size);
  // Leading spaces count the positions before the target, and trailing ones are never added. For
  // example, with target "ACGT", start -2 and length 5: first is 1, last is 2, so three spaces are
  // followed by "AC".
  std::string site(static_cast<std::size_t>(std::clamp<std::int64_t>(first - start, 0, length)),
                   ' ');
  if (last >= first) {
    site.append(target.substr(static_cast<std::size_t>(first - 1),
                              static_cast<std::size_t>(last - first + 1)));
  }
  return site;
}

void scoredSiteInto(std::string_view target, std::int64_t start, std::int64_t length, bool backward,
                    std::string& site) {
  const auto size = std::ssize(target);
  // Sizing to `length` first leaves every position off the target a space; a negative length gives
  // an empty site.
  site.assign(static_cast<std::size_t>(std::max<std::int64_t>(length, 0)), ' ');
  const std::int64_t first = std::max<std::int64_t>(start, 1);
  const std::int64_t last = std::min(start + length - 1, size);
  for (std::int64_t position = first; position <= last; ++position) {
    const char letter = target[static_cast<std::size_t>(position - 1)];
    const std::int64_t offset = position - start;  // 0-based, along the displayed strand
    if (backward) {
      // Mirroring the offset reverses the stretch. For target "ACGT" with start 1 and length 4, A
      // lands at 3 as T and T lands at 0 as A, giving "ACGT".
      site[static_cast<std::size_t>(length - 1 - offset)] =
          kPartner[static_cast<unsigned char>(letter)];
    } else {
      site[static_cast<std::size_t>(offset)] = letter;
    }
  }
}

}  // namespace quillon
