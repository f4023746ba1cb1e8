#include "engine/display/pict_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/display/text_placement.h"

namespace quillon {

namespace {

constexpr std::size_t kFileHeaderBytes = 512;
// A Pascal string holds at most this many bytes after its length byte.
constexpr std::size_t kMaxStringBytes = 255;

enum Opcode : std::uint16_t {
  kTextFont = 0x0003,
  kPenSize = 0x0007,
  kTextSize = 0x000D,
  kVersionOp = 0x0011,
  kRgbForeColor = 0x001A,
  kDefaultHighlight = 0x001E,
  kLine = 0x0020,
  kLongText = 0x0028,
  kFontName = 0x002C,
  kGlyphState = 0x002E,
  kPaintRect = 0x0031,
  kFrameSameRect = 0x0038,
  kFramePoly = 0x0070,
  kPaintPoly = 0x0074,
  kClipRegion = 0x0001,
  kHeaderOp = 0x0C00,
  kEndOfPicture = 0x00FF,
};

struct Offset {
  double dx = 0;
  double dy = 0;
};

// Coordinates are 16-bit words: a shape far off the page is pinned to the edge of the
// coordinate space rather than wrapping round to the other side.
std::int16_t coordinate(double value) {
  if (!std::isfinite(value)) return 0;
  const double whole = std::trunc(value);
  return static_cast<std::int16_t>(std::clamp(whole, -32768.0, 32767.0));
}

// The start of the UTF-8 character holding byte `limit`, so a cut never splits a character.
std::size_t characterBoundary(std::string_view text, std::size_t limit) {
  if (limit >= text.size()) return text.size();
  while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) --limit;
  return limit;
}

class PictBytes {
 public:
  explicit PictBytes(const TextMeasurer& measurer) : measurer_(measurer) {}

  void word(std::uint16_t value) {
    out_ += static_cast<char>(value >> 8);
    out_ += static_cast<char>(value & 0xFF);
  }
  void signedWord(std::int16_t value) { word(static_cast<std::uint16_t>(value)); }
  void longWord(std::uint32_t value) {
    word(static_cast<std::uint16_t>(value >> 16));
    word(static_cast<std::uint16_t>(value & 0xFFFF));
  }
  void zeros(std::size_t count) { out_.append(count, '\0'); }
  void point(double v, double h) {
    signedWord(coordinate(v));
    signedWord(coordinate(h));
  }

  void header(int width, int height) {
    zeros(kFileHeaderBytes);
    word(0);  // picture size: unused in version 2
    frame(width, height);
    word(kVersionOp);
    word(0x02FF);
    word(kHeaderOp);
    word(0xFFFE);  // extended version 2 header
    word(0);
    longWord(0x00480000);  // 72 dpi across, 16.16 fixed
    longWord(0x00480000);  // and down
    frame(width, height);
    longWord(0);
    word(kDefaultHighlight);
    word(kClipRegion);
    word(0x000A);
    for (const std::uint16_t edge : {0x8001, 0x8001, 0x7FFF, 0x7FFF}) word(edge);
  }

  void members(const Obj2DConverter& group, Offset offset) {
    for (const Shape& member : group.members()) {
      std::visit([&](const auto& shape) { write(shape, offset); }, member.kind());
    }
  }

  void end() { word(kEndOfPicture); }
  std::string take() { return std::move(out_); }

 private:
  void frame(int width, int height) {
    word(0);
    word(0);
    signedWord(coordinate(height));
    signedWord(coordinate(width));
  }

  void foreColor(RgbColor color) {
    word(kRgbForeColor);
    for (const std::uint8_t component : {color.red, color.green, color.blue}) {
      out_ += static_cast<char>(component);  // 8 bits to 16: the value times 257
      out_ += static_cast<char>(component);
    }
  }

  void penSize(double width) {
    word(kPenSize);
    point(width, width);
  }

  // A length byte, the bytes, and zero bytes that keep the next opcode on an even offset
  // (one more zero for an odd length, which a reader takes as a no-operation).
  void pascalString(std::string_view bytes) {
    out_ += static_cast<char>(bytes.size());
    out_ += bytes;
    zeros(bytes.size() % 2 == 1 ? 2 : 1);
  }

  void write(const Obj2DConverter& nested, Offset offset) {
    members(nested, Offset{offset.dx + nested.x, offset.dy + nested.y});
  }

  void write(const RectShape& rect, Offset offset) {
    const double cx = offset.dx + rect.x, cy = offset.dy + rect.y;
    foreColor(rect.fillColor);
    word(kPaintRect);
    point(cy - half(rect.height), cx - half(rect.width));
    point(cy + rect.height - half(rect.height), cx + rect.width - half(rect.width));
    penSize(rect.borderWidth);
    foreColor(rect.borderColor);
    word(kFrameSameRect);
  }

  void write(const CurveShape& line, Offset offset) {
    foreColor(line.borderColor);
    penSize(line.borderWidth);
    word(kLine);
    point(offset.dy + line.y, offset.dx + line.x);
    point(offset.dy + line.y2, offset.dx + line.x2);
  }

  void write(const StringShape& text, Offset offset) {
    const int fontNumber = getFontID(text.textFont);
    const std::string_view fontName(text.textFont.data(),
                                    characterBoundary(text.textFont, kMaxStringBytes));
    foreColor(text.fillColor);
    word(kTextSize);
    signedWord(coordinate(text.textSize));
    word(kFontName);
    word(static_cast<std::uint16_t>(fontName.size() + 3));
    signedWord(static_cast<std::int16_t>(fontNumber));
    pascalString(fontName);
    word(kTextFont);
    signedWord(static_cast<std::int16_t>(fontNumber));
    word(kGlyphState);
    word(4);
    longWord(0);
    textRuns(text, offset);
  }

  // A run of text holds at most 255 bytes; a longer text goes on as further runs, each
  // placed where the text before it ends.
  void textRuns(const StringShape& text, Offset offset) {
    const TextOrigin origin = placeText(text, measurer_.measure(text));
    const std::string_view all = text.text;
    std::size_t start = 0;
    do {
      std::size_t stop = characterBoundary(all, start + kMaxStringBytes);
      if (stop == start) stop = std::min(all.size(), start + kMaxStringBytes);
      StringShape before = text;
      before.text = std::string(all.substr(0, start));
      const double advance = start == 0 ? 0 : measurer_.measure(before).width;
      word(kLongText);
      point(offset.dy + origin.baseline, offset.dx + origin.left + advance);
      pascalString(all.substr(start, stop - start));
      start = stop;
    } while (start < all.size());
  }

  void write(const FigureShape& figure, Offset offset) {
    // An outline without a segment draws nothing and has no bounds to write.
    if (figure.segments.empty()) return;
    foreColor(figure.fillColor);
    word(kPaintPoly);
    polygon(figure, offset);
    foreColor(figure.borderColor);
    penSize(figure.borderWidth);
    word(kFramePoly);
    polygon(figure, offset);
  }

  // The size word counts itself, the bounds and every point: the start of each segment and
  // the first start again to close the outline. Past what the size word can count, the
  // outline is cut short and still closed.
  void polygon(const FigureShape& figure, Offset offset) {
    constexpr std::size_t kMaxSegments = (std::numeric_limits<std::int16_t>::max() - 14) / 4;
    const std::size_t segments = std::min(figure.segments.size(), kMaxSegments);
    std::int16_t top = std::numeric_limits<std::int16_t>::max(), left = top;
    std::int16_t bottom = std::numeric_limits<std::int16_t>::min(), right = bottom;
    for (std::size_t i = 0; i < segments; ++i) {
      const FigureSegment& s = figure.segments[i];
      for (const auto& [x, y] : {std::pair{s.x, s.y}, std::pair{s.x2, s.y2}}) {
        top = std::min(top, coordinate(offset.dy + y));
        bottom = std::max(bottom, coordinate(offset.dy + y));
        left = std::min(left, coordinate(offset.dx + x));
        right = std::max(right, coordinate(offset.dx + x));
      }
    }
    word(static_cast<std::uint16_t>(4 * segments + 14));
    for (const std::int16_t edge : {top, left, bottom, right}) signedWord(edge);
    for (std::size_t i = 0; i < segments; ++i) {
      point(offset.dy + figure.segments[i].y, offset.dx + figure.segments[i].x);
    }
    point(offset.dy + figure.segments[0].y, offset.dx + figure.segments[0].x);
  }

  const TextMeasurer& measurer_;
  std::string out_;
};

}  // namespace

std::string export2pict(const Obj2DConverter& group, const TextMeasurer& measurer) {
  PictBytes bytes(measurer);
  bytes.header(group.imageWidth, group.imageHeight);
  bytes.members(group, Offset{group.x, group.y});
  bytes.end();
  return bytes.take();
}

}  // namespace quillon
