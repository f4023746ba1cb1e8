/*
 * Turns match and amplicon data into screen geometry and colours, using the MapView's
 * target-to-pixel mapping for every horizontal position. placeMatchSymbol gives each symbol a box,
 * and symbolAt hit-tests those boxes. matchSymbolStyle and matchSymbolFigure describe how a symbol
 * is drawn. FlashAnimation steps an intensity that indexes the shared FireLUT table, which is
 * built once on first use; reinit starts a hover, then addBro lists symbols and tick is called
 * once per period. The amplicon functions give the row order, box, visibility, colour and
 * thickness of each bar.
 */
#include "engine/display/match_symbols.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
std::int64_t nearest(double x) { return static_cast<std::int64_t>(std::llround(x)); }

// The left edge of a forward symbol: its first base inside the target, one pixel in so the
// triangle's base does not sit on the map's border.
std::int64_t forwardOrigin(const MapView& view, std::int64_t mapLeft, std::int64_t start) {
  const std::int64_t first = std::max<std::int64_t>(1, start);
  // For example, with origin 1, scale 0.5, start 11 and mapLeft 30: xOf gives (11 - 1) / 0.5 = 20,
  // so the edge is at 30 + 20 + 1 = 51.
  return nearest(static_cast<double>(mapLeft) + view.xOf(first) + 1.0);
}

// A reverse symbol's tip marks the end of the site. The end is kept inside the target on both
// sides: a primer running past the end is drawn at the end, and one whose site starts before
// position 1 still ends inside the target.
std::int64_t reverseOrigin(const MapView& view, std::int64_t mapLeft, std::int64_t start,
                           std::int64_t primerLength) {
  const std::int64_t last = std::max<std::int64_t>(1, view.targetLength());
  const std::int64_t end = std::clamp<std::int64_t>(start + primerLength, 1, last);
  // Only the map-relative x is rounded here; mapLeft is added as an integer. For example, an end
  // at x 100 with mapLeft 30 puts the box's left edge at 30 + 100 - 8 = 122.
  return mapLeft + nearest(view.xOf(end)) - RevPrimerWidth;
}

// One fixed point of the flash table: an index from 0 to 255 and its colour.
struct LutAnchor {
  int index;
  RgbColor color;
};

// The entries the flash reaches; the table runs in straight lines between them.
constexpr std::array<LutAnchor, 12> kFireAnchors{{
    {0, {0, 0, 0}},
    {5, {0, 0, 38}},
    {50, {104, 0, 221}},
    {55, {119, 0, 226}},
    {100, {201, 7, 78}},
    {105, {208, 16, 60}},
    {150, {255, 129, 0}},
    {155, {255, 138, 0}},
    {200, {255, 219, 0}},
    {205, {255, 228, 0}},
    {250, {255, 255, 255}},
    {255, {255, 255, 255}},
}};

std::uint8_t between(std::uint8_t from, std::uint8_t to, double t) {
  // The uint8_t operands are promoted to int, so a falling channel gives a negative difference
  // rather than wrapping. For example, from 208 to 255 at t = 0.5 gives 231.5, which rounds to
  // 232.
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

std::array<RgbColor, 256> buildFireLUT() {
  std::array<RgbColor, 256> table{};
  for (std::size_t a = 0; a + 1 < kFireAnchors.size(); ++a) {
    const LutAnchor& from = kFireAnchors[a];
    const LutAnchor& to = kFireAnchors[a + 1];
    // Each segment includes both of its ends, so a shared anchor is written twice. At t = 1 it
    // takes exactly the later anchor's colour, so both writes agree. The anchor indexes strictly
    // increase, so the divisor is never 0, and the anchors span 0 to 255, so every entry is
    // filled.
    for (int i = from.index; i <= to.index; ++i) {
      const double t = static_cast<double>(i - from.index) / (to.index - from.index);
      table[static_cast<std::size_t>(i)] = {between(from.color.red, to.color.red, t),
                                            between(from.color.green, to.color.green, t),
                                            between(from.color.blue, to.color.blue, t)};
    }
  }
  return table;
}

}  // namespace

SymbolPlacement placeMatchSymbol(const MapView& view, std::int64_t mapLeft, std::int64_t stripTop,
                                 std::int64_t stripHeight, const SymbolSite& site) {
  SymbolPlacement symbol;
  if (site.forward) {
    symbol.origin = forwardOrigin(view, mapLeft, site.targetStartMatch);
    symbol.top = stripTop;
  } else {
    symbol.origin = reverseOrigin(view, mapLeft, site.targetStartMatch, site.primerLength);
    // For example, with stripTop 0 and stripHeight 40, the reverse box's top is at 40 - 17 - 4 =
    // 19.
    symbol.top = stripTop + stripHeight - kMatchSymbolSize - kReverseSymbolBottomGap;
  }
  // The test is strict and uses only the left edge, so a symbol whose origin is exactly mapLeft is
  // hidden. A symbol near the right end may still overhang the map.
  symbol.visible = view.hasSomethingToDraw() && mapLeft < symbol.origin &&
                   symbol.origin < mapLeft + view.mapWidth();
  return symbol;
}

bool symbolContains(const SymbolPlacement& symbol, double x, double y) {
  const auto left = static_cast<double>(symbol.origin);
  const auto top = static_cast<double>(symbol.top);
  const auto size = static_cast<double>(kMatchSymbolSize);
  // The square is half-open, so two abutting symbols never both claim their shared pixel line.
  return left <= x && x < left + size && top <= y && y < top + size;
}

std::optional<std::size_t> symbolAt(std::span<const SymbolPlacement> symbols, double x, double y) {
  // Counts down with i-- > 0 so the unsigned index never wraps; an empty span returns none.
  for (std::size_t i = symbols.size(); i-- > 0;) {
    if (symbols[i].visible && symbolContains(symbols[i], x, y)) return i;
  }
  return std::nullopt;
}

SymbolStyle matchSymbolStyle(bool hovered, bool selected, bool weak) {
  SymbolStyle style;
  // A selected symbol always has the thicker, opaque border, and weakness only thins its fill.
  style.scale = hovered ? 1.0 : 0.8;
  if (selected) {
    style.borderWidth = 2;
    style.border = Opacity(100);
    style.fill = Opacity(weak ? 20 : 100);
  } else {
    style.borderWidth = 1;
    style.border = Opacity(80);
    style.fill = Opacity(weak ? 10 : 70);
  }
  return style;
}

FigureShape matchSymbolFigure(bool forward, RgbColor fill, RgbColor border,
                              const SymbolStyle& style) {
  FigureShape figure;
  insertPolygon(figure, forward ? std::span<const int>(FwdPrimerPoints)
                                : std::span<const int>(RevPrimerPoints));
  figure.fillColor = fill;
  figure.fill = style.fill;
  figure.borderColor = border;
  figure.border = style.border;
  figure.borderWidth = style.borderWidth;
  figure.scale = style.scale;
  return figure;
}

const std::array<RgbColor, 256>& FireLUT() {
  // A function-local static is initialised once, on first call, even with concurrent callers.
  static const std::array<RgbColor, 256> table = buildFireLUT();
  return table;
}

void FlashAnimation::reinit(std::int64_t hovered) {
  hovered_ = hovered;
  targets_.clear();
  intensity_ = 0;
  sign_ = 1;
}

int FlashAnimation::tick() {
  intensity_ += sign_ * kStep;
  // When a step overshoots, the intensity is pinned to the bound and reverses; for example, 250 +
  // 50 = 300 becomes 255, and 5 - 50 becomes 0.
  if (intensity_ > 254) {
    intensity_ = 255;
    sign_ = -1;
  } else if (intensity_ <= 0) {
    intensity_ = 0;
    sign_ = 1;
  }
  return intensity_;
}

// Hovered 0 therefore stands for nothing hovered.
void FlashAnimation::clear() { reinit(0); }

std::vector<std::int64_t> ampliconRowOrder(std::span<const AmplificationClass> amplicons,
                                           std::optional<HoveredMatch> hovered) {
  std::vector<std::int64_t> hoveredRows;
  std::vector<std::int64_t> others;
  for (std::size_t i = 0; i < amplicons.size(); ++i) {
    const AmplificationClass& amplicon = amplicons[i];
    // A forward hover matches the amplicon's PrimerF; a reverse hover matches its PrimerB.
    const bool belongs = hovered && (hovered->forward ? amplicon.PrimerF == hovered->index
                                                      : amplicon.PrimerB == hovered->index);
    (belongs ? hoveredRows : others).push_back(static_cast<std::int64_t>(i) + 1);
  }
  // stable_sort keeps tied rows, and the unhovered rows, in index order.
  if (hovered) {
    // A forward match's products all start at it, a reverse match's all end at it: the
    // shortest product is the one whose other end is nearest.
    const auto& at = [&](std::int64_t index) -> const AmplificationClass& {
      // Converts a 1-based row index back to a span index.
      return amplicons[static_cast<std::size_t>(index - 1)];
    };
    std::stable_sort(hoveredRows.begin(), hoveredRows.end(), [&](std::int64_t x, std::int64_t y) {
      return hovered->forward ? at(x).MatchEnd < at(y).MatchEnd
                              : at(x).MatchStart > at(y).MatchStart;
    });
  }
  hoveredRows.insert(hoveredRows.end(), others.begin(), others.end());
  return hoveredRows;
}

BarBounds ampliconBarBounds(std::int64_t forwardOrigin, std::int64_t reverseOrigin,
                            std::int64_t mapLeft, std::int64_t mapWidth, std::int64_t row,
                            std::int64_t templateTop) {
  BarBounds bar;
  // For example, with forwardOrigin 50, reverseOrigin 120, mapLeft 30 and mapWidth 500: left is 50
  // and width is min(480, 72) = 72. A reverse origin left of the map gives a width of 0 or less,
  // which barVisible rejects.
  bar.left = std::max(mapLeft, forwardOrigin);
  bar.width = std::min(mapLeft + mapWidth - bar.left, reverseOrigin + 2 - bar.left);
  bar.top = templateTop + row * kAmpliconRowStep;
  return bar;
}

bool barVisible(const BarBounds& bar, std::int64_t areaTop, std::int64_t areaBottom) {
  // The full bar height must fit inside the area, not just its top edge.
  return bar.width > 0 && bar.top >= areaTop && bar.top + kAmpliconBarHeight <= areaBottom;
}

RgbColor ampliconBarColor(bool hovered, bool selected) {
  if (selected) return kBarSelectedColor;
  return hovered ? kBarHoverColor : kBarColor;
}

int ampliconBarThickness(std::optional<std::int64_t> score) {
  // A score of exactly 80 is still drawn thin.
  return score && *score > kStrongAmpliconScore ? 3 : 2;
}

}  // namespace quillon
