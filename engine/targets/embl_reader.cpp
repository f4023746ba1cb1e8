#include "engine/targets/embl_reader.h"

#include <algorithm>

#include "engine/targets/text_lines.h"

namespace quillon {
namespace {

// EMBL line codes are two letters and three spaces; the value starts at column 6, but the
// name has always been taken from column 5 on (surrounding blanks are trimmed anyway).
constexpr std::size_t kNameColumn = 4;

}  // namespace

std::optional<TargetReading> readEmbl(std::string_view text, bool fileIsUtf8) {
  // From offset 1: the SQ line must follow a line end.
  const std::size_t sq = findLineStartingWith(text, "SQ   ", 1);
  if (sq == std::string_view::npos) {
    if (startsWithIgnoringCase(firstNonBlankLine(text), "ID   ")) {
      return refusedTarget(TargetRefusal::EmblWithoutSequence);
    }
    return std::nullopt;
  }
  const std::size_t sequenceStart = nextLineStart(text, sq);
  // Only a line that begins with "CC   " is a comment: a sequence line whose last group
  // ends in "cc" is followed by spaces too.
  const std::size_t comment = findLineStartingWith(text, "CC   ", sequenceStart);
  const std::size_t recordEnd = text.find("//", sequenceStart);
  const std::size_t sequenceEnd = std::min({comment, recordEnd, text.size()});
  const std::string_view firstLine = lineAt(text, 0);
  const std::string_view name =
      firstLine.size() > kNameColumn ? firstLine.substr(kNameColumn) : std::string_view{};
  return acceptedTarget(TargetFormat::Embl, name,
                        text.substr(sequenceStart, sequenceEnd - sequenceStart), fileIsUtf8);
}

}  // namespace quillon
