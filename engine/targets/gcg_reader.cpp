#include "engine/targets/gcg_reader.h"

namespace quillon {

std::optional<TargetReading> readGcg(std::string_view text, bool fileIsUtf8) {
  const std::size_t divider = text.find("..\n");
  if (divider == std::string_view::npos) return std::nullopt;
  // The dividing line reads "name  Length: n  Check: n  ..": comment lines of the header
  // above it are no part of the name.
  const std::size_t previousLineEnd = text.rfind('\n', divider);
  const std::size_t lineStart = previousLineEnd == std::string_view::npos ? 0 : previousLineEnd + 1;
  const std::string_view dividingLine = text.substr(lineStart, divider - lineStart);
  const std::string_view name = dividingLine.substr(0, dividingLine.find("  "));
  return acceptedTarget(TargetFormat::Gcg, name, text.substr(divider + 2), fileIsUtf8);
}

}  // namespace quillon
