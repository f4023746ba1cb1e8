#include "engine/targets/genbank_reader.h"

#include "engine/targets/text_lines.h"

namespace quillon {
namespace {

// Keywords fill the first 12 columns of a GenBank line; the value starts at column 13.
constexpr std::size_t kValueColumn = 12;

bool isKeywordEnd(std::string_view text, std::size_t offset) {
  return offset >= text.size() || text[offset] == ' ' || text[offset] == '\t' ||
         text[offset] == '\n';
}

// Offset of the first line that holds the keyword as a whole word; npos when none.
std::size_t findKeywordLine(std::string_view text, std::string_view keyword, std::size_t from = 0) {
  std::size_t line = findLineStartingWith(text, keyword, from);
  while (line != std::string_view::npos && !isKeywordEnd(text, line + keyword.size())) {
    line = findLineStartingWith(text, keyword, nextLineStart(text, line));
  }
  return line;
}

std::string_view valueOf(std::string_view line) {
  return line.size() > kValueColumn ? line.substr(kValueColumn) : std::string_view{};
}

std::string_view firstWord(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  const std::string_view rest = text.substr(start);
  return rest.substr(0, rest.find_first_of(" \t"));
}

// ApE writes an empty ACCESSION line; the locus name then names the target.
std::string_view genBankName(std::string_view text) {
  const std::size_t accession = findKeywordLine(text, "ACCESSION");
  if (accession != std::string_view::npos) {
    const std::string_view number = valueOf(lineAt(text, accession));
    if (number.find_first_not_of(" \t") != std::string_view::npos) return number;
  }
  return firstWord(valueOf(lineAt(text, 0)));
}

}  // namespace

std::optional<TargetReading> readGenBank(std::string_view text, bool fileIsUtf8) {
  // ORIGIN must follow a line end (searching from offset 1): a text that starts with it
  // has no header at all.
  const std::size_t origin = findKeywordLine(text, "ORIGIN", 1);
  if (origin == std::string_view::npos) {
    const std::string_view firstLine = firstNonBlankLine(text);
    if (startsWithIgnoringCase(firstLine, "LOCUS") && isKeywordEnd(firstLine, 5)) {
      return refusedTarget(TargetRefusal::GenBankWithoutOrigin);
    }
    return std::nullopt;
  }
  const std::size_t sequenceStart = nextLineStart(text, origin);
  std::size_t sequenceEnd = findLineStartingWith(text, "//", sequenceStart);
  if (sequenceEnd == std::string_view::npos) sequenceEnd = text.size();
  return acceptedTarget(TargetFormat::GenBank, genBankName(text),
                        text.substr(sequenceStart, sequenceEnd - sequenceStart), fileIsUtf8);
}

}  // namespace quillon
