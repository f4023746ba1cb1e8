#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/display/figure_shape.h"
#include "engine/display/map_view.h"
#include "engine/display/opacity.h"
#include "engine/display/rgb_color.h"
#include "engine/pcr/amplicon.h"

namespace quillon {

// A match symbol is a 17 x 17 pixel square holding its triangle.
inline constexpr std::int64_t kMatchSymbolSize = 17;
// Gap between a reverse symbol and the bottom of the map strip.
inline constexpr std::int64_t kReverseSymbolBottomGap = 4;

// The triangles in the symbol's own pixels, read as x1, y1, x2, y2, x3, y3: forward symbols
// point right (base at x = 2, tip at (10, 10)), reverse symbols point left.
inline constexpr std::array<int, 6> FwdPrimerPoints{2, 15, 2, 5, 10, 10};
inline constexpr std::array<int, 6> RevPrimerPoints{10, 15, 10, 5, 2, 10};
// x1 - x3 of the reverse triangle: its tip, not its box, marks the end of the site.
inline constexpr std::int64_t RevPrimerWidth = 8;

// Where a match symbol sits, in the coordinates `mapLeft` and `stripTop` are given in.
struct SymbolPlacement {
  std::int64_t origin = 0;  // the symbol's left edge
  std::int64_t top = 0;
  bool visible = false;  // only symbols strictly inside the map are shown

  friend bool operator==(const SymbolPlacement&, const SymbolPlacement&) = default;
};

// What a symbol needs from its match to be placed.
struct SymbolSite {
  bool forward = true;
  std::int64_t targetStartMatch = 0;
  std::int64_t primerLength = 0;
};

// Places a symbol over the map strip: a forward one at the site's first base inside the
// target, above the line; a reverse one with its tip at the site's end, clamped to the target,
// below the line. A site hanging off either end of the target is drawn at that end, so a
// symbol never lands left of the map for a match that starts before position 1.
SymbolPlacement placeMatchSymbol(const MapView& view, std::int64_t mapLeft, std::int64_t stripTop,
                                 std::int64_t stripHeight, const SymbolSite& site);

// Whether `point` lies in the symbol's square.
bool symbolContains(const SymbolPlacement& symbol, double x, double y);

// The index (into `symbols`) of the visible symbol under the point, the last drawn first, since
// it is the one on top; none when the point is over no symbol.
std::optional<std::size_t> symbolAt(std::span<const SymbolPlacement> symbols, double x, double y);

// A weak match is drawn nearly empty on screen.
constexpr bool isWeakMatch(std::int64_t ans, std::int64_t strongCutOff) {
  return ans <= strongCutOff;
}

// How a symbol is drawn for its state.
struct SymbolStyle {
  double scale = 0.8;  // full size only under the mouse
  double borderWidth = 1;
  Opacity border{80};
  Opacity fill{70};

  friend bool operator==(const SymbolStyle&, const SymbolStyle&) = default;
};
SymbolStyle matchSymbolStyle(bool hovered, bool selected, bool weak);

// The triangle of a symbol with its style, fill colour and border colour, in the symbol's own
// pixels.
FigureShape matchSymbolFigure(bool forward, RgbColor fill, RgbColor border,
                              const SymbolStyle& style);

// The flash colours, black through violet, red and orange to white. The entries the flash
// reaches (0, 5, 50, 55, ..., 250, 255) have fixed values; the others lie between them.
const std::array<RgbColor, 256>& FireLUT();

// The flashing border of a hovered primer's symbols: every 50 ms the intensity moves by 50
// between 0 and 255 (50, 100, ..., 250, 255, 205, ..., 5, 0, 50, ...) and every listed symbol
// takes the flash colour of that intensity.
class FlashAnimation {
 public:
  static constexpr int kPeriodMs = 50;
  static constexpr int kStep = 50;

  // A new hover: the hovered symbol, no listed symbol, intensity 0 going up.
  void reinit(std::int64_t hovered);
  // Lists a symbol to flash.
  void addBro(std::int64_t index) { targets_.push_back(index); }
  // One step; returns the new intensity.
  int tick();
  // Back to nothing hovered and nothing listed.
  void clear();

  int intensity() const { return intensity_; }
  RgbColor color() const { return FireLUT()[static_cast<std::size_t>(intensity_)]; }
  // The hovered symbol, or 0.
  std::int64_t hovered() const { return hovered_; }
  const std::vector<std::int64_t>& targets() const { return targets_; }

 private:
  std::int64_t hovered_ = 0;
  std::vector<std::int64_t> targets_;
  int intensity_ = 0;
  int sign_ = 1;
};

// The hovered match whose amplicons come first in the amplicon area.
struct HoveredMatch {
  std::int64_t index = 0;  // queue index of the match
  bool forward = true;
};

// The order of the amplicon bars from the top row down, as 1-based amplicon indexes. Without a
// hovered match: index order. With one: its amplicons first, shortest product first (a forward
// match's by ascending end, a reverse match's by descending start, ties in index order), then
// the others in index order.
std::vector<std::int64_t> ampliconRowOrder(std::span<const AmplificationClass> amplicons,
                                           std::optional<HoveredMatch> hovered = std::nullopt);

// Rows of amplicon bars are 10 pixels apart; a bar is 9 pixels high.
inline constexpr std::int64_t kAmpliconRowStep = 10;
inline constexpr std::int64_t kAmpliconBarHeight = 9;

struct BarBounds {
  std::int64_t left = 0;
  std::int64_t width = 0;
  std::int64_t top = 0;

  friend bool operator==(const BarBounds&, const BarBounds&) = default;
};

// A bar from its forward symbol's origin to just past its reverse symbol's origin, cut to the
// map, on `row` (1 for the first): row r lies r x kAmpliconRowStep below `templateTop`.
BarBounds ampliconBarBounds(std::int64_t forwardOrigin, std::int64_t reverseOrigin,
                            std::int64_t mapLeft, std::int64_t mapWidth, std::int64_t row,
                            std::int64_t templateTop);

// A bar is shown only when it has a width and lies wholly within the area's rows.
bool barVisible(const BarBounds& bar, std::int64_t areaTop, std::int64_t areaBottom);

// Colours of the bars.
inline constexpr RgbColor kBarColor{13, 60, 254};
inline constexpr RgbColor kBarHoverColor{255, 255, 144};
inline constexpr RgbColor kBarSelectedColor{217, 75, 255};
// Bars of amplicons scoring above this are drawn thicker.
inline constexpr std::int64_t kStrongAmpliconScore = 80;

RgbColor ampliconBarColor(bool hovered, bool selected);
// 2 pixels, 3 for a strong amplicon; an amplicon whose score is unknown is drawn thin.
int ampliconBarThickness(std::optional<std::int64_t> score);

}  // namespace quillon
