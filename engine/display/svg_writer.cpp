/*
 * Writes a group as an SVG document. SvgBody walks the members depth-first, appending one element
 * per shape with coordinates shifted by the summed positions of the groups holding it, and widens
 * an Extent with each shape's area plus half its stroke. export2svg then writes the XML prologue
 * and the svg element, whose size and view box come from that extent, so the body must be fully
 * written first. Texts are measured with the given TextMeasurer both to place them and to bound
 * them.
 */
#include "engine/display/svg_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <type_traits>

#include "engine/display/text_placement.h"
#include "engine/sequence/markup_escape.h"

namespace quillon {

namespace {

constexpr const char* kLineEnd = "\n";

// Where a member is drawn: its own coordinates plus the positions of the groups holding it.
struct Offset {
  double dx = 0;
  double dy = 0;
};

// The area covered by what was written, to size the picture.
struct Extent {
  // Until include is first called the four edges hold no area, and pictureSize then falls back to
  // an empty picture.
  bool any = false;
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  // Corners may come in any order; the first call replaces the zero edges rather than merging with
  // them.
  void include(double x1, double y1, double x2, double y2) {
    const double l = std::min(x1, x2), r = std::max(x1, x2);
    const double t = std::min(y1, y2), b = std::max(y1, y2);
    if (!any) {
      *this = Extent{true, l, t, r, b};
      return;
    }
    left = std::min(left, l);
    top = std::min(top, t);
    right = std::max(right, r);
    bottom = std::max(bottom, b);
  }
};

// No escaping is done here; callers pass values already escaped or known to hold no quote.
std::string quoted(const std::string& value) { return "\"" + value + "\""; }

// Characters XML 1.0 forbids outright (control characters other than tab and line ends)
// are dropped: a name pasted with one would otherwise make the whole file unreadable.
bool allowedInXml(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Bytes from 0x80 up pass, so multibyte UTF-8 characters are kept whole.
  return byte >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

// The markup of the list files' values, less what XML forbids.
std::string escapeText(const std::string& text) {
  std::string allowed;
  std::copy_if(text.begin(), text.end(), std::back_inserter(allowed), allowedInXml);
  return escapeMarkup(allowed);
}

// A font name stands in an attribute: a quote in it would end the value early.
std::string escapeAttribute(const std::string& value) {
  std::string escaped;
  for (const char c : value) {
    // Only the quote, ampersand and less-than sign are replaced; anything else is kept inside the
    // double-quoted value unless allowedInXml drops it.
    if (c == '"') {
      escaped += "&quot;";
    } else if (c == '&') {
      escaped += "&amp;";
    } else if (c == '<') {
      escaped += "&lt;";
    } else if (allowedInXml(c)) {
      escaped += c;
    }
  }
  return escaped;
}

std::string attribute(const char* name, const std::string& value) {
  return std::string(name) + "=" + quoted(value);
}

class SvgBody {
 public:
  explicit SvgBody(const TextMeasurer& measurer) : measurer_(measurer) {}

  void writeMembers(const Obj2DConverter& group, Offset offset) {
    for (const Shape& member : group.members()) {
      // std::visit calls the write overload for the kind the member holds, so a nested group
      // recurses through writeMembers.
      std::visit([&](const auto& shape) { write(shape, offset); }, member.kind());
    }
  }

  const std::string& text() const { return out_; }
  const Extent& extent() const { return extent_; }

 private:
  void write(const Obj2DConverter& nested, Offset offset) {
    // A nested group's position is not written as a transform; it is added to the offset of each
    // of its members, and the group only becomes a pair of empty g elements.
    out_ += "<g><g>";
    writeMembers(nested, Offset{offset.dx + nested.x, offset.dy + nested.y});
    out_ += "</g></g>";
  }

  void write(const RectShape& rect, Offset offset) {
    // A rectangle is held by its centre while SVG places it by its top-left corner, hence the
    // subtraction of half its size.
    const double left = offset.dx + rect.x - half(rect.width);
    const double top = offset.dy + rect.y - half(rect.height);
    out_ += "<rect " + attribute("x", svgNumber(left)) + " " + attribute("y", svgNumber(top)) +
            " " + attribute("width", svgNumber(rect.width)) + " " +
            attribute("height", svgNumber(rect.height)) + " " +
            attribute("fill", rgb2String(rect.fillColor)) + " " +
            attribute("stroke", rgb2String(rect.borderColor)) + " " +
            attribute("stroke-width", svgNumber(rect.borderWidth)) + kLineEnd;
    out_ += " " + attribute("fill-opacity", scaleOpacity(rect.fill)) + " " +
            attribute("stroke-opacity", scaleOpacity(rect.border)) + kLineEnd;
    out_ += std::string("/>") + kLineEnd;
    // The stroke is centred on the outline, so a border of width 2 reaches 1 pixel outside the
    // rectangle on every side.
    const double stroke = rect.borderWidth / 2;
    extent_.include(left - stroke, top - stroke, left + rect.width + stroke,
                    top + rect.height + stroke);
  }

  void write(const StringShape& text, Offset offset) {
    // The text is measured before placement so placeText can turn the alignment point into a left
    // edge and a baseline.
    const TextExtent size = measurer_.measure(text);
    const TextOrigin origin = placeText(text, size);
    const double left = offset.dx + origin.left;
    const double baseline = offset.dy + origin.baseline;
    out_ += "<text " + attribute("x", svgNumber(left)) + " " + attribute("y", svgNumber(baseline)) +
            " " + attribute("font-family", escapeAttribute(text.textFont)) + " " +
            attribute("font-size", svgNumber(text.textSize)) + " " +
            attribute("fill-opacity", scaleOpacity(text.fill)) + " " +
            attribute("stroke-opacity", scaleOpacity(text.border)) + kLineEnd;
    if (text.bold) out_ += attribute("font-weight", "bold") + kLineEnd;
    if (text.italic) out_ += " " + attribute("font-style", "italic") + kLineEnd;
    out_ += " " + attribute("fill", rgb2String(text.fillColor)) + ">" + kLineEnd;
    out_ += escapeText(text.text) + kLineEnd;
    out_ += std::string("</text>") + kLineEnd;
    // The text's area runs from ascent above the baseline to descent below it, with no stroke
    // added.
    extent_.include(left, baseline - size.ascent, left + size.width, baseline + size.descent);
  }

  // Each segment writes both its ends as points; a figure without segments writes an empty points
  // list and leaves the extent unchanged.
  void write(const FigureShape& figure, Offset offset) {
    out_ += "<polygon " + attribute("fill", rgb2String(figure.fillColor)) + " " +
            attribute("stroke", rgb2String(figure.borderColor)) + " " +
            attribute("stroke-width", svgNumber(figure.borderWidth)) + kLineEnd;
    out_ += attribute("fill-opacity", scaleOpacity(figure.fill)) + " " +
            attribute("stroke-opacity", scaleOpacity(figure.border)) + kLineEnd;
    out_ += "points=\"";
    const double stroke = figure.borderWidth / 2;
    for (const FigureSegment& segment : figure.segments) {
      // Polygon points are truncated toward zero, unlike the other shapes: 3.9 becomes 3 and -2.7
      // becomes -2.
      const double x = std::trunc(offset.dx + segment.x), y = std::trunc(offset.dy + segment.y);
      const double x2 = std::trunc(offset.dx + segment.x2);
      const double y2 = std::trunc(offset.dy + segment.y2);
      out_ += svgNumber(x) + "," + svgNumber(y) + " " + svgNumber(x2) + "," + svgNumber(y2) + " ";
      extent_.include(std::min(x, x2) - stroke, std::min(y, y2) - stroke, std::max(x, x2) + stroke,
                      std::max(y, y2) + stroke);
    }
    out_ += std::string("\"/>") + kLineEnd;
  }

  void write(const CurveShape& line, Offset offset) {
    const double x = offset.dx + line.x, y = offset.dy + line.y;
    const double x2 = offset.dx + line.x2, y2 = offset.dy + line.y2;
    out_ += "<line " + attribute("x1", svgNumber(x)) + " " + attribute("y1", svgNumber(y)) + " " +
            attribute("x2", svgNumber(x2)) + " " + attribute("y2", svgNumber(y2)) + kLineEnd;
    out_ += attribute("stroke", rgb2String(line.borderColor)) + " " +
            attribute("stroke-width", svgNumber(line.borderWidth)) + " " +
            attribute("stroke-opacity", scaleOpacity(line.border)) + " />" + kLineEnd;
    const double stroke = line.borderWidth / 2;
    extent_.include(std::min(x, x2) - stroke, std::min(y, y2) - stroke, std::max(x, x2) + stroke,
                    std::max(y, y2) + stroke);
  }

  const TextMeasurer& measurer_;
  std::string out_;
  Extent extent_;
};

// Width, height and view box covering the origin and everything drawn, in whole pixels.
std::string pictureSize(const Extent& drawn) {
  // The picture always covers the origin: a drawing from x 10 to 90 gives left 0 and width 90,
  // while one reaching -3.5 gives left -4.
  const double left = drawn.any ? std::floor(std::min(0.0, drawn.left)) : 0;
  const double top = drawn.any ? std::floor(std::min(0.0, drawn.top)) : 0;
  const double right = drawn.any ? std::ceil(std::max(0.0, drawn.right)) : 0;
  const double bottom = drawn.any ? std::ceil(std::max(0.0, drawn.bottom)) : 0;
  const std::string width = svgNumber(right - left), height = svgNumber(bottom - top);
  return " " + attribute("width", width) + " " + attribute("height", height) + " " +
         attribute("viewBox", svgNumber(left) + " " + svgNumber(top) + " " + width + " " + height);
}

}  // namespace

std::string rgb2String(RgbColor color) {
  return "rgb(" + std::to_string(color.red) + "," + std::to_string(color.green) + "," +
         std::to_string(color.blue) + ")";
}

std::string scaleOpacity(Opacity opacity) {
  // Percent is rounded to tenths, halves up, then written as a decimal without a leading zero
  // below one: 45 gives ".5", 94 gives ".9", 95 and 100 give "1.0", 0 gives ".0".
  const int tenths = (opacity.percent() + 5) / 10;
  const std::string units = tenths >= 10 ? std::to_string(tenths / 10) : "";
  return units + "." + std::to_string(tenths % 10);
}

std::string svgNumber(double value) {
  if (!std::isfinite(value)) return "0";
  // Whole values under 1e15 are written as integers with no decimal point; other finite values use
  // the shortest form to_chars gives, which fits in the 32-byte buffer.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string export2svg(const Obj2DConverter& group, const TextMeasurer& measurer) {
  SvgBody body(measurer);
  // The body is written first because its extent sizes the svg element written before it.
  body.writeMembers(group, Offset{group.x, group.y});
  std::string document = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + kLineEnd;
  document += std::string("<svg") + kLineEnd;
  document += "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"" +
              pictureSize(body.extent()) + ">" + kLineEnd;
  // The body is wrapped in the same pair of g elements as each nested group.
  document += std::string("<g><g>") + kLineEnd;
  document += body.text();
  document += "</g></g></svg>";
  return document;
}

}  // namespace quillon
